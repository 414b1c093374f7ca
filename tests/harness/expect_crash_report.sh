#!/bin/sh
# expect_crash_report.sh <ctest> <crash tests' CTestTestfile.cmake> <lane-lost exit code>
#
# Runs the crash tests (tests/harness/CMakeLists.txt) with CTest in a folder
# of their own, on the caller's lane, and checks that the fault ends each of
# them at once as a failed test, with Wine's backtrace naming the function
# that faulted and its source line. A prefix that still shows Wine's crash
# dialog would hold them until their timeout: that is one fault this check is
# for; a crash that CTest counts as a pass, since Wine's exit code for a crash
# may be 0, is the other. On a lane that has lost its desktop the crash tests
# are not run, and this check ends with the lane-lost exit code (skipped).
ctest="$1"
crash_tests="$2"
lane_lost_exit_code="$3"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp "$crash_tests" "$folder/CTestTestfile.cmake"

fail() {
  echo "expect_crash_report: $*" >&2
  exit 1
}

start="$(date +%s)"
"$ctest" --test-dir "$folder" --output-on-failure </dev/null >"$folder/output" 2>&1
seconds=$(($(date +%s) - start))
cat "$folder/output"
# The line cmake/run-in-lane.sh prints for a test it did not run.
if grep -q '^run-in-lane: desktop lane .* has lost its desktop' "$folder/output"; then
  exit "$lane_lost_exit_code"
fi

for test in crashing_program crashing_program_judged_by_output; do
  verdict="$(sed -n "s/^[[:space:]]*[0-9]* - $test (\(.*\))\$/\1/p" "$folder/output")"
  case "$verdict" in
    "") fail "$test passed: a crash counted as a pass" ;;
    Timeout) fail "$test was still running at its timeout: Wine is waiting for its crash dialog" \
                  "(scripts/test.sh makes prefixes without it: HKCU\\Software\\Wine\\WineDbg ShowCrashDialog=0)" ;;
  esac
done
grep -q '^Backtrace:' "$folder/output" || fail "no backtrace in the crashed program's output"
grep -q 'ReadFromUnmappedAddress.*crash_probe\.cpp:[0-9]' "$folder/output" ||
  fail "the backtrace does not name the function that faulted and its source line (is the build without debug lines?)"
echo "expect_crash_report: both crash tests failed, in $seconds s, with Wine's backtrace"
