#!/bin/sh
# expect_crash_report.sh <crash line> <emulator...> <crash_probe.exe>
#
# Runs the crash probe the way CTest runs a test program and checks that the
# crash ends it at once, that its output has Wine's crash line (<crash line>,
# on which every test fails, since Wine's exit code for a crash may be 0),
# and Wine's backtrace naming the function that faulted and its source line.
# A prefix that still shows Wine's crash dialog would hold the probe until
# the deadline: that is the fault this check is for.
crash_line="$1"
shift
deadline=60
output="$(mktemp)"
trap 'rm -f "$output"' EXIT

timeout "$deadline" "$@" </dev/null >"$output" 2>&1
code=$?
cat "$output"

fail() {
  echo "expect_crash_report: $*" >&2
  exit 1
}
if [ "$code" -eq 124 ]; then
  fail "the crashed program was still running after $deadline s: Wine is waiting for its crash dialog" \
       "(scripts/test.sh makes prefixes without it: HKCU\\Software\\Wine\\WineDbg ShowCrashDialog=0)"
fi
grep -q "$crash_line" "$output" || fail "no line with \"$crash_line\" in the crashed program's output"
grep -q '^Backtrace:' "$output" || fail "no backtrace in the crashed program's output"
grep -q 'ReadFromUnmappedAddress.*crash_probe\.cpp:[0-9]' "$output" ||
  fail "the backtrace does not name the function that faulted and its source line (is the build without debug lines?)"
echo "expect_crash_report: the crash ended the program at once (exit code $code) with Wine's crash line and a backtrace"
