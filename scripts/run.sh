#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program under Wine
# (on the current X display, or on a virtual one it starts).
set -euo pipefail
source "$(dirname "$0")/common.sh"

vx_install
vx_build
trap vx_stop EXIT
vx_start_display
vx_start_wine
vx_log "running the benchmarks"
for bench in "$BUILD_DIR"/bench/*/*.exe; do
  [ -e "$bench" ] || continue
  vx_log "$(basename "$bench")"
  wine "$bench" </dev/null
done
