#!/bin/sh
# The test emulator: runs a test program (wine <program> ...) on the desktop
# lane CTest gave it.
#
# scripts/test.sh prepares the lanes in $VX_LANES_DIR/<id>/ (a file "display"
# holding the X display, and a Wine prefix "prefix") and lists their ids as
# "desktop" resources. CTest passes a desktop test its lane as
# CTEST_RESOURCE_GROUP_0_DESKTOP="id:<id>,slots:1"; this script sets DISPLAY
# and WINEPREFIX to that lane's before it starts wine. Tests without a lane,
# and every test when VX_LANES_DIR is unset (a test run by hand), run with the
# DISPLAY and WINEPREFIX they were given.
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
exec "$@"
