// Regions laid out from the anchor point, the hover box, and the state queries
// and life of GameScreen.
#include <gtest/gtest.h>

#include "game/GameScreen.h"
#include "game/ScreenLayout.h"
#include "SyntheticScreen.h"

using synth::Height;
using synth::SameRect;
using synth::Show;
using synth::Width;

namespace {

// Width and height are inclusive pixel counts, so width is right - left + 1. For region 76, -129 -
// (-243) + 1 = 115 and 203 - 173 + 1 = 31.
struct ExpectedRegion {
    int position;
    int left, top, right, bottom;  // offsets from the anchor after the layout
    int width, height;
};

// The game's screen elements relative to the anchor point, with their sizes
// (the card-bingo regions already grown by one pixel).
constexpr ExpectedRegion kExpected[] = {
    {76, -243, 173, -129, 203, 115, 31}, {77, -242, 317, -128, 346, 115, 30},
    {78, -202, 291, -85, 322, 118, 32},  {79, -34, -133, -18, -115, 17, 19},
    {80, -198, 131, -132, 154, 67, 24},  {81, -193, 122, -134, 144, 60, 23},
    {82, -15, -7, 15, 10, 31, 18},       {83, -331, 73, -246, 91, 86, 19},
    {84, -324, 42, -250, 61, 75, 20},    {85, -322, 10, -251, 31, 72, 22},
    {86, -321, -20, -253, 1, 69, 22},    {87, -319, -48, -256, -29, 64, 20},
    {88, -399, 38, -322, 62, 78, 25},    {89, -53, 42, 13, 59, 67, 18},
    {90, -224, 40, -158, 59, 67, 20},    {91, -196, 77, -134, 98, 63, 22},
    {93, -395, 217, -383, 229, 13, 13},  {94, -54, 217, -42, 229, 13, 13},
    {95, -225, 217, -213, 229, 13, 13},  {96, -93, 47, -83, 57, 11, 11},
    {97, -282, -42, -235, -26, 48, 17},  {98, -338, -61, -320, -43, 19, 19},
};

// The positions that have a laid-out region are 76..91 and 93..98, which is 22 positions, with 92
// left out.
bool HasDetector(int position)
{
    return (position >= 76 && position <= 91) || (position >= 93 && position <= 98);
}

// The test runs at several anchor points, so the offsets are shown not to depend on where the
// anchor lies.
class Layout : public ::testing::TestWithParam<POINT> {};

TEST_P(Layout, PlacesEveryRegionAtItsOffsetFromTheAnchor)
{
    const POINT anchor = GetParam();
    GameScreen screen;
    screen.anchorX = anchor.x;
    screen.anchorY = anchor.y;
    // LayoutRegions reads anchorX and anchorY, fills regions, and also writes the shared global
    // g_hoverBox.
    screen.LayoutRegions();
    for (const ExpectedRegion& e : kExpected) {
        const RECT want{anchor.x + e.left, anchor.y + e.top, anchor.x + e.right,
                        anchor.y + e.bottom};
        const RECT got = screen.regions[e.position];
        EXPECT_TRUE(SameRect(got, want)) << "region " << e.position << " is " << Show(got);
        EXPECT_EQ(Width(got), e.width) << "region " << e.position;
        EXPECT_EQ(Height(got), e.height) << "region " << e.position;
    }
    // Every position outside the table must hold RECT{0, 10, 0, 10}.
    for (int p = 0; p < kStatusLength; ++p) {
        if (!HasDetector(p)) {
            EXPECT_TRUE(SameRect(screen.regions[p], RECT{0, 10, 0, 10}))
                << "unused region " << p << " is " << Show(screen.regions[p]);
        }
    }
    // The hover box spans -149..-113 and -41..-27 from the anchor, which is 37 by 15 pixels
    // inclusive.
    const RECT hover{anchor.x - 149, anchor.y - 41, anchor.x - 113, anchor.y - 27};
    EXPECT_TRUE(SameRect(g_hoverBox, hover)) << Show(g_hoverBox);
    EXPECT_EQ(Width(g_hoverBox), 37);
    EXPECT_EQ(Height(g_hoverBox), 15);
}

INSTANTIATE_TEST_SUITE_P(Anchors, Layout,
                         ::testing::Values(POINT{500, 200}, POINT{437, 146}, POINT{1200, 700}));

// Every table entry must be a detector position, and there must be 22 entries.
TEST(LayoutTable, CoversExactlyTheDetectorPositions)
{
    int count = 0;
    for (const RegionOffset& offset : RegionOffsets()) {
        EXPECT_TRUE(HasDetector(offset.position)) << offset.position;
        ++count;
    }
    EXPECT_EQ(count, 22);
}

// Moving the anchor by (+1, -1) must shift every detector rectangle by exactly that amount, so the
// layout is pure offsets with no scaling or rounding.
TEST(LayoutTable, AGameAreaMovedByAPixelMovesEveryRegionByAPixel)
{
    RECT a[kStatusLength];
    RECT b[kStatusLength];
    RECT hoverA{};
    RECT hoverB{};
    LayOutRegions(300, 250, a, hoverA);
    LayOutRegions(301, 249, b, hoverB);
    for (int p = 0; p < kStatusLength; ++p) {
        if (!HasDetector(p)) {
            continue;
        }
        EXPECT_EQ(b[p].left - a[p].left, 1) << p;
        EXPECT_EQ(b[p].right - a[p].right, 1) << p;
        EXPECT_EQ(b[p].top - a[p].top, -1) << p;
        EXPECT_EQ(b[p].bottom - a[p].bottom, -1) << p;
    }
}

// Square i sits in column i % 15 and row i / 15. Columns step 29 pixels, with 25 extra after every
// five columns. Rows step 25 pixels. For i = 74, column 14 and row 4 give x = ax - 422 + 14 * 29 +
// 50 and y = ay + 98 + 100. The read box spans 24 by 17 pixels around the centre. Squares 32, 37
// and 42 are row 2, columns 2, 7 and 12.
TEST(SquareGeometry, ColumnsHaveAGapBetweenTheCards)
{
    const int ax = 500;
    const int ay = 200;
    EXPECT_EQ(SquareCentre(ax, ay, 0).x, ax - 422);
    EXPECT_EQ(SquareCentre(ax, ay, 0).y, ay + 98);
    EXPECT_EQ(SquareCentre(ax, ay, 4).x, ax - 422 + 4 * 29);
    EXPECT_EQ(SquareCentre(ax, ay, 5).x, ax - 422 + 5 * 29 + 25);
    EXPECT_EQ(SquareCentre(ax, ay, 10).x, ax - 422 + 10 * 29 + 50);
    EXPECT_EQ(SquareCentre(ax, ay, 74).x, ax - 422 + 14 * 29 + 50);
    EXPECT_EQ(SquareCentre(ax, ay, 74).y, ay + 98 + 4 * 25);
    const RECT box = SquareReadBox(ax, ay, 16);
    const POINT c = SquareCentre(ax, ay, 16);
    EXPECT_TRUE(SameRect(box, RECT{c.x - 12, c.y - 8, c.x + 11, c.y + 8}));
    EXPECT_EQ(Width(box), 24);
    EXPECT_EQ(Height(box), 17);
    for (int i = 0; i < 75; ++i) {
        EXPECT_EQ(IsCentreSquare(i), i == 32 || i == 37 || i == 42) << i;
    }
}

// Board numbers run 15 per row from number 1 at (ax - 313, ay - 128), stepping 20 pixels across
// and 18 down. Number 38 is row 2, column 7. Its probe box ends at the probe point itself.
TEST(BoardGeometry, NumberOneToSeventyFiveRowByRow)
{
    EXPECT_EQ(BoardProbePoint(500, 200, 1).x, 500 - 313);
    EXPECT_EQ(BoardProbePoint(500, 200, 1).y, 200 - 128);
    EXPECT_EQ(BoardProbePoint(500, 200, 15).x, 500 - 313 + 14 * 20);
    EXPECT_EQ(BoardProbePoint(500, 200, 16).x, 500 - 313);
    EXPECT_EQ(BoardProbePoint(500, 200, 16).y, 200 - 128 + 18);
    EXPECT_EQ(BoardProbePoint(500, 200, 75).y, 200 - 128 + 4 * 18);
    const RECT probe = BoardProbeBox(500, 200, 38);
    const POINT p = BoardProbePoint(500, 200, 38);
    EXPECT_TRUE(SameRect(probe, RECT{p.x - 4, p.y - 4, p.x, p.y}));
}

// IsReady needs a window and both anchor coordinates non-zero. A zero in either coordinate fails,
// while negative values such as (-3, 7) pass. Whenever the screen is not ready, IsGameForeground
// must be false.
TEST(GameScreenState, ReadyOnlyWithAWindowAndBothAnchorCoordinates)
{
    synth::HiddenWindow window;
    GameScreen screen;
    EXPECT_FALSE(screen.HasWindow());
    EXPECT_FALSE(screen.IsReady());
    EXPECT_FALSE(screen.IsGameForeground());

    struct Case {
        bool window;
        int ax, ay;
        bool ready;
    };
    const Case cases[] = {
        {true, 0, 0, false},   {true, 500, 0, false}, {true, 0, 200, false},
        {false, 500, 200, false}, {true, 500, 200, true}, {true, -3, 7, true},
    };
    for (const Case& c : cases) {
        // One screen is reused across the cases, so each case sets all three fields.
        screen.gameWindow = c.window ? window.hwnd() : nullptr;
        screen.anchorX = c.ax;
        screen.anchorY = c.ay;
        EXPECT_EQ(screen.HasWindow(), c.window);
        EXPECT_EQ(screen.IsReady(), c.ready) << c.window << " " << c.ax << " " << c.ay;
        if (!c.ready) {
            EXPECT_FALSE(screen.IsGameForeground());
        }
    }
}

// Destroying a GameScreen must delete the bitmap held in g_gameWindowShot and null the global.
// GetObjectType returning 0 shows the handle no longer names a GDI object.
TEST(GameScreenLife, DestructionDeletesTheGameWindowScreenshot)
{
    HDC dc = GetDC(nullptr);
    HBITMAP shot = CreateCompatibleBitmap(dc, 10, 10);
    ReleaseDC(nullptr, dc);
    ASSERT_NE(shot, nullptr);
    g_gameWindowShot = shot;
    {
        GameScreen screen;
    }
    EXPECT_EQ(g_gameWindowShot, nullptr);
    EXPECT_EQ(GetObjectType(shot), 0u) << "the screenshot bitmap still exists";
}

// The call replaces any earlier content, and a second call does not append.
TEST(BlankStatus, HundredDots)
{
    g_blankStatusString = "stale";
    InitBlankStatusString();
    EXPECT_EQ(g_blankStatusString, std::string(100, '.'));
    InitBlankStatusString();
    EXPECT_EQ(g_blankStatusString.size(), 100u);
}

// g_cardBingo holds three shared flags, and each flag set to 1 adds one to the count. The reset at
// the start clears whatever earlier tests left in these globals.
TEST(CardBingos, CountAndReset)
{
    GameScreen::ResetCardBingos();
    EXPECT_EQ(GameScreen::CountCardBingos(), 0);
    g_cardBingo[2] = 1;
    EXPECT_EQ(GameScreen::CountCardBingos(), 1);
    g_cardBingo[0] = 1;
    g_cardBingo[1] = 1;
    EXPECT_EQ(GameScreen::CountCardBingos(), 3);
    GameScreen::ResetCardBingos();
    EXPECT_EQ(GameScreen::CountCardBingos(), 0);
    EXPECT_EQ(g_cardBingo[0] | g_cardBingo[1] | g_cardBingo[2], 0);
}

} // namespace
