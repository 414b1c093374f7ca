#!/usr/bin/env bash
# The test emulator: runs a test program (wine <program> ...) on the desktop
# lane CTest gave it, and makes a crash fail its test. CTest runs every test
# of a Windows program through it, however the test was added.
#
# scripts/test.sh prepares the lanes in $VX_LANES_DIR/<id>/ (a file "display"
# holding the X display, and a Wine prefix "prefix") and lists their ids as
# "desktop" resources. CTest passes a desktop test its lane as
# CTEST_RESOURCE_GROUP_0_DESKTOP="id:<id>,slots:1"; this script sets DISPLAY
# and WINEPREFIX to that lane's before it starts wine. Tests without a lane,
# and every test when VX_LANES_DIR is unset (a test run by hand), run with the
# DISPLAY and WINEPREFIX they were given.
#
# A crash: Wine prints "wine: Unhandled ..." and its debugger's backtrace, and
# ends the program with code 0 or with the exception's low byte, whichever of
# the program and its debugger gets there first, so the exit code does not
# tell. The output does: when it holds that line, this script ends itself as
# a crashed native program ends, by SIGSEGV, which CTest counts as a failure
# ("Exception: SegFault") whatever else the test checks (a pass pattern,
# WILL_FAIL).
#
# Wine's own errors ("err:" lines) stay on, on the program's output: a test
# that fails shows, beside its own messages, what Wine said went wrong for it
# or for a process it started (a program that could not be started, a window
# that could not be made). CTest shows the output of failed tests only, so a
# passing run stays quiet.
#
# Each lane's desktop is put up once, when scripts/test.sh prepares the lane,
# and kept until the run ends (tests/harness/lane_desktop.cpp says why). On a
# lane that has lost it, a test is not run: this script says so and ends with
# VX_LANE_LOST_EXIT_CODE (scripts/common.sh), which the tests take as
# "skipped" (SKIP_RETURN_CODE, set in cmake/VxTesting.cmake), and
# scripts/test.sh fails the run, naming the lane and what Wine said, once. A
# program that itself ends with that code fails its test with code 1.
source "$(dirname "$0")/../scripts/common.sh"
vx_fixed_address_space "$@"
export WINEDEBUG="$VX_WINEDEBUG_ERRORS"

lane=""
case "${CTEST_RESOURCE_GROUP_0_DESKTOP:-}" in
  id:*)
    lane="${CTEST_RESOURCE_GROUP_0_DESKTOP#id:}"
    lane="${lane%%,*}"
    ;;
esac
if [ -n "$lane" ] && [ -n "${VX_LANES_DIR:-}" ]; then
  # Running on a display another desktop test owns would make both flaky:
  # refuse instead.
  if ! [ -r "$VX_LANES_DIR/$lane/display" ] || ! [ -d "$VX_LANES_DIR/$lane/prefix" ]; then
    echo "run-in-lane: desktop lane '$lane' is not prepared in $VX_LANES_DIR" >&2
    exit 1
  fi
  DISPLAY="$(cat "$VX_LANES_DIR/$lane/display")"
  WINEPREFIX="$VX_LANES_DIR/$lane/prefix"
  export DISPLAY WINEPREFIX
fi
lane_dir=""
[ -n "${VX_LANES_DIR:-}" ] && lane_dir="$VX_LANES_DIR/${lane:-0}"
if [ -n "$lane_dir" ] && ! vx_lane_desktop_up "$lane_dir"; then
  echo "run-in-lane: desktop lane ${lane:-0} has lost its desktop: this test is not run" \
       "(the end of the run says what Wine said)" >&2
  exit "$VX_LANE_LOST_EXIT_CODE"
fi

# The program's output goes on as it comes (tee appends it to the script's
# own output, kept on descriptor 3 but not handed to the program), and a copy
# of it to grep, which reads all of it.
exec 3>&1
"$@" 2>&1 3>&- | tee -a /dev/fd/3 | grep -F 'wine: Unhandled' >/dev/null
status=("${PIPESTATUS[@]}")
exec 3>&-
if ((status[2] == 0)); then
  echo "run-in-lane: the program crashed (Wine's crash line and backtrace above)" >&2
  ulimit -c 0 # no core file of this script
  kill -s SEGV $$
  exit 1 # only if the signal is ignored here
fi
if [ -n "$lane_dir" ] && ! vx_lane_desktop_up "$lane_dir"; then
  echo "run-in-lane: desktop lane ${lane:-0} lost its desktop while this test ran" >&2
fi
((status[0] != VX_LANE_LOST_EXIT_CODE)) || exit 1
exit "${status[0]}"
