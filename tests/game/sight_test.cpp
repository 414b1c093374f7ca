// What of the game window can be seen and clicked: the arithmetic of monitors,
// the window's place and the windows above it, then the same measured on real
// windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <vector>

#include "game/ActionTarget.h"
#include "game/GameSight.h"
#include "game/ScreenLayout.h"
#include "tests/support/DesktopWindow.h"

namespace {

constexpr RECT kMonitor{0, 0, 1280, 1024};

struct PointCase {
    const char* name;
    RECT window;                   // on the screen, right and bottom exclusive
    std::vector<RECT> monitors;
    std::vector<RECT> above;
    bool ownerSaysGame;            // the window system's answer under a window above
    POINT point;                   // window-relative
    bool seen;
    int ownerQuestions;            // how often the window system is asked
};

TEST(GameSight, PointsOnAMonitorAndNotUnderAnotherWindow)
{
    const RECT window{100, 100, 900, 700};
    const PointCase cases[] = {
        {"inside, nothing above", window, {kMonitor}, {}, false, {10, 10}, true, 0},
        {"the window's own first pixel", window, {kMonitor}, {}, false, {0, 0}, true, 0},
        {"last pixel", window, {kMonitor}, {}, false, {799, 599}, true, 0},
        {"just right of the window", window, {kMonitor}, {}, false, {800, 10}, false, 0},
        {"just below the window", window, {kMonitor}, {}, false, {10, 600}, false, 0},
        {"left of the window", window, {kMonitor}, {}, false, {-1, 10}, false, 0},
        {"left part off the screen", {-150, 100, 750, 700}, {kMonitor}, {}, false, {100, 10},
         false, 0},
        {"left part, first column on the screen", {-150, 100, 750, 700}, {kMonitor}, {}, false,
         {150, 10}, true, 0},
        {"right part off the screen", {750, 100, 1650, 700}, {kMonitor}, {}, false, {530, 10},
         false, 0},
        {"right part, last column on the screen", {750, 100, 1650, 700}, {kMonitor}, {}, false,
         {529, 10}, true, 0},
        {"on the second monitor", {1200, 100, 2000, 700}, {kMonitor, {1280, 0, 2560, 1024}}, {},
         false, {700, 10}, true, 0},
        {"in the gap between two monitors", {1200, 100, 2000, 700},
         {kMonitor, {1400, 0, 2680, 1024}}, {}, false, {150, 10}, false, 0},
        {"above a shorter monitor", {1200, -50, 2000, 550}, {kMonitor, {1280, -100, 3200, 980}},
         {}, false, {20, 10}, false, 0},
        {"beside it on the taller one", {1200, -50, 2000, 550},
         {kMonitor, {1280, -100, 3200, 980}}, {}, false, {200, 10}, true, 0},
        {"no monitor at all", window, {}, {}, false, {10, 10}, false, 0},
        {"under a window above", window, {kMonitor}, {{500, 400, 700, 600}}, false, {450, 350},
         false, 1},
        {"under a click-through window above", window, {kMonitor}, {{500, 400, 700, 600}}, true,
         {450, 350}, true, 1},
        {"beside a window above", window, {kMonitor}, {{500, 400, 700, 600}}, false, {399, 350},
         true, 0},
        {"under the second of two windows above", window, {kMonitor},
         {{0, 0, 150, 150}, {500, 400, 700, 600}}, false, {500, 400}, false, 1},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        int questions = 0;
        const GameSight sight(c.window, c.monitors, c.above, [&](POINT) {
            ++questions;
            return c.ownerSaysGame;
        });
        EXPECT_EQ(c.seen, sight.SeesPoint(c.point.x, c.point.y));
        EXPECT_EQ(c.ownerQuestions, questions);
    }
    EXPECT_FALSE(GameSight().SeesPoint(0, 0)) << "a sight that was never measured sees nothing";
}

TEST(GameSight, ARectangleIsSeenWhenItsCornersAndCentreAre)
{
    const RECT window{0, 0, 800, 600};
    const RECT rect{100, 100, 123, 116}; // a square's read box: 24 x 17
    struct Case {
        const char* name;
        RECT cover; // a window above, in screen (= window-relative) pixels
        bool seen;
    };
    const Case cases[] = {
        {"nothing above", {700, 500, 800, 600}, true},
        {"top-left corner", {90, 90, 101, 101}, false},
        {"top-right corner", {123, 90, 130, 101}, false},
        {"bottom-left corner", {90, 116, 101, 130}, false},
        {"bottom-right corner", {123, 116, 130, 130}, false},
        {"the centre", {111, 108, 112, 109}, false},
        {"right half", {112, 50, 400, 400}, false},
        {"just past the right edge", {124, 50, 400, 400}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameSight sight(window, {kMonitor}, {c.cover}, [](POINT) { return false; });
        EXPECT_EQ(c.seen, sight.SeesRect(rect));
    }
}

// The game laid out at this anchor in a window at the screen's origin.
constexpr int kAx = 500;
constexpr int kAy = 200;

RECT Grown(RECT r, int by)
{
    return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

TEST(GameSight, SquaresBoardCellsAndClickTargets)
{
    const RECT window{0, 0, 900, 650};
    // A window above whose left edge runs through square 14's read box and
    // click box; a second one over board cell 40 alone.
    const RECT box14 = SquareReadBox(kAx, kAy, 14);
    const POINT centre14 = SquareCentre(kAx, kAy, 14);
    const RECT overSquare{centre14.x + 2, box14.top - 30, 900, box14.bottom + 1};
    const RECT overCell = Grown(BoardProbeBox(kAx, kAy, 40), 1);
    const GameSight sight(window, {kMonitor}, {overSquare, overCell}, [](POINT) { return false; });

    const CardsInSight inSight = SightOfCards(sight, kAx, kAy);
    for (int index = 0; index < kCardSquares; ++index) {
        EXPECT_EQ(index != 14, inSight.squares[static_cast<size_t>(index)]) << index;
    }
    for (int number = 1; number <= kHighestCalledNumber; ++number) {
        EXPECT_EQ(number != 40, inSight.boardCells[static_cast<size_t>(number)]) << number;
    }

    // Bingo buttons by card: never found, seen, under the window above.
    const std::array<POINT, 3> buttons = {POINT{-1, -1}, POINT{300, 250},
                                          POINT{centre14.x + 6, centre14.y}};
    SquareMask everySquare;
    everySquare.set();
    ClickableTargets clickable = ClickableTargetsOf(sight, everySquare, kAx, kAy, buttons);
    EXPECT_FALSE(clickable.squares[14]) << "its click box reaches under the window";
    EXPECT_TRUE(clickable.squares[13]);
    EXPECT_EQ(clickable.bingoButtons, (std::array<bool, 3>{false, true, false}));

    // A square out of sight is not clicked even where its click box is seen.
    const RECT overCorner{box14.left - 5, box14.top - 5, box14.left + 1, box14.top + 1};
    const GameSight corner(window, {kMonitor}, {overCorner}, [](POINT) { return false; });
    const CardsInSight cornerSight = SightOfCards(corner, kAx, kAy);
    EXPECT_FALSE(cornerSight.squares[14]);
    EXPECT_TRUE(corner.SeesRect(ClickPointBox(centre14)));
    clickable = ClickableTargetsOf(corner, cornerSight.squares, kAx, kAy, buttons);
    EXPECT_FALSE(clickable.squares[14]);
    EXPECT_EQ(clickable.squares.count(), static_cast<size_t>(kCardSquares - 1));
}

// --- on real windows ---

RECT ScreenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

TEST(GameSightOnWindows, WindowsAboveAndTheScreensEdge)
{
    auto paint = [](COLORREF colour) {
        return [colour](HDC dc) { vxtest::FillSolid(dc, RECT{0, 0, 2000, 2000}, colour); };
    };
    vxtest::WindowOptions plain;
    plain.exStyle = 0;
    vxtest::DesktopWindow game(RECT{100, 100, 700, 500}, paint(0x00FF00), plain);
    ASSERT_NE(game.hwnd(), nullptr);
    game.ShowInFront();

    GameSight sight = MeasureGameSight(game.hwnd());
    EXPECT_TRUE(sight.SeesRect(RECT{0, 0, 599, 399}));
    EXPECT_FALSE(sight.SeesPoint(600, 10));

    // A topmost window over its lower right part, shown without taking the
    // foreground; the child windows of the game stay the game's.
    vxtest::WindowOptions childOptions;
    childOptions.parent = game.hwnd();
    childOptions.exStyle = 0;
    vxtest::DesktopWindow child(RECT{10, 10, 110, 110}, paint(0x0000FF), childOptions);
    ShowWindow(child.hwnd(), SW_SHOW);
    vxtest::DesktopWindow cover(RECT{400, 300, 900, 800}, paint(0xFFFFFF));
    cover.ShowWithoutActivating();
    sight = MeasureGameSight(game.hwnd());
    EXPECT_TRUE(sight.SeesRect(RECT{0, 0, 120, 120})) << "the child is the game's own";
    EXPECT_FALSE(sight.SeesPoint(300, 200));
    EXPECT_TRUE(sight.SeesPoint(299, 199));
    EXPECT_FALSE(sight.SeesRect(RECT{280, 190, 303, 206})) << "one corner under the cover";
    EXPECT_FALSE(PixelShowsWindow(game.hwnd(), POINT{450, 350}));
    EXPECT_TRUE(PixelShowsWindow(game.hwnd(), POINT{150, 150}));

    // Half off the left edge of the screen.
    cover.Destroy();
    SetWindowPos(game.hwnd(), nullptr, -300, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    vxtest::PumpedWait(200);
    const RECT placed = ScreenRect(game.hwnd());
    ASSERT_EQ(placed.left, -300);
    sight = MeasureGameSight(game.hwnd());
    EXPECT_FALSE(sight.SeesPoint(299, 10));
    EXPECT_TRUE(sight.SeesPoint(300, 10));
    EXPECT_FALSE(sight.SeesRect(RECT{290, 10, 313, 26}));

    // A window that has gone sees nothing.
    const HWND gone = game.hwnd();
    game.Destroy();
    EXPECT_FALSE(MeasureGameSight(gone).SeesPoint(400, 10));
}

} // namespace
