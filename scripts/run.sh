#!/usr/bin/env bash
# Installs what is missing, builds only what it runs (the program with its
# support library, the stand-in game and the program_remote tool), then runs
# them under Wine (on the current X display, or on a virtual one it starts):
# the stand-in game plays GAMES rounds (default 2); Vandrelix.exe is started
# from build/bin (with the settings file there, if any) and its AutoPlay
# button is pressed with a real click, as a person would; each finished
# game's tallies are printed from the stand-in's log beside the program's own
# counters, and the totals at the end. Extra arguments go to the stand-in (for
# example --seed 7 --alt-art --call-ms 800).
#
# Environment: GAMES (rounds to play), BUILD_DIR (build folder, default build/).
set -euo pipefail
source "$(dirname "$0")/common.sh"
vx_fixed_address_space "$@"

GAMES="${GAMES:-2}"

# The programs this command starts, as CMake targets (the program brings its
# support library). Only these are built, not the test suite, so a first run
# is quick.
RUN_TARGETS=(Vandrelix standin_game program_remote)
program="$BUILD_DIR/bin/Vandrelix.exe"
standin="$BUILD_DIR/tests/standin_game/standin_game.exe"
remote="$BUILD_DIR/tests/tools/program_remote.exe"

vx_install
vx_build "${RUN_TARGETS[@]}"
for exe in "$program" "$standin" "$remote"; do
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

vx_log "starting Vandrelix.exe and pressing AutoPlay"
wine "$program" </dev/null >/dev/null 2>&1 &
wine "$remote" wait 60 </dev/null
wine "$remote" start 60 </dev/null

counters() { wine "$remote" counters </dev/null 2>/dev/null | tr -d '\r' || true; }

# A field of a game_end line.
field() { sed -n "s/.*\"$1\":\([0-9-]*\).*/\1/p" <<<"$2"; }

# One line per finished game, "game <round>: key=value ...", and the
# program's counters beside it once it has seen that game's results.
printed=0
print_new_games() {
  local n=0 line round tallies
  while IFS= read -r line; do
    n=$((n + 1))
    ((n > printed)) || continue
    round="$(field round "$line")"
    tallies="$(sed -n 's/.*"tallies":{\([^}]*\)}.*/\1/p' <<<"$line" | tr -d '"' | tr ':' '=' | tr ',' ' ')"
    sleep 2
    printf 'game %s: %s\n  program: %s\n' "$round" "$tallies" "$(counters)"
  done < <(grep '"event":"game_end"' "$log" 2>/dev/null || true)
  printed=$n
}

while kill -0 "$standin_pid" 2>/dev/null; do
  print_new_games
  sleep 1
done
print_new_games

# What the counters must read after these games: games, the highest score,
# the tokens of the results (result tokens and token count) and the bingos,
# which the program counts as the cards whose bingo mark it saw, claimed or
# not (the stand-in's bingo_marks_shown).
games=0 hiscore=0 tokens=0 bingos=0
while IFS= read -r line; do
  games=$((games + 1))
  score="$(field score "$line")"
  ((score > hiscore)) && hiscore=$score
  tokens=$((tokens + $(field result_tokens "$line") + $(field token_count "$line")))
  bingos=$((bingos + $(field bingo_marks_shown "$line")))
done < <(grep '"event":"game_end"' "$log" 2>/dev/null || true)
expected="games=$games hiscore=$hiscore tokens=$tokens bingos=$bingos"
shown="$(counters)"
printf 'stand-in totals: %s\nprogram:         %s\n' "$expected" "$shown"
wine "$remote" close </dev/null || true
if [ "$shown" != "$expected" ]; then
  vx_log "the program's counters differ from the stand-in's log"
  exit 1
fi
