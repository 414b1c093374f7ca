// Whole games played by the program: the stand-in game runs a few rounds and
// ends; the program, started by a real click on AutoPlay, plays them from
// end to end and stops once the game's window has gone. The stand-in's log
// then tells whether every game was played cleanly and no click went astray,
// and what the program's counters must read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunCounters.h"
#include "resources/AppIds.h"
#include "settings/Settings.h"
#include "tests/integration/GameClock.h"
#include "tests/integration/GameLog.h"
#include "tests/integration/HostedProgram.h"
#include "tests/integration/StandinGame.h"

namespace vxplay {

struct GamesCase {
    const char* name;
    std::vector<std::string> standinArgs;  // beside the timings of ClockedGame
    int games;
    int bingosAtLeast;  // the seeds are chosen so that these games reach bingos
};

inline void PlayWholeGames(const GamesCase& c)
{
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = ClockedGame(c.standinArgs);
    args.push_back("--games");
    args.push_back(std::to_string(c.games));
    StandinGame game(args);
    ASSERT_TRUE(game.started) << game.error;

    HostedProgram program;
    PlaySpeed = 1;
    // The monitor finds the game before the user presses AutoPlay.
    ASSERT_TRUE(StartAutoPlay(program));

    // The stand-in leaves its last results and closes; auto-play stops with it.
    GameClockKeeper keeper(game.process, HostedCounters);
    DWORD exitCode = 0;
    const DWORD deadline = 60000 + 90000 * static_cast<DWORD>(c.games);
    EXPECT_TRUE(PumpUntil(
        [&] {
            keeper();
            return game.process.WaitExit(0, exitCode);
        },
        deadline));
    EXPECT_TRUE(program.WaitForAutoPlay(false, 10000));
    EXPECT_TRUE(program.WaitForLine(0, "Game Not Found", 10000)) << program.Line(0);

    const std::vector<JsonValue> events = game.process.Events();
    EXPECT_EQ(CountEvents(events, "game_end"), c.games);
    EXPECT_GE(ExpectCleanGames(events), c.bingosAtLeast);
    ExpectNoClickAstray(events);

    const ExpectedCounters expected = CountersFromLog(events);
    EXPECT_EQ(g_gamesCount, expected.games);
    EXPECT_EQ(g_hiScore, expected.hiScore);
    EXPECT_EQ(g_tokensCount, expected.tokens);
    EXPECT_EQ(g_bingosCount, expected.bingos);
    EXPECT_EQ(program.Line(2), CounterLineText(2));
    EXPECT_EQ(program.Line(3), CounterLineText(3));
    EXPECT_EQ(program.Line(4), CounterLineText(4));
    EXPECT_EQ(program.Line(5), CounterLineText(5));
}

} // namespace vxplay
