// The real program, Vandrelix.exe, as its users run it: started as a process
// beside its support library and the stand-in, neither moved, AutoPlay
// pressed from outside with a real click (the program_remote tool, as
// scripts/run.sh does), whole games played on the stand-in, and its four
// counters read through the message it answers for them: they equal what
// the stand-in's log says. The game runs on the test's clock, which moves on
// once the program has done what there was to do.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/integration/GameClock.h"
#include "tests/integration/GameLog.h"
#include "tests/integration/ProgramRun.h"
#include "tests/tools/ProgramRemote.h"

namespace {

using standin::JsonValue;

// Started as a new user starts them, neither window moved: the stand-in at
// its default place and the program where it opens. The program must not
// hide any of the game, and the stand-in's sentinel, which catches clicks
// outside the game's window, must be there.
void ExpectSideBySide(standin::StandinProcess& game, HWND program)
{
    EXPECT_NE(game.WindowEvent()["sentinel_hwnd"].integer, 0) << "no sentinel";
    RECT gameRect{};
    RECT programRect{};
    RECT overlap{};
    ASSERT_TRUE(GetWindowRect(game.Window(), &gameRect));
    ASSERT_TRUE(GetWindowRect(program, &programRect));
    EXPECT_FALSE(IntersectRect(&overlap, &gameRect, &programRect))
        << "the program's window covers the game's at " << overlap.left << "," << overlap.top << "-"
        << overlap.right << "," << overlap.bottom;
}

// Presses AutoPlay from outside, as a person would, and keeps the game's
// clock until the stand-in has played all its games; the stand-in's log.
std::vector<JsonValue> PlayAllGames(standin::StandinProcess& game, const vxplay::PlayingProgram& program)
{
    const vxplay::ToolRun start = vxplay::RunProgramRemote("start 60", 90000);
    EXPECT_TRUE(start.ended) << start.output;
    EXPECT_EQ(start.exitCode, 0u) << start.output;
    if (start.exitCode != 0) {
        return game.Events();
    }
    vxplay::GameClockKeeper keeper(game, [&] {
        vxremote::Counters c;
        if (!vxremote::ReadCounters(program.Window(), c)) {
            return vxplay::NeverCounted();
        }
        return vxplay::ExpectedCounters{static_cast<int>(c.games), static_cast<int>(c.hiScore),
                                        static_cast<int>(c.tokens), static_cast<int>(c.bingos)};
    });
    vxplay::KeepClockUntil(keeper, game, [] { return false; });
    DWORD standinExit = 0;
    EXPECT_TRUE(game.WaitExit(0, standinExit)) << "the stand-in's games did not end";
    return game.Events();
}

TEST(ProgramPlayTest, TheProgramPlaysWholeGamesStartedFromOutsideAndItsCountersMatchTheLog)
{
    standin::StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start(vxplay::ClockedGame({"--seed", "29", "--games", "2"}), error)) << error;
    standin::SettleWindow(game.Window());

    vxplay::PlayingProgram program("[SPEED]\r\nPlaySpeed:=1\r\n");
    ASSERT_NE(program.Window(), nullptr);
    ExpectSideBySide(game, program.Window());

    const std::vector<JsonValue> events = PlayAllGames(game, program);
    EXPECT_EQ(vxplay::CountEvents(events, "game_end"), 2);
    vxplay::ExpectCleanGames(events);
    vxplay::ExpectNoClickAstray(events);

    const vxplay::ExpectedCounters expected = vxplay::CountersFromLog(events);
    vxremote::Counters counters;
    ASSERT_TRUE(vxremote::ReadCounters(program.Window(), counters));
    EXPECT_EQ(counters.games, expected.games);
    EXPECT_EQ(counters.hiScore, expected.hiScore);
    EXPECT_EQ(counters.tokens, expected.tokens);
    EXPECT_EQ(counters.bingos, expected.bingos);

    // The tool prints the same, as scripts/run.sh shows it.
    vxplay::ToolRun printed = vxplay::RunProgramRemote("counters");
    EXPECT_EQ(printed.exitCode, 0u) << printed.output;
    while (!printed.output.empty() && (printed.output.back() == '\n' || printed.output.back() == '\r')) {
        printed.output.pop_back();
    }
    EXPECT_EQ(printed.output, "games=" + std::to_string(expected.games) + " hiscore=" +
                                  std::to_string(expected.hiScore) + " tokens=" + std::to_string(expected.tokens) +
                                  " bingos=" + std::to_string(expected.bingos));
    // A counter the program does not have.
    long long none = 0;
    EXPECT_TRUE(vxremote::ReadCounter(program.Window(), 7, none));
    EXPECT_EQ(none, -1);

    // The tool closes it as the close box does.
    EXPECT_EQ(vxplay::RunProgramRemote("close").exitCode, 0u);
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitExit(15000, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

TEST(ProgramPlayTest, APredictionRangeOutsideTheFiveInTheSettingsFilePlaysTheDefaultRange)
{
    standin::StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start(vxplay::ClockedGame({"--seed", "31", "--games", "1"}), error)) << error;
    standin::SettleWindow(game.Window());

    vxplay::PlayingProgram program("[SPEED]\r\nPlaySpeed:=1\r\n[GAME]\r\npredict=9\r\n");
    ASSERT_NE(program.Window(), nullptr);
    ExpectSideBySide(game, program.Window());

    const std::vector<JsonValue> events = PlayAllGames(game, program);
    EXPECT_EQ(vxplay::CountEvents(events, "game_end"), 1);
    vxplay::ExpectCleanGames(events);
    vxplay::ExpectNoClickAstray(events);
    int predictions = 0;
    for (const JsonValue& e : events) {
        if (e["event"].Str() == "click" && e["target"].Str() == "predict") {
            ++predictions;
            EXPECT_EQ(e["range"].Str(), "61-75");
        }
    }
    EXPECT_GE(predictions, 1);

    EXPECT_EQ(vxplay::RunProgramRemote("close").exitCode, 0u);
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitExit(15000, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

TEST(ProgramPlayTest, TheToolSaysWhatItCannotDo)
{
    const struct {
        const char* args;
        DWORD exitCode;
    } cases[] = {
        // No program running.
        {"counters", 1}, {"press AutoPlay", 1}, {"close", 1},
        // Wrong command lines.
        {"", 2}, {"press", 2}, {"press Nothing", 2}, {"counters now", 2}, {"wait 0", 2}, {"start -3", 2},
    };
    for (const auto& c : cases) {
        const vxplay::ToolRun run = vxplay::RunProgramRemote(c.args);
        EXPECT_TRUE(run.ended) << c.args << ": " << run.output;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << ": " << run.output;
    }
}

} // namespace
