#!/usr/bin/env bash
# Installs what is missing, builds the programs it runs, then starts the
# stand-in game and the driver under Wine (on the current X display, or on a
# virtual one it starts): the driver plays GAMES games (default 2) from end to
# end with the built-in default settings, and each finished game's tallies are
# printed from the stand-in's log. Extra arguments go to the stand-in (for
# example --seed 7 --alt-art --call-ms 800).
#
# Environment: GAMES (games to play), BUILD_DIR (build folder, default build/).
set -euo pipefail
source "$(dirname "$0")/common.sh"

GAMES="${GAMES:-2}"

# The programs this command starts, as CMake targets with the executable each
# builds. Only these are built, not the test suite, so a first run is quick.
RUN_TARGETS=(standin_game driver)
standin="$BUILD_DIR/tests/standin_game/standin_game.exe"
driver="$BUILD_DIR/game/driver/driver.exe"

vx_install
vx_build "${RUN_TARGETS[@]}"
for exe in "$standin" "$driver"; do
  [ -e "$exe" ] || { vx_log "missing $exe"; exit 1; }
done

vx_stop_on_exit
vx_start_desktop

log="$BUILD_DIR/standin_run.log"
rm -f "$log"

vx_log "starting the stand-in game ($GAMES games)"
wine "$standin" --games "$GAMES" --log "$(winepath -w "$log")" "$@" </dev/null >/dev/null 2>&1 &
standin_pid=$!
for _ in $(seq 200); do
  grep -q '"event":"window"' "$log" 2>/dev/null && break
  kill -0 "$standin_pid" 2>/dev/null || { vx_log "the stand-in game did not start"; exit 1; }
  sleep 0.1
done

# One line per finished game: "game <round>: key=value ...".
printed=0
print_new_games() {
  local n=0 line round tallies
  while IFS= read -r line; do
    n=$((n + 1))
    ((n > printed)) || continue
    round="$(sed -n 's/.*"round":\([0-9]*\).*/\1/p' <<<"$line")"
    tallies="$(sed -n 's/.*"tallies":{\([^}]*\)}.*/\1/p' <<<"$line" | tr -d '"' | tr ':' '=' | tr ',' ' ')"
    printf 'game %s: %s\n' "$round" "$tallies"
  done < <(grep '"event":"game_end"' "$log" 2>/dev/null || true)
  printed=$n
}

vx_log "starting the driver"
wine "$driver" --games "$GAMES" </dev/null &
driver_pid=$!
while kill -0 "$driver_pid" 2>/dev/null; do
  print_new_games
  sleep 1
done
rc=0
wait "$driver_pid" || rc=$?
# The stand-in closes by itself once its last results screen has gone.
for _ in $(seq 150); do
  kill -0 "$standin_pid" 2>/dev/null || break
  sleep 0.1
done
print_new_games
kill "$standin_pid" 2>/dev/null || true
exit "$rc"
