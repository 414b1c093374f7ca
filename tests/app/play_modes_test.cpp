// The play modes and the timers' arithmetic as plain code: the auto-play pace,
// the play-time limit, the stops an auto-play tick makes after its step, the
// emergency stop's hold clock, the status line texts, the elapsed clock and
// the counters' answer to the outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CounterQuery.h"
#include "app/PlayModes.h"
#include "app/RunCounters.h"

namespace {

// Builds a 100-character status of dots with an X at each listed position, which must lie in 0 to
// 99.
std::string StatusWith(std::initializer_list<int> shown)
{
    std::string status(100, '.');
    for (int position : shown) {
        status[static_cast<size_t>(position)] = 'X';
    }
    return status;
}

TEST(PlayModesTest, AutoPlayStepsComePlaySpeedTimes301MsApart)
{
    const struct {
        int speed;
        UINT ms;
    } cases[] = {{1, 301}, {2, 602}, {5, 1505}, {10, 3010}};
    for (const auto& c : cases) {
        EXPECT_EQ(AutoPlayPeriodMs(c.speed), c.ms) << c.speed;
    }
}

TEST(PlayModesTest, PlayTimeArmsOneToTwentyFourHoursOrNoLimit)
{
    using Action = PlayTimeLimit::Action;
    const struct {
        int playTime;
        PlayTimeLimit limit;
    } cases[] = {
        {0, {Action::Arm, 3600000}},   {1, {Action::Arm, 7200000}},   {2, {Action::Arm, 14400000}},
        {3, {Action::Arm, 28800000}},  {4, {Action::Arm, 57600000}},  {5, {Action::Arm, 86400000}},
        {6, {Action::Kill, 0}},        {7, {Action::Leave, 0}},       {-1, {Action::Leave, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayTimeLimitFor(c.playTime), c.limit) << c.playTime;
    }
}

// --- the stops of an auto-play tick ---------------------------------------------------
// (The moves among the play modes are driven on the hosted dialog, in
// tests/integration/play_mode_transitions_test.cpp.)

TEST(PlayModesTest, APlayHintRunEndsAtItsFirstClickOrAtItsFirstStepAfterThreeSeconds)
{
    const struct {
        bool playHintMode;
        bool clicked;
        DWORD sincePressMs;
        bool ends;
    } cases[] = {
        {true, true, 0, true},
        {true, false, 2999, false},
        {true, false, 3000, true},
        // Ordinary auto-play goes on after its clicks.
        {false, true, 5000, false},
        {false, false, 5000, false},
    };
    for (const auto& c : cases) {
        // In play-hint mode the run ends on a click, or once 3000 ms have passed since the press;
        // 2999 ms is not enough. Without play-hint mode it never ends here.
        EXPECT_EQ(PlayHintRunEnds(c.playHintMode, c.clicked, c.sincePressMs), c.ends)
            << c.playHintMode << " " << c.clicked << " " << c.sincePressMs;
    }
}

TEST(PlayModesTest, TheLostWindowStopsOnlyAutoPlayThatStillRuns)
{
    // Only the first argument true together with the second false gives a stop.
    EXPECT_TRUE(LostWindowStops(true, false));
    EXPECT_FALSE(LostWindowStops(true, true));
    // A stop made earlier in the same tick (a game's end) is not turned into
    // a start by the window's loss.
    EXPECT_FALSE(LostWindowStops(false, false));
}

TEST(PlayModesTest, TheRescannedPointIsClickedOnlyWhileTheCardsShow)
{
    // Positions 96 and 98 must both show X. Either one alone, the results marker at 82, or a
    // 97-character string too short to hold position 98 all count as no cards.
    EXPECT_TRUE(CardsStillShow(StatusWith({96, 98})));
    EXPECT_TRUE(CardsStillShow(StatusWith({88, 93, 96, 97, 98})));
    EXPECT_FALSE(CardsStillShow(StatusWith({96})));
    EXPECT_FALSE(CardsStillShow(StatusWith({98})));
    EXPECT_FALSE(CardsStillShow(StatusWith({82})));  // the results screen
    EXPECT_FALSE(CardsStillShow(std::string(100, '.')));
    EXPECT_FALSE(CardsStillShow(std::string(97, 'X')));

    // A point is valid only when neither coordinate is negative; (0, 0) passes.
    EXPECT_TRUE(ClickPointValid(POINT{0, 0}));
    EXPECT_TRUE(ClickPointValid(POINT{412, 300}));
    EXPECT_FALSE(ClickPointValid(POINT{-1, -1}));
    EXPECT_FALSE(ClickPointValid(POINT{-1, 300}));
    EXPECT_FALSE(ClickPointValid(POINT{412, -1}));
}

// --- the emergency stop's hold clock ----------------------------------------------------

struct Sample {
    // One poll of the hold clock: the button state, whether auto-play is on, the pointer, the tick
    // count, and whether a stop is expected.
    bool down;
    bool autoPlay;
    POINT pointer;
    DWORD now;
    bool stop;
};

TEST(PlayModesTest, AStillHoldOfThreeSecondsStopsAndAMoveOfMoreThan15PixelsRestartsIt)
{
    constexpr DWORD t = 0x10000;
    struct Case {
        const char* name;
        POINT anchor;
        std::vector<Sample> samples;
    };
    // The clock restarts only when the pointer lies more than 15 pixels from the anchor. The point
    // (9, 12) lies exactly √(81 + 144) = 15 away, so it keeps the clock. A move to (16, 0) at t +
    // 1500 restarts it, so the stop comes at t + 4500. Steps of 10 pixels count against the
    // anchor: (10, 0) keeps the clock, (20, 0) at t + 2000 restarts it, and the stop comes at t +
    // 5000.
    const std::vector<Case> cases = {
        {"held still for 3 s",
         {0, 0},
         {{true, true, {0, 0}, t, false}, {true, true, {0, 0}, t + 2999, false}, {true, true, {0, 0}, t + 3000, true}}},
        {"9 across and 12 down is exactly 15.0: no move",
         {0, 0},
         {{true, true, {0, 0}, t, false}, {true, true, {9, 12}, t + 1500, false}, {true, true, {9, 12}, t + 3000, true}}},
        {"a move of 16 pixels restarts the clock",
         {0, 0},
         {{true, true, {0, 0}, t, false},
          {true, true, {16, 0}, t + 1500, false},
          {true, true, {16, 0}, t + 3000, false},
          {true, true, {16, 0}, t + 4500, true}}},
        {"small moves add up against the anchor, not the last sample",
         {0, 0},
         {{true, true, {0, 0}, t, false}, {true, true, {10, 0}, t + 1000, false}, {true, true, {20, 0}, t + 2000, false},
          {true, true, {20, 0}, t + 4999, false}, {true, true, {20, 0}, t + 5000, true}}},
        {"a release restarts the clock",
         {0, 0},
         {{true, true, {0, 0}, t, false}, {false, true, {0, 0}, t + 2000, false}, {true, true, {0, 0}, t + 3000, false},
          {true, true, {0, 0}, t + 5000, true}}},
        {"a release between two samples goes unseen",
         {0, 0},
         {{true, true, {0, 0}, t, false}, {true, true, {0, 0}, t + 3100, true}}},
        {"no stop while auto-play is off",
         {0, 0},
         {{true, false, {0, 0}, t, false}, {true, false, {0, 0}, t + 5000, false}, {true, true, {0, 0}, t + 5300, false}}},
        {"the first sample of a new press is measured from the last anchor",
         {100, 100},
         {{false, true, {0, 0}, t, false}, {true, true, {110, 100}, t + 300, false}, {true, true, {110, 100}, t + 3300, true}}},
        {"the tick count's wrap is harmless",
         {0, 0},
         {{true, true, {0, 0}, 0xFFFFF800u, false}, {true, true, {0, 0}, 0x00000100u, false},
          {true, true, {0, 0}, 0x00000400u, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh state for each case, carried from sample to sample through HoldClock, which writes
        // back into these variables.
        DWORD start = 0;
        POINT anchor = c.anchor;
        bool started = false;
        for (size_t i = 0; i < c.samples.size(); ++i) {
            const Sample& s = c.samples[i];
            EXPECT_EQ(SampleHold(HoldClock{start, anchor, started}, s.down, s.autoPlay, s.pointer, s.now), s.stop)
                << "sample " << i;
        }
    }
}

TEST(PlayModesTest, TheFirstSampleOfTheRunStartsTheHoldClock)
{
    DWORD start = 0;
    POINT anchor{0, 0};
    bool started = false;
    // A button held since before the run's first tick counts from that tick.
    EXPECT_FALSE(SampleHold(HoldClock{start, anchor, started}, true, true, POINT{0, 0}, 50000));
    EXPECT_TRUE(started);
    EXPECT_EQ(start, 50000u);
    EXPECT_FALSE(SampleHold(HoldClock{start, anchor, started}, true, true, POINT{0, 0}, 52999));
    EXPECT_TRUE(SampleHold(HoldClock{start, anchor, started}, true, true, POINT{0, 0}, 53000));
    // The stop itself does not restart the clock.
    EXPECT_EQ(start, 50000u);
}

// --- texts ------------------------------------------------------------------------------

TEST(PlayModesTest, StatusLineZeroInEachState)
{
    // A true first argument always gives "Thinking..."; otherwise the second argument chooses
    // "Playing..." over "Monitoring game...". In SearchLineText a false first argument gives "Game
    // Not Found", and a true one gives the lowercase form when the second argument is true.
    EXPECT_STREQ(MonitorLineText(false, false), "Monitoring game...");
    EXPECT_STREQ(MonitorLineText(false, true), "Playing...");
    EXPECT_STREQ(MonitorLineText(true, false), "Thinking...");
    EXPECT_STREQ(MonitorLineText(true, true), "Thinking...");
    EXPECT_STREQ(SearchLineText(false, false), "Game Not Found");
    EXPECT_STREQ(SearchLineText(false, true), "Game Not Found");
    EXPECT_STREQ(SearchLineText(true, false), "Searching for game area");
    EXPECT_STREQ(SearchLineText(true, true), "searching for game area");
}

TEST(PlayModesTest, ElapsedClockShowsTheTimeOfADayAndWrapsAfter24Hours)
{
    // Whole seconds are shown modulo one day, and the remaining milliseconds are dropped, so 999
    // ms shows as zero. 0x100000000 + 5000 ms is 4294972 s; taken modulo 86400 that leaves 61372
    // s, which is 17 h 2 min 52 s.
    constexpr ULONGLONG s = 1000;
    constexpr ULONGLONG h = 3600 * s;
    const struct {
        ULONGLONG ms;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {999, "00:00:00"},
        {1000, "00:00:01"},
        {59 * s, "00:00:59"},
        {60 * s, "00:01:00"},
        {h - 1, "00:59:59"},
        {10 * h + 7 * 60 * s + 5 * s, "10:07:05"},
        {24 * h - 1, "23:59:59"},
        {24 * h, "00:00:00"},
        {25 * h + 61 * s, "01:01:01"},
        {100 * 24 * h + 13 * h, "13:00:00"},
        // Past the 32-bit tick count's 49.7 days.
        {0x100000000ull + 5 * s, "17:02:52"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElapsedClockText(c.ms), c.text) << c.ms;
    }
}

TEST(CounterQueryTest, EachCounterByItsIndexAndMinusOneForNone)
{
    // The counter globals are reset before and after the test so that its values do not reach
    // other tests. Indices past kCounterBingos, and the all-ones WPARAM, answer -1.
    ResetRunCounters();
    g_gamesCount = 3;
    g_hiScore = 410;
    g_tokensCount = 27;
    g_bingosCount = 2;
    EXPECT_EQ(CounterQueryAnswer(kCounterGames), 3);
    EXPECT_EQ(CounterQueryAnswer(kCounterHiScore), 410);
    EXPECT_EQ(CounterQueryAnswer(kCounterTokens), 27);
    EXPECT_EQ(CounterQueryAnswer(kCounterBingos), 2);
    EXPECT_EQ(CounterQueryAnswer(4), -1);
    EXPECT_EQ(CounterQueryAnswer(static_cast<WPARAM>(-1)), -1);
    EXPECT_NE(CounterQueryMessage(), 0u);
    // RegisterWindowMessageA gives the same id for the same name within a session, so both sides
    // agree on the message.
    EXPECT_EQ(CounterQueryMessage(), RegisterWindowMessageA("Vandrelix.Counter"));
    ResetRunCounters();
}

} // namespace
