#!/usr/bin/env bash
# slow_exit_prefix.sh: a Wine prefix prepared as scripts/test.sh prepares each
# lane's (vx_new_prefix, vx_virtual_display_prefix) while every Wine process
# the steps start takes 2 s to end, as one may on a crowded machine: the steps
# must succeed and leave their settings in the prefix.
#
# Wine kills (SIGKILL) a process that has not ended a second after it let go
# of its wineserver, however well it did its work; a step judged by the exit
# status of `wine` would then fail as "Killed".
set -u
source "$(dirname "$0")/../../scripts/common.sh"

fail() {
  echo "slow_exit_prefix: $*" >&2
  exit 1
}

command -v strace >/dev/null || fail "strace is not installed (scripts/test.sh installs it)"
vx_wine_env
folder="$(mktemp -d)"
prefix="$folder/prefix"
trap 'vx_stop_prefix "$prefix"; rm -rf "$folder"' EXIT

# Every `wine` the steps run ends 2 s late: strace holds its exit_group call.
wine() {
  strace -qq -o /dev/null -e trace=exit_group -e inject=exit_group:delay_enter=2000000 wine "$@"
}

vx_new_prefix "$prefix" || fail "making a prefix failed when Wine's processes end slowly"
vx_virtual_display_prefix "$prefix" || fail "setting up a prefix failed when Wine's processes end slowly"
unset -f wine

# Read back by output: the query's own exit status has the same weakness.
settings="$(WINEPREFIX="$prefix" wine reg query 'HKCU\Software\Wine\X11 Driver' /v Managed </dev/null 2>/dev/null
            WINEPREFIX="$prefix" wine reg query 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog </dev/null 2>/dev/null)"
grep -Eq 'Managed +REG_SZ +N' <<<"$settings" || fail "the prefix lacks Managed=N; it holds: $settings"
grep -Eq 'ShowCrashDialog +REG_DWORD +0x0' <<<"$settings" || fail "the prefix lacks ShowCrashDialog=0; it holds: $settings"
echo "slow_exit_prefix: the prefix was made and set up although each Wine process ended 2 s late"
