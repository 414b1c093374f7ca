#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under Wine.
# Extra arguments go to ctest, for example:
#   scripts/test.sh -R screen        tests whose name matches
#   scripts/test.sh -L e2e           only the slow end-to-end games
#   scripts/test.sh -LE e2e          everything but those
#
# Desktop tests (real windows, the foreground, the mouse) cannot share a
# display, but they mostly wait, so they run side by side on separate desktop
# lanes: each lane is an Xvfb display with a Wine prefix (and wineserver) of its
# own, and a Wine desktop put up once and kept until the run ends. CTest hands
# each desktop test one lane as a "desktop" resource; the test emulator
# (cmake/run-in-lane.sh) turns the lane into DISPLAY and WINEPREFIX. Every
# other test runs on lane 0, a display and prefix no desktop test uses.
#
# Environment:
#   VX_DESKTOP_LANES   number of desktop lanes (default: the core count, at least 2)
#   CTEST_PARALLEL_LEVEL, or -j in the arguments: tests run at once
#                      (default: the core count plus the lanes, since desktop
#                      tests mostly wait)
#   BUILD_DIR          build folder (default: build/)
#
# Running one test by hand after a build: point DISPLAY at an X display (24-bit)
# and WINEPREFIX at a Wine prefix, then `ctest --test-dir build -R <name>`; the
# build's own resource file has one lane, so desktop tests take turns on that
# display. `scripts/test.sh -R <name>` does all of that for you.
set -euo pipefail
source "$(dirname "$0")/common.sh"
vx_fixed_address_space "$@"

vx_install
vx_build

lanes="${VX_DESKTOP_LANES:-$(($(nproc) > 2 ? $(nproc) : 2))}"
if ! [[ "$lanes" =~ ^[1-9][0-9]*$ ]]; then
  vx_log "VX_DESKTOP_LANES must be a whole number of at least 1 (it is '$lanes')"
  exit 2
fi
# No more lanes than desktop tests this run starts: each lane costs a prefix
# (seconds of CPU, some 700 MB), and `scripts/test.sh -R <one test>` is the
# everyday loop.
desktop_tests="$(ctest --test-dir "$BUILD_DIR" -N -L '^desktop$' "$@" 2>/dev/null | sed -n 's/^Total Tests: //p' || true)"
if [[ "$desktop_tests" =~ ^[0-9]+$ ]] && ((desktop_tests < lanes)); then
  lanes=$((desktop_tests > 1 ? desktop_tests : 1))
fi

vx_stop_on_exit
vx_wine_env
VX_LANES_DIR="$BUILD_DIR/lanes"
# Wineservers left by an earlier run that was killed outright would keep the
# old prefixes busy.
for old in "$VX_LANES_DIR"/*/prefix; do vx_stop_prefix "$old"; done
rm -rf "$VX_LANES_DIR"

vx_log "starting $lanes desktop lanes and a lane for the other tests"
for lane in $(seq 0 "$lanes"); do
  mkdir -p "$VX_LANES_DIR/$lane"
  vx_start_xvfb
  printf '%s\n' "$VX_DISPLAY" >"$VX_LANES_DIR/$lane/display"
done

# A fresh prefix per lane, booted side by side (each with its wineserver up
# from the start, as a single prefix always was), and its desktop put up once
# for the whole run (vx_start_lane_desktop). Booting one prefix and copying it
# was not quicker here, and it needs the wineserver stopped to get the registry
# onto the disk, then started again.
vx_log "preparing the Wine prefixes and their desktops"
lane_desktop="$BUILD_DIR/tests/harness/lane_desktop.exe"
for lane in $(seq 0 "$lanes"); do
  prefix="$VX_LANES_DIR/$lane/prefix"
  VX_WINEPREFIXES+=("$prefix")
  # Lane 0's prefix stays for a look after a failure; the others (some 700 MB
  # each) go at the end.
  ((lane == 0)) || VX_REMOVE_AT_EXIT+=("$prefix")
  (
    export DISPLAY="$(cat "$VX_LANES_DIR/$lane/display")"
    vx_new_prefix "$prefix"
    vx_virtual_display_prefix "$prefix" || exit 2
    vx_start_lane_desktop "$VX_LANES_DIR/$lane" "$lane_desktop" || exit 3
  ) &
  VX_SETUP_PIDS+=($!)
done
for pid in "${VX_SETUP_PIDS[@]}"; do
  wait "$pid" && continue
  # A lane without a desktop has said so itself.
  (($? == 3)) || vx_log "preparing a Wine prefix failed (is wine installed and working?)"
  exit 1
done

# One "desktop" resource per lane: CTest gives each desktop test one of them.
slots=()
for lane in $(seq 1 "$lanes"); do slots+=("{\"id\": \"$lane\", \"slots\": 1}"); done
(IFS=,; printf '{"version": {"major": 1, "minor": 0}, "local": [{"desktop": [%s]}]}\n' "${slots[*]}") \
  >"$VX_LANES_DIR/resources.json"

export VX_LANES_DIR
export DISPLAY="$(cat "$VX_LANES_DIR/0/display")"
export WINEPREFIX="$VX_LANES_DIR/0/prefix"
jobs="${CTEST_PARALLEL_LEVEL:-$(($(nproc) + lanes))}"
vx_log "running tests ($jobs at once, $lanes desktop lanes)"
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$jobs" \
      --resource-spec-file "$VX_LANES_DIR/resources.json" "$@" || status=$?

# A lane that lost its desktop had its later tests not run (CTest lists them
# as skipped): the run fails, and says once which lane and why.
for lane in $(seq 0 "$lanes"); do
  if ! vx_lane_desktop_up "$VX_LANES_DIR/$lane"; then
    vx_say_lane_desktop "$VX_LANES_DIR/$lane" "lost its desktop during the run; its tests from then on were not run"
    status=1
  fi
done
exit "$status"
