// How auto-play starts, keeps its pace and stops, with the program's main
// dialog hosted here and its buttons pressed with real clicks: AutoPlay
// again, the game's window closing, a game end with "Always play again" off,
// an expired play-time limit; the pace of the steps from the stand-in's click
// times; a Play Hint refused for want of the game, and a point chosen before
// the game ended.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayModes.h"
#include "app/TimerIds.h"
#include "resources/AppIds.h"
#include "tests/integration/GameClock.h"
#include "tests/integration/GameLog.h"
#include "tests/integration/HostedProgram.h"
#include "tests/integration/StandinGame.h"

namespace {

using standin::JsonValue;
using vxplay::ClicksFrom;
using vxplay::HostedProgram;
using vxplay::PumpUntil;
using vxplay::StandinGame;
using vxplay::kStillGame;
using vxplay::Pointer;

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

// Clicks logged later than `sinceMs` of the log's clock, allowing the
// stand-in 200 ms to log a click sent just before.
int ClicksAfter(const std::vector<JsonValue>& events, long long sinceMs)
{
    int n = 0;
    for (const JsonValue& e : events) {
        n += e["event"].Str() == "click" && e["t"].integer > sinceMs + 200 ? 1 : 0;
    }
    return n;
}

TEST(PlayStopsTest, AutoPlayAgainStopsItAndOnlyAStartLiftsThePointer)
{
    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(program.FindsTheGame());

    const POINT centre = program.ButtonCentre(IDC_AUTOPLAY);
    const size_t from = game.EventCount();
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    ASSERT_TRUE(g_autoPlay);
    EXPECT_TRUE(SamePoint(Pointer(), POINT{centre.x, centre.y - kStartPointerLift}));
    EXPECT_TRUE(program.WaitForLine(0, "Playing...", 5000)) << program.Line(0);
    ASSERT_TRUE(game.WaitForClicks(from, 2));

    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    ASSERT_FALSE(g_autoPlay);
    const ULONGLONG stopped = GetTickCount64();
    EXPECT_TRUE(SamePoint(Pointer(), centre)) << "a stop moves the pointer";
    EXPECT_TRUE(program.WaitForLine(0, "Monitoring game...", 5000)) << program.Line(0);
    // Several steps' time: nothing more is clicked.
    vxtest::PumpedWait(2000);
    EXPECT_EQ(ClicksAfter(game.process.Events(), vxplay::LogTimeOf(game.process, stopped)), 0);
}

TEST(PlayStopsTest, TheGameWindowClosingStopsItAtTheNextTick)
{
    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(program.FindsTheGame());
    ASSERT_TRUE(vxplay::PressAutoPlayAndWaitForClicks(program, game, 1));

    game.process.Stop();
    EXPECT_TRUE(program.WaitForAutoPlay(false, 10000));
    EXPECT_TRUE(program.WaitForLine(0, "Game Not Found", 10000)) << program.Line(0);
}

// Two rounds on the test clock.
std::vector<std::string> TwoClockedRounds(const char* seed)
{
    return vxplay::ClockedGame({"--seed", seed, "--games", "2"});
}

// The stop at a game's end: while its results show, with no click on them,
// after a game played cleanly; and no click afterwards on the next round.
void ExpectStopAtTheEndOfTheFirstGame(StandinGame& game, HostedProgram& program)
{
    // The game is played to its results, which stay until the test moves on.
    ASSERT_TRUE(game.PlayUntil([&] { return game.Screen() == "results"; }, 120000, vxplay::NeverCounted))
        << game.Screen();
    ASSERT_TRUE(program.WaitForAutoPlay(false, 30000));
    EXPECT_EQ(game.Screen(), "results");
    // The next round's first pop-up: nothing clicks it.
    ASSERT_TRUE(PumpUntil(
        [&] {
            if (game.Screen() == "popup77") return true;
            game.process.AdvanceClock(vxplay::kClockResultsMs);
            return false;
        },
        20000));
    vxtest::PumpedWait(1500);

    const std::vector<JsonValue> events = game.process.Events();
    EXPECT_EQ(vxplay::CountEvents(events, "game_end"), 1);
    vxplay::ExpectCleanGames(events);
    vxplay::ExpectNoClickAstray(events);
    size_t resultsFrom = events.size();
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i]["event"].Str() == "screen" && events[i]["name"].Str() == "results") {
            resultsFrom = i;
            break;
        }
    }
    ASSERT_LT(resultsFrom, events.size());
    EXPECT_TRUE(ClicksFrom(events, resultsFrom).empty()) << "a click on the results or after them";
    EXPECT_FALSE(g_autoPlay);
}

TEST(PlayStopsTest, WithAlwaysPlayAgainOffTheFirstStepShowingPlayAgainStopsWithoutAClick)
{
    StandinGame game(TwoClockedRounds("29"));
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    PlayTime = kPlayTimeNeverStop;
    AlwaysPlayAgain = false;
    ASSERT_TRUE(program.FindsTheGame());
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    ASSERT_TRUE(g_autoPlay);
    ExpectStopAtTheEndOfTheFirstGame(game, program);
    // Without a play-time limit nothing turns it on again.
    EXPECT_FALSE(AlwaysPlayAgain);
}

TEST(PlayStopsTest, AnExpiredPlayTimeLetsTheGameEndThenStopsAndPlaysOnAgainNextTime)
{
    StandinGame game(TwoClockedRounds("29"));
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    PlayTime = 0;
    ASSERT_TRUE(AlwaysPlayAgain);
    ASSERT_TRUE(program.FindsTheGame());
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    ASSERT_TRUE(g_autoPlay);
    // A start arms the hour's limit.
    EXPECT_NE(KillTimer(program.Window(), TIMER_PLAY_TIME_LIMIT), 0);

    // The hour is over in the middle of the game: its tick comes now.
    ASSERT_TRUE(game.PlayUntil([&] { return game.process.Last("call")["count"].Int() >= 3; }, 60000));
    program.Dialog().Post(WM_TIMER, TIMER_PLAY_TIME_LIMIT);
    vxtest::PumpedWait(50);
    EXPECT_FALSE(AlwaysPlayAgain);
    EXPECT_TRUE(g_autoPlay) << "the game is played to its end";

    ExpectStopAtTheEndOfTheFirstGame(game, program);
    EXPECT_TRUE(AlwaysPlayAgain) << "the next start plays on again";
}

TEST(PlayStopsTest, StepsKeepThePaceFromThePressOn)
{
    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 2;
    const DWORD period = 2 * 301;
    ASSERT_TRUE(program.FindsTheGame());
    const size_t from = game.EventCount();
    ULONGLONG released = 0;
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY, &released));
    ASSERT_TRUE(g_autoPlay);
    ASSERT_TRUE(game.WaitForClicks(from, 6));
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));

    const std::vector<JsonValue> clicks = ClicksFrom(game.process.Events(), from);
    ASSERT_GE(clicks.size(), 6u);
    EXPECT_GE(clicks[0]["t"].integer - vxplay::LogTimeOf(game.process, released), 500)
        << "the first step comes 500 ms after the press";
    for (size_t i = 1; i < clicks.size(); ++i) {
        EXPECT_GE(standin::TicksBetween(clicks[i - 1], clicks[i]), period) << "click " << i;
    }
}

// The test plays the engine's worker: it holds the busy flag while a step
// asks for a decision, and publishes a point of its own choosing when it
// lets go, as the worker publishes the square it chose.
class SlowWorker {
public:
    // Waits until no worker runs, then takes the flag.
    bool Hold()
    {
        if (!PumpUntil([] { return !g_engineBusy.load(); }, 10000)) {
            return false;
        }
        g_engineBusy = true;
        return true;
    }
    void Publish(POINT point)
    {
        g_hoverAfterClick = false;
        g_clickPoint.store(point);
        g_engineBusy.store(false, std::memory_order_release);
    }
};

TEST(PlayStopsTest, APointChosenWhileTheCardsShowIsClickedOnceTheWorkerIsDone)
{
    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(program.FindsTheGame());
    ASSERT_TRUE(vxplay::PressAutoPlayAndWaitForClicks(program, game, 1));

    SlowWorker worker;
    ASSERT_TRUE(worker.Hold());
    // Several steps' time: a step asks, finds the worker busy and waits.
    vxtest::PumpedWait(1500);
    const int square = vxplay::UndaubedCalledSquare(game.process);
    ASSERT_GE(square, 0);
    const size_t from = game.EventCount();
    worker.Publish(vxplay::SquareCentre(game.process, square));
    ASSERT_TRUE(game.WaitForClicks(from, 1));
    EXPECT_EQ(ClicksFrom(game.process.Events(), from)[0]["square"].Int(), square);
    program.Press(IDC_AUTOPLAY);
}

TEST(PlayStopsTest, APointChosenBeforeTheGameEndedIsNotClickedOnItsResults)
{
    StandinGame game(TwoClockedRounds("29"));
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(program.FindsTheGame());
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    ASSERT_TRUE(game.PlayUntil([&] { return game.Screen() == "game"; }, 30000));
    const size_t from = game.EventCount();
    ASSERT_TRUE(game.PlayUntil([&] { return !ClicksFrom(game.process.Events(), from).empty(); }, 30000));

    // The worker is still choosing when the game ends: the test calls the
    // rest of the game's numbers at once.
    SlowWorker worker;
    ASSERT_TRUE(worker.Hold());
    ASSERT_TRUE(PumpUntil(
        [&] {
            if (game.Screen() == "results") return true;
            game.process.AdvanceClock(vxplay::kClockCallMs);
            return false;
        },
        60000));
    const int square = vxplay::UndaubedCalledSquare(game.process);
    const POINT point = vxplay::SquareCentre(game.process, square >= 0 ? square : 40);
    const size_t resultsFrom = game.EventCount();
    worker.Publish(point);

    // Auto-play goes on: the next round's pop-up is dismissed.
    ASSERT_TRUE(game.PlayUntil(
        [&] {
            for (const JsonValue& click : ClicksFrom(game.process.Events(), resultsFrom)) {
                if (click["target"].Str() == "dismiss") return true;
            }
            return false;
        },
        30000));
    for (const JsonValue& click : ClicksFrom(game.process.Events(), resultsFrom)) {
        EXPECT_NE(click["screen"].Str(), "results") << "a click at (" << click["wx"].Int() << ", "
                                                    << click["wy"].Int() << ") on the results";
    }
    program.Press(IDC_AUTOPLAY);
}

TEST(PlayStopsTest, APlayHintRefusedForWantOfTheGameLeavesTheNextAutoPlayAnOrdinaryOne)
{
    auto game = std::make_unique<StandinGame>(kStillGame);
    ASSERT_TRUE(game->started) << game->error;
    HostedProgram program;
    ASSERT_TRUE(program.FindsTheGame());
    // The monitor holds still, so the game area stays ready as its last look
    // left it while the game's window goes before the press.
    KillTimer(program.Window(), TIMER_MONITOR);
    game.reset();
    ASSERT_TRUE(program.Press(IDC_PLAY_HINT));
    vxtest::PumpedWait(300);
    EXPECT_FALSE(g_autoPlay);
    EXPECT_FALSE(g_playHintMode) << "the refused request stays behind";
    SetTimer(program.Window(), TIMER_MONITOR, kMonitorPeriodMs, nullptr);
    // The monitor sees the game gone, so that the line read below is one it
    // writes for the new game.
    ASSERT_TRUE(program.WaitForLine(0, "Game Not Found", 10000)) << program.Line(0);

    // The game again, and an ordinary AutoPlay: the pointer lifted, and more
    // than one move.
    StandinGame again(kStillGame);
    ASSERT_TRUE(again.started) << again.error;
    program.ForgetGameWindow();
    ASSERT_TRUE(program.FindsTheGame());
    const POINT centre = program.ButtonCentre(IDC_AUTOPLAY);
    const size_t from = again.EventCount();
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    EXPECT_TRUE(SamePoint(Pointer(), POINT{centre.x, centre.y - kStartPointerLift}));
    EXPECT_TRUE(again.WaitForClicks(from, 3));
    EXPECT_TRUE(g_autoPlay);
    program.Press(IDC_AUTOPLAY);
}

} // namespace
