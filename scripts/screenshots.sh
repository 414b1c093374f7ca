#!/usr/bin/env bash
# Makes the README's pictures from the real program: builds only what it needs,
# starts Vandrelix.exe with its default settings (from a folder of its own, so
# that no settings file of yours changes the picture) under Wine on a virtual
# X display, and writes what the screen shows of its main window to
# docs/main-window.png.
set -euo pipefail
source "$(dirname "$0")/common.sh"

VX_PACKAGES+=(python3)
vx_install
vx_build Vandrelix window_shot
work="$(mktemp -d)"
VX_REMOVE_AT_EXIT+=("$work")
vx_stop_on_exit
# A virtual display even when one is set: the picture must not depend on the
# desktop it is made on.
vx_start_desktop virtual

bin="$BUILD_DIR/bin"
cp "$bin/Vandrelix.exe" "$bin/VandrelixSupport.dll" "$bin/Vandrelix.wav" "$work/"
shot="$BUILD_DIR/tests/app/window_shot.exe"

vx_log "starting the program"
wine "$work/Vandrelix.exe" </dev/null >/dev/null 2>&1 &
program=$!
vx_log "taking the main window's picture"
wine "$shot" "Norvenda 4.7 - bingo.example" "$(winepath -w "$work/main-window.bmp")" --close </dev/null
wait "$program" || true

mkdir -p "$VX_ROOT/docs"
python3 "$VX_ROOT/scripts/bmp_to_png.py" "$work/main-window.bmp" "$VX_ROOT/docs/main-window.png"
vx_log "written docs/main-window.png"
