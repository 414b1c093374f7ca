// The pace of auto-play and what the monitor leaves alone while it runs, with
// the program's main dialog hosted here, its buttons pressed with real clicks
// and its timer ticks watched from outside: steps one play-speed period
// apart, whether they wait for the engine's worker or find nothing to click;
// no hint from the monitor during auto-play; and a Play Hint run that finds
// nothing to click and gives up after three seconds.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/TimerIds.h"
#include "resources/AppIds.h"
#include "skin/KestoDisplay.h"
#include "tests/app/TimerTickLog.h"
#include "tests/integration/GameLog.h"
#include "tests/integration/HostedProgram.h"
#include "tests/integration/StandinGame.h"

namespace {

using vxplay::ClicksFrom;
using vxplay::HostedProgram;
using vxplay::PumpUntil;
using vxplay::StandinGame;
using vxplay::kStillGame;
using vxtest::TimerTick;
using vxtest::TimerTickLog;

// A game screen with nothing to click: no number called yet, and the free
// centres daubed.
const std::vector<std::string> kNothingToClick = {"--start-screen", "game", "--precalled", "0", "--autodaub",
                                                  "--sentinel"};

TEST(PlayTimersTest, AutoPlayStepsComeOnePlaySpeedPeriodApart)
{
    constexpr int kSpeed = 2;
    constexpr double kPeriodMs = kSpeed * 301;
    struct Case {
        const char* name;
        std::vector<std::string> game;
    };
    const Case cases[] = {
        // The click waits for the worker's choice; the timer is armed again
        // once it has been made.
        {"squares to daub", kStillGame},
        // Each step arms the next one itself.
        {"nothing to click", kNothingToClick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandinGame game(c.game);
        ASSERT_TRUE(game.started) << game.error;
        HostedProgram program;
        PlaySpeed = kSpeed;
        ASSERT_TRUE(program.FindsTheGame());
        TimerTickLog log(program.Window());
        ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
        ASSERT_TRUE(PumpUntil([&] { return log.Count(TIMER_AUTOPLAY) >= 10; }, 30000));
        ASSERT_TRUE(program.Press(IDC_AUTOPLAY));

        const std::vector<TimerTick> steps = log.Of({TIMER_AUTOPLAY});
        EXPECT_GE(vxtest::Shortest(vxtest::StartsApart(steps)), kPeriodMs);
        const std::vector<double> waits =
            vxtest::WaitsAfterArming(log, TIMER_AUTOPLAY, {TIMER_AUTOPLAY, TIMER_WAIT_AUTOPLAY});
        EXPECT_LE(vxtest::Median(waits), kPeriodMs * 1.5) << "median of " << waits.size() << " waits";
    }
}

TEST(PlayTimersTest, WhileAutoPlayRunsTheMonitorShowsNoHint)
{
    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    AlwaysHint = true;
    // Few steps, so that called squares stay undaubed to be hinted.
    PlaySpeed = 10;
    ASSERT_TRUE(program.FindsTheGame());

    // A marker place that no hint has: whatever hint is shown replaces it.
    constexpr POINT kNoHintShown{-12345, -12345};
    struct Case {
        const char* mode;
        bool autoPlay;
        bool hinted;
    };
    const Case cases[] = {{"monitoring", false, true}, {"auto-play", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        if (c.autoPlay) {
            ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
        }
        g_lastMarkers[0] = kNoHintShown;
        auto hinted = [&] { return g_lastMarkers[0].x != kNoHintShown.x || g_lastMarkers[0].y != kNoHintShown.y; };
        if (c.hinted) {
            // The monitor's next looks show one.
            PumpUntil(hinted, 30000);
        } else {
            // Four monitor ticks.
            vxtest::PumpedWait(2000);
        }
        EXPECT_EQ(g_autoPlay.load(), c.autoPlay);
        EXPECT_EQ(hinted(), c.hinted) << (hinted() ? "a hint was shown" : "no hint was shown");
    }
    program.Press(IDC_AUTOPLAY);
}

TEST(PlayTimersTest, APlayHintRunWithNothingToClickGivesUpAfterThreeSeconds)
{
    StandinGame game(kNothingToClick);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(program.FindsTheGame());
    const size_t from = game.EventCount();
    // On the clock the run's three seconds are counted on.
    const ULONGLONG pressed = GetTickCount64();
    ASSERT_TRUE(program.Press(IDC_PLAY_HINT));
    ASSERT_TRUE(g_playHintMode);
    ASSERT_TRUE(g_autoPlay);

    EXPECT_TRUE(program.WaitForAutoPlay(false, 15000)) << "the run goes on";
    EXPECT_GE(GetTickCount64() - pressed, 3000u);
    EXPECT_FALSE(g_playHintMode);
    EXPECT_TRUE(ClicksFrom(game.process.Events(), from).empty());
}

} // namespace
