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
# own. CTest hands each desktop test one lane as a "desktop" resource; the test
# emulator (cmake/run-in-lane.sh) turns the lane into DISPLAY and WINEPREFIX.
# Every other test runs on lane 0, a display and prefix no desktop test uses.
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

vx_install
vx_build

lanes="${VX_DESKTOP_LANES:-$(($(nproc) > 2 ? $(nproc) : 2))}"
if ! [[ "$lanes" =~ ^[1-9][0-9]*$ ]]; then
  vx_log "VX_DESKTOP_LANES must be a whole number of at least 1 (it is '$lanes')"
  exit 2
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

# Booting a prefix takes seconds of CPU; copying a booted one takes a fraction
# of that, and the copies behave alike (the prefix holds no absolute paths).
vx_log "preparing the Wine prefixes"
export DISPLAY="$(cat "$VX_LANES_DIR/0/display")"
vx_new_prefix "$VX_LANES_DIR/0/prefix"
vx_unmanaged_windows "$VX_LANES_DIR/0/prefix"
# The registry reaches the disk only when the prefix's wineserver exits (a few
# seconds after its last process); wait for that before copying.
WINEPREFIX="$VX_LANES_DIR/0/prefix" wineserver -w </dev/null >/dev/null 2>&1
# The copies (some 700 MB each) go at the end; lane 0's prefix stays for a look
# after a failure, as the one prefix did before there were lanes.
for lane in $(seq 1 "$lanes"); do
  VX_REMOVE_AT_EXIT+=("$VX_LANES_DIR/$lane/prefix")
  cp -a "$VX_LANES_DIR/0/prefix" "$VX_LANES_DIR/$lane/prefix"
done
# Each lane's wineserver and services, started side by side (a second each).
VX_WINEPREFIXES+=("$VX_LANES_DIR"/*/prefix)
serving=()
for lane in $(seq 0 "$lanes"); do
  DISPLAY="$(cat "$VX_LANES_DIR/$lane/display")" vx_serve_prefix "$VX_LANES_DIR/$lane/prefix" &
  serving+=($!)
done
wait "${serving[@]}"

# One "desktop" resource per lane: CTest gives each desktop test one of them.
slots=()
for lane in $(seq 1 "$lanes"); do slots+=("{\"id\": \"$lane\", \"slots\": 1}"); done
(IFS=,; printf '{"version": {"major": 1, "minor": 0}, "local": [{"desktop": [%s]}]}\n' "${slots[*]}") \
  >"$VX_LANES_DIR/resources.json"

export VX_LANES_DIR
export WINEPREFIX="$VX_LANES_DIR/0/prefix"
jobs="${CTEST_PARALLEL_LEVEL:-$(($(nproc) + lanes))}"
vx_log "running tests ($jobs at once, $lanes desktop lanes)"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$jobs" \
      --resource-spec-file "$VX_LANES_DIR/resources.json" "$@"
