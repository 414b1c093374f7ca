#!/usr/bin/env bash
# Makes the README's pictures from the real program: builds only what it needs,
# starts Vandrelix.exe with its default settings (from a folder of its own, so
# that no settings file of yours changes the pictures) under Wine on a virtual
# X display, opens its boxes through its menu commands, and writes what the
# screen shows of each window to docs/: main-window.png, options-dialog.png,
# about-box.png.
set -euo pipefail
source "$(dirname "$0")/common.sh"
vx_fixed_address_space "$@"

VX_PACKAGES+=(python3)
vx_install
vx_build Vandrelix window_shot
work="$(mktemp -d)"
VX_REMOVE_AT_EXIT+=("$work")
vx_stop_on_exit
# A virtual display even when one is set: the pictures must not depend on the
# desktop they are made on.
vx_start_desktop virtual

bin="$BUILD_DIR/bin"
cp "$bin/Vandrelix.exe" "$bin/VandrelixSupport.dll" "$bin/Vandrelix.wav" "$work/"
shot="$BUILD_DIR/tests/app/window_shot.exe"
main_caption="Norvenda 4.7 - bingo.example"
options_command=32771  # Options > Program options
about_command=32774    # Help > About Norvenda

# shoot <caption> <name> [window_shot options...]: docs/<name>.png of the window.
shoot() {
  local caption="$1" name="$2"
  shift 2
  vx_log "taking the picture of \"$caption\""
  wine "$shot" "$caption" "$(winepath -w "$work/$name.bmp")" "$@" </dev/null
}

vx_log "starting the program"
wine "$work/Vandrelix.exe" </dev/null >/dev/null 2>&1 &
program=$!
shoot "Program options" options-dialog --command "$main_caption" "$options_command" --close
shoot "About Norvenda" about-box --command "$main_caption" "$about_command" --close
shoot "$main_caption" main-window --close
wait "$program" || true

mkdir -p "$VX_ROOT/docs"
for name in main-window options-dialog about-box; do
  python3 "$VX_ROOT/scripts/bmp_to_png.py" "$work/$name.bmp" "$VX_ROOT/docs/$name.png"
  vx_log "written docs/$name.png"
done
