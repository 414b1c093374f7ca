// GameScreen::LocateGameArea against the stand-in game in its own process:
// the zoom reset and resize of a browser whose view starts at 800 x 550 and
// 125 percent, and a cold locate of every screen the game shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LocateTestSupport.h"
#include "tests/standin_game/StandinProcess.h"
#include "game/GameAreaLocator.h"
#include "game/GameScreen.h"

using namespace locatetest;
using standin::JsonValue;
using standin::StandinProcess;

namespace {

constexpr int kContentAnchorX = 500; // the stand-in's anchor point in its page content
constexpr int kContentAnchorY = 200;

bool g_heldForTest = false;
bool HeldForTest(bool secondary)
{
    return !secondary && g_heldForTest;
}

std::vector<JsonValue> EventsNamed(StandinProcess& game, const std::string& name)
{
    std::vector<JsonValue> found;
    for (const JsonValue& event : game.Events()) {
        if (event["event"].Str() == name) {
            found.push_back(event);
        }
    }
    return found;
}

// Distinct page-view sizes, from the one the window started with through the
// stand-in's resize events.
std::vector<std::pair<long, long>> ViewSizes(StandinProcess& game)
{
    const JsonValue& start = game.WindowEvent()["view"];
    std::vector<std::pair<long, long>> sizes{{start[2].Int() - start[0].Int(), start[3].Int() - start[1].Int()}};
    for (const JsonValue& resize : EventsNamed(game, "resize")) {
        const std::pair<long, long> size{resize["view_width"].Int(), resize["view_height"].Int()};
        if (sizes.back() != size) {
            sizes.push_back(size);
        }
    }
    return sizes;
}

std::vector<JsonValue> ZeroKeys(StandinProcess& game)
{
    std::vector<JsonValue> keys;
    for (const JsonValue& key : EventsNamed(game, "key")) {
        if (key["vk"].Int() == '0') {
            keys.push_back(key);
        }
    }
    return keys;
}

// The page view's top-left corner in window-relative pixels, as it is now.
POINT ViewOffset(StandinProcess& game)
{
    const HWND view = reinterpret_cast<HWND>(static_cast<uintptr_t>(game.WindowEvent()["view_hwnd"].integer));
    RECT frame{};
    RECT viewRect{};
    if (!GetWindowRect(game.Window(), &frame) || !GetWindowRect(view, &viewRect)) {
        return POINT{0, 0};
    }
    return POINT{viewRect.left - frame.left, viewRect.top - frame.top};
}

// Starts the stand-in with the switches of one string, split at the spaces.
testing::AssertionResult StartGame(StandinProcess& game, const std::string& switches)
{
    std::vector<std::string> args;
    for (size_t at = 0; at < switches.size();) {
        const size_t space = std::min(switches.find(' ', at), switches.size());
        if (space > at) {
            args.push_back(switches.substr(at, space - at));
        }
        at = space + 1;
    }
    std::string error;
    if (!game.Start(args, error)) {
        return testing::AssertionFailure() << error;
    }
    return testing::AssertionSuccess();
}

class StandinLocateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLocateState(screen);
        g_heldForTest = false;
    }
    void TearDown() override
    {
        g_locateMouseButtonDown = savedButton;
        g_heldForTest = false;
        ResetLocateState(screen);
    }

    void ExpectAnchorInContent(StandinProcess& game)
    {
        const POINT view = ViewOffset(game);
        EXPECT_EQ(screen.anchorX, view.x + kContentAnchorX);
        EXPECT_EQ(screen.anchorY, view.y + kContentAnchorY);
    }

    // Locate calls until the game area is found (0: not within `limit`); the
    // stand-in's picture is on the screen before each call.
    int CallsUntilFound(int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            if (screen.gameWindow != nullptr) {
                standin::SettleWindow(screen.gameWindow);
            }
            if (screen.LocateGameArea()) {
                return i;
            }
        }
        return 0;
    }

    GameScreen screen;
    MouseButtonQuery savedButton = g_locateMouseButtonDown;
};

class StandinBrowserTest : public StandinLocateTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(StandinBrowserTest, ZoomResetOnceThenResizeThenAnchor)
{
    StandinProcess game;
    ASSERT_TRUE(StartGame(game, std::string("--class ") + GetParam() +
                                    " --view 800x550 --zoom 125 --start-screen game --pos 30,30"));
    standin::SettleWindow(game.Window());

    // The zoom reset waits for three seconds of the clock from the first
    // sight. The program reads the clock inside each call, so the wait is
    // bounded from outside: from before the first call to after the call
    // that reset the zoom.
    DWORD firstSight = 0;
    DWORD zoomCall = 0;
    bool done = false;
    for (int i = 0; i < 60 && !done; ++i) {
        const DWORD before = GetTickCount();
        const bool found = screen.LocateGameArea();
        const DWORD after = GetTickCount();
        if (i == 0) {
            ASSERT_EQ(screen.gameWindow, game.Window());
            ASSERT_TRUE(g_newGameWindow);
            firstSight = before;
        }
        if (zoomCall == 0 && !g_newGameWindow) {
            zoomCall = after;
        }
        // Each call sees the stand-in's picture as it stands after the last one.
        vxtest::PumpedWait(200);
        standin::SettleWindow(game.Window());
        // Until the zoom reset, no Ctrl+0 reached the game.
        if (zoomCall == 0) {
            ASSERT_TRUE(ZeroKeys(game).empty()) << "call " << i;
        }
        const std::vector<std::pair<long, long>> sizes = ViewSizes(game);
        done = found && zoomCall != 0 && !sizes.empty() &&
               sizes.back() == std::make_pair(848L, 600L);
    }
    ASSERT_TRUE(done) << game.LogPath();
    EXPECT_GE(zoomCall - firstSight, 3000u);

    // Exactly one Ctrl+0, and the zoom went back to 100 percent.
    const std::vector<JsonValue> keys = ZeroKeys(game);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(keys[0]["ctrl"].Bool());
    const std::vector<JsonValue> zooms = EventsNamed(game, "zoom");
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_EQ(zooms[0]["from"].Int(), 125);
    EXPECT_EQ(zooms[0]["to"].Int(), 100);

    // The view went 800 x 550 -> 853 x 600 -> 848 x 600.
    EXPECT_EQ(ViewSizes(game), (std::vector<std::pair<long, long>>{
                                   {800, 550}, {853, 600}, {848, 600}}))
        << game.LogPath();

    ExpectAnchorInContent(game);
    EXPECT_TRUE(g_anchorByBoardArt);
    EXPECT_FALSE(g_altArt);
    // Nothing further happens while the game stays found.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(screen.LocateGameArea());
        vxtest::PumpedWait(100);
    }
    EXPECT_EQ(ZeroKeys(game).size(), 1u);
    EXPECT_EQ(ViewSizes(game).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Browsers, StandinBrowserTest, ::testing::Values("chrome", "edge"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                             return std::string(test.param);
                         });

TEST_F(StandinLocateTest, NoZoomResetWhileBehindOrWithTheButtonHeld)
{
    StandinProcess game;
    ASSERT_TRUE(StartGame(game, "--class chrome --view 848x600 --zoom 125 --start-screen game --pos 30,30"));
    // A small window of ours (no candidate) takes the front.
    FakeWindow::Spec spec;
    spec.className = "VxLocateSmallTool";
    spec.title = "tool";
    spec.outer = RECT{1000, 800, 1200, 950};
    FakeWindow tool(spec);
    tool.BringToFront(400);
    ASSERT_NE(GetForegroundWindow(), game.Window());

    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 3600) {
        screen.LocateGameArea();
        EXPECT_EQ(screen.gameWindow, game.Window());
        vxtest::PumpedWait(200);
    }
    EXPECT_TRUE(g_newGameWindow);
    EXPECT_TRUE(ZeroKeys(game).empty());

    // In front, but with the primary button held: nothing at all.
    SetForegroundWindow(game.Window());
    vxtest::PumpedWait(400);
    ASSERT_EQ(GetForegroundWindow(), game.Window());
    g_locateMouseButtonDown = HeldForTest;
    g_heldForTest = true;
    const HBITMAP shot = g_gameWindowShot;
    for (int i = 0; i < 4; ++i) {
        screen.LocateGameArea();
        vxtest::PumpedWait(150);
    }
    EXPECT_TRUE(g_newGameWindow);
    EXPECT_EQ(g_gameWindowShot, shot);
    EXPECT_TRUE(ZeroKeys(game).empty());

    // Released: the reset goes out at once.
    g_heldForTest = false;
    screen.LocateGameArea();
    EXPECT_FALSE(g_newGameWindow);
    EXPECT_TRUE(vxtest::PumpedWaitUntil([&] { return !EventsNamed(game, "zoom").empty(); }));
    EXPECT_EQ(ZeroKeys(game).size(), 1u);
    EXPECT_EQ(EventsNamed(game, "zoom").size(), 1u);
}

TEST_F(StandinLocateTest, MovingKeepsTheAnchorOnePixelRestartsTheSweep)
{
    StandinProcess game;
    ASSERT_TRUE(StartGame(game, "--class chrome --view 848x600 --start-screen game --pos 30,30"));
    standin::SettleWindow(game.Window());
    ASSERT_NE(CallsUntilFound(6), 0);
    ExpectAnchorInContent(game);
    const int anchorX = screen.anchorX;
    const int anchorY = screen.anchorY;

    SetWindowPos(game.Window(), nullptr, 160, 110, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    standin::SettleWindow(game.Window());
    EXPECT_TRUE(screen.LocateGameArea());
    EXPECT_EQ(g_searchPhase, 7);
    EXPECT_EQ(screen.anchorX, anchorX);
    EXPECT_EQ(screen.anchorY, anchorY);

    RECT rect{};
    GetWindowRect(game.Window(), &rect);
    SetWindowPos(game.Window(), nullptr, 0, 0, rect.right - rect.left,
                 rect.bottom - rect.top + 1, SWP_NOMOVE | SWP_NOZORDER);
    standin::SettleWindow(game.Window());
    screen.LocateGameArea();
    EXPECT_EQ(g_searchPhase, 1);
    // The browser is brought back to 848 x 600 on the way; the anchor is found again.
    ASSERT_NE(CallsUntilFound(24), 0);
    ExpectAnchorInContent(game);
}

struct ScreenCase {
    const char* name;
    const char* args;
    POINT offset; // anchor - hit
    bool altArt;
    bool layout2;
    bool boardArt;
};

class StandinScreenTest : public StandinLocateTest,
                          public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StandinScreenTest, ColdLocateFindsTheAnchor)
{
    const ScreenCase c = GetParam();
    StandinProcess game;
    ASSERT_TRUE(StartGame(game, std::string("--class chrome --view 848x600 --pos 40,40 ") + c.args));
    standin::SettleWindow(game.Window());
    EXPECT_NE(CallsUntilFound(6), 0) << game.LogPath();
    ExpectAnchorInContent(game);
    EXPECT_EQ(screen.anchorX - g_anchorHit.x, c.offset.x);
    EXPECT_EQ(screen.anchorY - g_anchorHit.y, c.offset.y);
    EXPECT_EQ(g_altArt, c.altArt);
    EXPECT_EQ(g_resultsLayout2, c.layout2);
    EXPECT_EQ(g_anchorByBoardArt, c.boardArt);
    EXPECT_TRUE(screen.LocateGameArea());
    EXPECT_EQ(g_searchPhase, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StandinScreenTest,
    ::testing::Values(
        ScreenCase{"popup76", "--start-screen popup76", {0, 0}, false, false, false},
        ScreenCase{"popup77", "--start-screen popup77", {0, 0}, false, false, false},
        ScreenCase{"popup78", "--start-screen popup78", {0, 0}, false, false, false},
        ScreenCase{"popup79", "--start-screen popup79 --variant 2", {0, 0}, false, false, false},
        ScreenCase{"popup80", "--start-screen popup80", {0, 0}, false, false, false},
        ScreenCase{"popup81", "--start-screen popup81", {0, 0}, false, false, false},
        ScreenCase{"popup76_alt", "--start-screen popup76 --alt-art", {5, 145}, true, false,
                   false},
        ScreenCase{"predict", "--start-screen predict", {0, 0}, false, false, false},
        ScreenCase{"predict_alt", "--start-screen predict --alt-art", {5, 145}, true, false,
                   false},
        ScreenCase{"game", "--start-screen game", {5, 145}, false, false, true},
        ScreenCase{"game_alt", "--start-screen game --alt-art", {5, 145}, true, false, true},
        ScreenCase{"end", "--start-screen end", {5, 145}, false, false, true},
        ScreenCase{"end_alt", "--start-screen end --alt-art --variant 2", {5, 145}, true, false,
                   true},
        ScreenCase{"results_bar", "--start-screen results", {0, 0}, false, false, false},
        ScreenCase{"results_bar_997", "--start-screen results --variant 2", {0, 0}, false, false,
                   false},
        ScreenCase{"results_bar_996", "--start-screen results --variant 3", {0, 0}, false, false,
                   false},
        ScreenCase{"results_corner", "--start-screen results --play-again small", {5, 145}, false,
                   false, false},
        ScreenCase{"results_corner_209", "--start-screen results --play-again none --variant 2",
                   {5, 145}, false, false, false},
        ScreenCase{"results_layout2", "--start-screen results --layout2", {0, 0}, false, true,
                   false},
        ScreenCase{"results_layout2_213", "--start-screen results --layout2 --variant 2", {0, 0},
                   false, true, false}),
    [](const ::testing::TestParamInfo<ScreenCase>& test) { return std::string(test.param.name); });

} // namespace
