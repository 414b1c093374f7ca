// Whole games while part of the game cannot be seen: a window lying over part
// of a card for a while, or the game window partly off the screen. The
// program (Vandrelix.exe, started with a real click on AutoPlay from outside)
// plays the stand-in game; its log tells whether a square was daubed wrongly,
// whether every called square that could be seen was daubed, and where the
// clicks went. The game runs on the test's clock, which moves on once the
// program has done what it could see to do, so a slow machine makes the test
// slower, never the game faster than the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/standin_game/StandinProcess.h"
#include "tests/integration/GameClock.h"
#include "tests/integration/ProgramRun.h"
#include "tests/support/DesktopWindow.h"

namespace {

using standin::JsonValue;

// The covering window lies over the right card from this call until that one.
constexpr int kCoverFromCall = 6;
constexpr int kCoverUntilCall = 14;

struct Placement {
    const char* name;
    std::vector<std::string> standinArgs;
    bool cover;
    POINT programPlace;  // where the program's window stands, off the game
};

struct Place {
    RECT window{};     // the game window on the screen
    POINT viewOffset{}; // the content's top-left, window-relative
};

// A box of the game's content (inclusive) on the screen.
RECT OnScreen(const Place& place, const standin::Box& box)
{
    const int x = place.window.left + place.viewOffset.x;
    const int y = place.window.top + place.viewOffset.y;
    return RECT{x + box.left, y + box.top, x + box.right, y + box.bottom};
}

bool Within(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.right < outer.right && inner.top >= outer.top &&
           inner.bottom < outer.bottom;
}

// An inclusive box and a window rectangle (right and bottom exclusive).
bool Overlaps(const RECT& box, const RECT& window)
{
    return box.left < window.right && window.left <= box.right && box.top < window.bottom &&
           window.top <= box.bottom;
}

RECT VirtualScreen()
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return RECT{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

int CallCount(const JsonValue& event)
{
    return event["event"].Str() == "call" ? event["count"].Int() : 0;
}

void PlayWithPartHidden(const Placement& c)
{
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--games", "1"};
    args.insert(args.end(), c.standinArgs.begin(), c.standinArgs.end());
    standin::StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start(vxplay::ClockedGame(args), error)) << error;
    standin::SettleWindow(game.Window());
    Place place;
    ASSERT_TRUE(GetWindowRect(game.Window(), &place.window));
    place.viewOffset = POINT{game.WindowEvent()["view_offset"][0].Int(),
                             game.WindowEvent()["view_offset"][1].Int()};

    vxplay::PlayingProgram program("[SPEED]\r\nPlaySpeed:=1\r\n", c.programPlace);
    ASSERT_NE(program.Window(), nullptr);
    const vxplay::ToolRun start = vxplay::RunProgramRemote("start 60", 90000);
    ASSERT_EQ(start.exitCode, 0u) << start.output;

    // What the program can see: the screen, less the covering window while
    // it is shown. The clock waits for the program only there.
    const RECT screen = VirtualScreen();
    RECT cover{};
    bool coverShown = false;
    vxplay::GameClockKeeper keeper(game, nullptr, [&](const standin::Box& box) {
        const RECT onScreen = OnScreen(place, box);
        return Within(onScreen, screen) && !(coverShown && Overlaps(onScreen, cover));
    });
    auto calls = [&] { return CallCount(game.Last("call")); };

    // A plain white window above everything, over the right card's lower
    // three rows from just right of the click points of its last column (so
    // the first digit and part of the second show), without taking the
    // foreground from the game. It comes once the program has done all it
    // had to do before it, and goes at a later call.
    size_t coveredFrom = 0;
    size_t coveredUntil = 0;
    if (c.cover) {
        const int left = place.window.left + place.viewOffset.x + 538;
        const int top = place.window.top + place.viewOffset.y + 339;
        cover = RECT{left, top, left + 500, top + 420};
        keeper.StopAtCall(kCoverFromCall);
        vxplay::KeepClockUntil(keeper, game, [&] { return calls() >= kCoverFromCall && keeper.CaughtUp(); });
        ASSERT_GE(calls(), kCoverFromCall);
        vxtest::WindowOptions options;
        options.exStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE;
        vxtest::DesktopWindow window(cover, [](HDC dc) {
            vxtest::FillSolid(dc, RECT{0, 0, 600, 500}, 0xFFFFFF);
        }, options);
        window.ShowWithoutActivating();
        coverShown = true;
        coveredFrom = game.Events().size();
        keeper.StopAtCall(kCoverUntilCall);
        vxplay::KeepClockUntil(keeper, game, [&] { return calls() >= kCoverUntilCall && keeper.CaughtUp(); });
        ASSERT_GE(calls(), kCoverUntilCall);
        coveredUntil = game.Events().size();
        coverShown = false;
        keeper.StopAtCall(std::nullopt);
    }

    // The game ends after its one round; the program stops with it.
    vxplay::KeepClockUntil(keeper, game, [] { return false; });
    DWORD standinExit = 0;
    EXPECT_TRUE(game.WaitExit(0, standinExit)) << "the stand-in's game did not end";
    DWORD exitCode = 1;
    EXPECT_TRUE(program.Close(exitCode));
    EXPECT_EQ(0u, exitCode);
    const std::vector<JsonValue> events = game.Events();

    // The cards as the game ended.
    int end = -1;
    JsonValue cards;
    for (size_t i = 0; i < events.size() && end < 0; ++i) {
        if (events[i]["event"].Str() == "game_end") {
            end = static_cast<int>(i);
        } else if (events[i]["event"].Str() == "cards") {
            cards = events[i];
        }
    }
    ASSERT_GE(end, 0);
    const JsonValue& tallies = events[static_cast<size_t>(end)]["tallies"];
    EXPECT_EQ(0, tallies["misdaubs_made"].Int()) << "a square daubed wrongly";
    EXPECT_EQ(0, tallies["misdaubs_left"].Int());
    EXPECT_EQ(0, tallies["bad_claims"].Int());

    std::set<int> offScreen;
    std::set<int> covered;
    std::set<int> coveredNumbers;
    int calledInSight = 0;
    const JsonValue& squares = cards["squares"];
    ASSERT_EQ(75u, squares.Size());
    for (size_t i = 0; i < squares.Size(); ++i) {
        const JsonValue& square = squares[i];
        const RECT box = OnScreen(place, standin::SquareReadBox(static_cast<int>(i)));
        if (!Within(box, screen)) {
            offScreen.insert(static_cast<int>(i));
            continue;
        }
        if (c.cover && Overlaps(box, cover)) {
            covered.insert(static_cast<int>(i));
            coveredNumbers.insert(square["n"].Int());
        }
        if (square["called"].Bool()) {
            ++calledInSight;
            EXPECT_TRUE(square["daubed"].Bool()) << "called square " << i << " left undaubed";
        }
    }
    EXPECT_GT(calledInSight, 0);
    if (c.cover) {
        EXPECT_EQ(0, tallies["called_missed"].Int());
        EXPECT_EQ(0, tallies["bingos_missed"].Int());
        // The placement must hide called numbers for a while to mean anything.
        int calledWhileCovered = 0;
        for (size_t i = coveredFrom; i < coveredUntil; ++i) {
            if (CallCount(events[i]) > 0 && coveredNumbers.count(events[i]["n"].Int()) != 0) {
                ++calledWhileCovered;
            }
        }
        EXPECT_GT(calledWhileCovered, 0) << "no covered square was called while covered";
    } else {
        EXPECT_FALSE(offScreen.empty()) << "the placement hides no square";
    }

    for (size_t i = 0; i < events.size(); ++i) {
        const JsonValue& e = events[i];
        if (e["event"].Str() != "click" || e["target"].Str() != "square") {
            continue;
        }
        const int square = e["square"].Int();
        EXPECT_EQ(0u, offScreen.count(square)) << "a click on square " << square << " off the screen";
        if (i >= coveredFrom && i < coveredUntil) {
            EXPECT_EQ(0u, covered.count(square)) << "a click on covered square " << square;
        }
    }
    for (const char* astray : {"outside_click", "other_click", "frame_click"}) {
        int count = 0;
        for (const JsonValue& e : events) {
            count += e["event"].Str() == astray;
        }
        EXPECT_EQ(0, count) << astray;
    }
}

TEST(SightPlayTest, PartsOfTheGameHiddenForAWhileOrOffTheScreen)
{
    const Placement placements[] = {
        // Seed 104 calls 62 and 75 of the covered squares (62, 65, 75) while
        // they are covered, and 6 too: what shows of 62 and 65 reads as 6.
        {"a window over part of the right card for a while", {"--seed", "104"}, true, {980, 40}},
        {"left edge off the screen", {"--seed", "4242", "--class", "firefox", "--pos", "-150,100"},
         false, {980, 40}},
        {"right edge off the screen", {"--seed", "4242", "--pos", "750,100"}, false, {10, 400}},
    };
    for (const Placement& placement : placements) {
        PlayWithPartHidden(placement);
    }
}

} // namespace
