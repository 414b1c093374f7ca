// Single decisions performed on the stand-in game's screens: the dismiss and
// prediction buttons and the engine's click point land on what they name,
// and nothing is clicked once the game window has lost the foreground. (Whole
// games are played by the program itself: tests/integration.)
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/RunState.h"
#include "game/StatusString.h"
#include "settings/Settings.h"
#include "tests/standin_game/StandinProcess.h"

namespace {

int Count(const std::vector<standin::JsonValue>& events, const std::string& name)
{
    int n = 0;
    for (const standin::JsonValue& e : events) {
        if (e["event"].Str() == name) {
            ++n;
        }
    }
    return n;
}

// --- single decisions performed on the stand-in's screens ---

class PerformOnStandinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitBlankStatusString();
        g_autoPlay = true;
        g_engineBusy = false;
        g_hoverAfterClick = false;
        PlaySpeed = 1;
    }
    void TearDown() override
    {
        g_autoPlay = false;
        PlaySpeed = 2;
    }

    // Starts a static screen of the stand-in and scans until the game area is
    // found; the status string of the last scan.
    std::string StartAndLocate(const std::vector<std::string>& args)
    {
        // A fresh process record for every start: one record is not reused.
        standinHolder = std::make_unique<standin::StandinProcess>();
        std::string error;
        EXPECT_TRUE(game().Start(args, error)) << error;
        standin::SettleWindow(game().Window());
        // The first scans may still see the game area of a window closed before.
        for (int i = 0; i < 40; ++i) {
            screen.Scan();
            if (i >= 2 && screen.IsReady() && g_searchPhase == 7) {
                break;
            }
            Sleep(30);
        }
        if (!screen.IsGameForeground()) {
            screen.ActivateGameWindow();
            standin::SettleWindow(game().Window(), 200);
        }
        return screen.Scan();
    }

    // The click events the stand-in logged from index `from` on, waiting
    // (up to 30 s) until `count` have come.
    std::vector<standin::JsonValue> ClicksFrom(size_t from, size_t count)
    {
        const DWORD start = GetTickCount();
        std::vector<standin::JsonValue> clicks;
        for (;;) {
            clicks.clear();
            const std::vector<standin::JsonValue>& events = game().Events();
            for (size_t i = from; i < events.size(); ++i) {
                if (events[i]["event"].Str() == "click") {
                    clicks.push_back(events[i]);
                }
            }
            if (clicks.size() >= count || GetTickCount() - start >= 30000) {
                return clicks;
            }
            Sleep(50);
        }
    }

    std::unique_ptr<standin::StandinProcess> standinHolder;
    standin::StandinProcess& game() { return *standinHolder; }
    GameScreen screen;
};

TEST_F(PerformOnStandinTest, DismissButtonsHitTheGamesButton)
{
    for (int popup : {76, 79, 81}) {
        SCOPED_TRACE(popup);
        const std::string status =
            StartAndLocate({"--start-screen", "popup" + std::to_string(popup)});
        ASSERT_TRUE(screen.IsReady());
        ASSERT_TRUE(IsShown(status, popup)) << status.substr(75);
        const size_t from = game().Events().size();
        EXPECT_TRUE(screen.PerformActions({popup}));
        const std::vector<standin::JsonValue> clicks = ClicksFrom(from, 1);
        EXPECT_EQ("dismiss", clicks[0]["target"].Str());
        EXPECT_EQ(popup, clicks[0]["button"].Int());
        game().Stop();
    }
}

TEST_F(PerformOnStandinTest, PredictionButtonsInOrderAtThePlaySpeed)
{
    const std::string status = StartAndLocate({"--start-screen", "predict"});
    ASSERT_TRUE(screen.IsReady());
    const std::vector<int> decision = {87, 86, 85, 84, 83};
    for (int code : decision) {
        ASSERT_TRUE(IsShown(status, code)) << status.substr(75);
    }
    const size_t from = game().Events().size();
    EXPECT_TRUE(screen.PerformActions(decision));
    const std::vector<standin::JsonValue> clicks = ClicksFrom(from, decision.size());
    ASSERT_EQ(decision.size(), clicks.size());
    for (size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_EQ("predict", clicks[i]["target"].Str());
        EXPECT_EQ(decision[i], clicks[i]["button"].Int());
        if (i > 0) {
            EXPECT_GE(standin::TicksBetween(clicks[i - 1], clicks[i]), 301u);
        }
    }
}

TEST_F(PerformOnStandinTest, ClickPointHitsTheSquareAndTheHoverBox)
{
    const std::string status =
        StartAndLocate({"--start-screen", "game", "--precalled", "10", "--seed", "3"});
    ASSERT_TRUE(IsShown(status, 96) && IsShown(status, 98)) << status.substr(75);
    ASSERT_EQ(static_cast<size_t>(kCardSquares), g_cards.size());
    for (int index : {0, 37, 74}) {
        SCOPED_TRACE(index);
        g_clickPoint.store(g_cards[index].x, g_cards[index].y);
        g_hoverAfterClick = index == 74;
        const size_t from = game().Events().size();
        EXPECT_TRUE(screen.PerformActions({99}));
        const std::vector<standin::JsonValue> clicks = ClicksFrom(from, 1);
        ASSERT_EQ(1u, clicks.size());
        EXPECT_EQ("square", clicks[0]["target"].Str());
        EXPECT_EQ(index, clicks[0]["square"].Int());
        if (g_hoverAfterClick) {
            EXPECT_GE(game().WaitForEvent("hover", 3000, from), 0);
        }
    }
    // Nothing is clicked once the game window has lost the foreground.
    standin::StandinProcess other;
    std::string error;
    ASSERT_TRUE(other.Start({"--start-screen", "popup76", "--pos", "600,300"}, error)) << error;
    standin::SettleWindow(other.Window());
    ASSERT_FALSE(screen.IsGameForeground());
    const size_t from = game().Events().size();
    g_clickPoint.store(g_cards[5].x, g_cards[5].y);
    EXPECT_TRUE(screen.PerformActions({99}));
    Sleep(300);
    EXPECT_TRUE(ClicksFrom(from, 0).empty());
    EXPECT_EQ(0, Count(other.Events(), "click"));
}

} // namespace
