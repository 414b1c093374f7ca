#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under Wine.
# Extra arguments go to ctest (for example: scripts/test.sh -R screen).
set -euo pipefail
source "$(dirname "$0")/common.sh"

vx_install
vx_build
trap vx_stop EXIT
vx_start_display
vx_start_wine
vx_log "running tests"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" "$@"
