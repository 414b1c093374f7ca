// The anchor groups a to g and the resize mark, searched on screenshots
// composed in memory from the art resources (g_gameWindowShot).
#include <gtest/gtest.h>

#include <memory>

#include "LocateTestSupport.h"
#include "game/GameAreaLocator.h"
#include "game/GameScreen.h"
#include "screen/PixelSearch.h"

using namespace locatetest;

namespace {

constexpr int kWidth = 900; // the window: right - left, bottom - top
constexpr int kHeight = 700;
const RECT kWhole{0, 0, kWidth, kHeight};

// The fixture holds a hidden owner window whose handle is passed to the window-side searches, a
// GameScreen that frees g_gameWindowShot, and a GameShot loaded from that bitmap. Members are
// destroyed in reverse order, so shot and owner go before screen deletes the bitmap.
class AnchorSearchTest : public ::testing::Test {
protected:
    AnchorSearchTest()
    {
        FakeWindow::Spec spec;
        spec.className = "VxLocateShotOwner";
        spec.show = false;
        owner = std::make_unique<FakeWindow>(spec);
    }
    void SetUp() override
    {
        // Locator globals and the shared colour tolerance are reset before each test, so no state
        // leaks between tests.
        ResetLocateState(screen);
        g_colourTolerance = 0;
    }

    // Composes the screenshot, both as g_gameWindowShot and in memory.
    void Compose(const Painter& painter)
    {
        // UseShot installs the composed bitmap as g_gameWindowShot, and shot then loads its
        // pixels. A failed ASSERT here returns only from Compose, not from the calling test.
        UseShot(ComposeShot(kWidth, kHeight, painter));
        ASSERT_TRUE(shot.Load(g_gameWindowShot));
    }

    AnchorMatch Search(const Painter& painter, RECT area = kWhole)
    {
        Compose(painter);
        // The check after the search shows that the in-memory search leaves the global tolerance
        // unchanged.
        const AnchorMatch match = SearchAnchorGroups(shot, area);
        EXPECT_EQ(g_colourTolerance, 0);
        return match;
    }

    GameScreen screen; // owns g_gameWindowShot
    std::unique_ptr<FakeWindow> owner;
    GameShot shot;
};

// Each template is painted so that its anchor lands at (523, 331). The match must report its
// group, template and that anchor. The hit must be the anchor minus the template's offset, and
// g_anchorHit must equal that hit. For 172, with offset (5, 145), the hit is (518, 186).
TEST_F(AnchorSearchTest, EachTemplateGivesItsGroupAnchorAndFlags)
{
    struct Case {
        WORD id;
        char group;
        bool altArt;
        bool layout2;
        bool boardArt;
    };
    const Case cases[] = {
        {998, 'a', false, false, false}, {997, 'a', false, false, false},
        {996, 'a', false, false, false}, {172, 'b', false, false, true},
        {214, 'c', true, false, true},   {189, 'd', false, false, false},
        {209, 'd', false, false, false}, {230, 'e', true, false, false},
        {167, 'f', false, false, false}, {201, 'f', false, false, false},
        {212, 'g', false, true, false},  {213, 'g', false, true, false},
    };
    const POINT anchor{523, 331};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "template " << c.id);
        // Resetting to (-1, -1) keeps a hit stored by the previous case from satisfying the
        // checks.
        g_anchorHit = POINT{-1, -1};
        const AnchorMatch match = Search([&](HDC dc, int, int) { PaintAnchorArt(dc, c.id, anchor); });
        ASSERT_TRUE(match.found);
        EXPECT_EQ(match.group, c.group);
        EXPECT_EQ(match.templateId, c.id);
        EXPECT_EQ(match.anchor.x, anchor.x);
        EXPECT_EQ(match.anchor.y, anchor.y);
        const POINT offset = AnchorOffsetOf(c.id);
        EXPECT_EQ(match.hit.x, anchor.x - offset.x);
        EXPECT_EQ(match.hit.y, anchor.y - offset.y);
        EXPECT_EQ(g_anchorHit.x, match.hit.x);
        EXPECT_EQ(g_anchorHit.y, match.hit.y);
        EXPECT_EQ(match.altArt, c.altArt);
        EXPECT_EQ(match.resultsLayout2, c.layout2);
        EXPECT_EQ(match.boardArt, c.boardArt);
    }
}

// Groups are tried in letter order, so b wins even though e and f are also painted elsewhere on
// the screenshot.
TEST_F(AnchorSearchTest, EarlierGroupWins)
{
    const AnchorMatch match = Search([](HDC dc, int, int) {
        PaintAnchorArt(dc, kArtOrangeSquare167, POINT{200, 200});    // f
        PaintAnchorArt(dc, kArtFaintCornerAlt230, POINT{600, 500});  // e
        PaintAnchorArt(dc, kArtFrameCorner172, POINT{400, 400});     // b
    });
    ASSERT_TRUE(match.found);
    EXPECT_EQ(match.group, 'b');
    EXPECT_EQ(match.anchor.x, 400);
    EXPECT_EQ(match.anchor.y, 400);
}

// A 998 bar passes its proof on each background and with either text colour and either orange
// placement. It fails when the text or the orange patch is missing. The same result must come from
// the in-memory shot and from the window.
TEST_F(AnchorSearchTest, BarProofOnEveryBackgroundAndBothForms)
{
    struct Case {
        const char* what;
        COLORREF background;
        BarText text;
        BarOrange orange;
        bool found;
    };
    const Case cases[] = {
        {"page", kPage, BarText::Dark, BarOrange::Below, true},
        {"panel", kPanel, BarText::Dark, BarOrange::Below, true},
        {"dialog", kDialog, BarText::Dark, BarOrange::Above, true},
        {"card", kCard, BarText::Black, BarOrange::Below, true},
        {"black text, orange above", kPage, BarText::Black, BarOrange::Above, true},
        {"no orange", kPage, BarText::Dark, BarOrange::None, false},
        {"no text", kDialog, BarText::None, BarOrange::Below, false},
    };
    // Group a has offset (0, 0), so a found anchor equals the hit.
    const POINT hit{300, 260};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AnchorMatch match = Search([&](HDC dc, int w, int h) {
            Fill(dc, RECT{0, 0, w, h}, c.background);
            PaintPlayAgainBar(dc, kArtBarEdge998, hit, c.text, c.orange);
        });
        EXPECT_EQ(match.found, c.found);
        // The proof counted in memory and in the window agree.
        EXPECT_EQ(PlayAgainBarProof(shot, hit), c.found);
        EXPECT_EQ(PlayAgainBarProof(owner->hwnd(), hit), c.found);
        if (c.found) {
            EXPECT_EQ(match.templateId, kArtBarEdge998);
            EXPECT_EQ(match.anchor.x, hit.x);
            EXPECT_EQ(match.anchor.y, hit.y);
        }
        // The hit is stored whether or not the proof holds.
        EXPECT_EQ(g_anchorHit.x, hit.x);
        EXPECT_EQ(g_anchorHit.y, hit.y);
    }
}

// A complete 997 bar is painted below a 998 that lacks its orange patch. The search still fails,
// which shows that a failed proof ends group a without trying its later templates.
TEST_F(AnchorSearchTest, FailedProofSkipsTheRestOfGroupA)
{
    const POINT badHit{200, 150};
    const POINT goodHit{500, 450};
    auto painter = [&](HDC dc, int, int) {
        // 998 without its orange patch, and a complete 997 bar further down.
        PaintPlayAgainBar(dc, kArtBarEdge998, badHit, BarText::Dark, BarOrange::None);
        PaintPlayAgainBar(dc, kArtBarEdge997, goodHit, BarText::Dark, BarOrange::Below);
    };
    AnchorMatch match = Search(painter);
    EXPECT_FALSE(match.found) << "997 was searched after 998 failed its proof";
    EXPECT_EQ(g_anchorHit.x, badHit.x);
    EXPECT_EQ(g_anchorHit.y, badHit.y);

    // The search goes on with group b.
    match = Search([&](HDC dc, int w, int h) {
        painter(dc, w, h);
        PaintAnchorArt(dc, kArtFrameCorner172, POINT{700, 400});
    });
    ASSERT_TRUE(match.found);
    EXPECT_EQ(match.group, 'b');
    EXPECT_EQ(match.anchor.x, 700);
    EXPECT_EQ(match.anchor.y, 400);

    // The 997 bar alone is accepted.
    match = Search([&](HDC dc, int, int) { PaintPlayAgainBar(dc, kArtBarEdge997, goodHit); });
    ASSERT_TRUE(match.found);
    EXPECT_EQ(match.templateId, kArtBarEdge997);
}

// With a 900 x 700 window, the art near (700, 520) lies only in the bottom-right quarter and
// outside both middle strips. The phase 7 box reaches 25 pixels around its point, so it spans
// 665..715 around x 690, which contains 700. Around x 600 it spans 575..625, which misses.
TEST_F(AnchorSearchTest, OnlyTheAreaIsSearched)
{
    const POINT anchor{700, 520}; // bottom-right quarter
    auto painter = [&](HDC dc, int, int) { PaintAnchorArt(dc, kArtCurvedEdges212, anchor); };
    for (int phase = 1; phase <= 6; ++phase) {
        const AnchorMatch match = Search(painter, SearchPhaseArea(phase, kWidth, kHeight, POINT{}));
        EXPECT_EQ(match.found, phase == 4) << "phase " << phase;
    }
    // Phase 7 around the last hit finds it; around another point it does not.
    EXPECT_TRUE(Search(painter, SearchPhaseArea(7, kWidth, kHeight, POINT{690, 530})).found);
    EXPECT_FALSE(Search(painter, SearchPhaseArea(7, kWidth, kHeight, POINT{600, 530})).found);
}

// The 11 x 11 art is painted from (445, 345), so its centre is (450, 350). The expected anchor
// (455, 495) is that centre plus the group d offset (5, 145).
TEST_F(AnchorSearchTest, TemplateAcrossTheMiddleIsFoundInAStrip)
{
    // An 11 x 11 corner straddling both middle lines: in no quarter, but in
    // the strips of phases 5 and 6.
    const POINT hit{kWidth / 2, kHeight / 2};
    auto painter = [&](HDC dc, int, int) {
        PaintArt(dc, kArtFaintCorner189, hit.x - 5, hit.y - 5);
    };
    for (int phase = 1; phase <= 6; ++phase) {
        const AnchorMatch match = Search(painter, SearchPhaseArea(phase, kWidth, kHeight, POINT{}));
        EXPECT_EQ(match.found, phase >= 5) << "phase " << phase;
        if (match.found) {
            EXPECT_EQ(match.anchor.x, hit.x + 5);
            EXPECT_EQ(match.anchor.y, hit.y + 145);
        }
    }
}

// Load(nullptr) fails and leaves the shot empty. Each search on an empty shot then finds nothing,
// counts zero, and leaves the tolerance untouched.
TEST_F(AnchorSearchTest, NothingDrawnNothingFound)
{
    EXPECT_FALSE(Search([](HDC, int, int) {}).found);
    // No screenshot finds nothing either.
    GameShot empty;
    EXPECT_FALSE(empty.Load(nullptr));
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(SearchAnchorGroups(empty, kWhole).found);
    POINT hit{};
    EXPECT_FALSE(FindResizeMark(empty, kWidth, hit));
    EXPECT_EQ(empty.CountColour(kBlack, RECT{0, 0, 10, 10}, 0), 0);
    EXPECT_EQ(g_colourTolerance, 0);
}

// For a 900-wide window, the strip is columns 845..900 and rows 70..375. Art at kWidth - 55 is
// still found, while art at kWidth - 60, or with top 60 or 360, is not. The 70 and 100 damage
// counts lie on either side of the allowed number.
TEST_F(AnchorSearchTest, ResizeMarkInTheRightHandStrip)
{
    auto markAt = [](int left, int top, int damaged) {
        return [=](HDC dc, int, int) {
            PaintArt(dc, kArtResizeMark, left, top);
            // Damage some pixels: the percent search allows up to 79 of 529.
            for (int i = 0; i < damaged; ++i) {
                // Damage falls on rows 0, 3, 6 and so on of the mark, 23 pixels per row.
                SetPixel(dc, left + i % 23, top + (i / 23) * 3, RGB(250, 0, 250));
            }
        };
    };
    struct Case {
        const char* what;
        int left;
        int top;
        int damaged;
        bool found;
    };
    const Case cases[] = {
        {"inside", kWidth - 40, 150, 0, true},
        {"touching the strip's edges", kWidth - 55, 70, 0, true},
        {"70 pixels damaged", kWidth - 40, 150, 70, true},
        {"100 pixels damaged", kWidth - 40, 150, 100, false},
        {"left of the strip", kWidth - 60, 150, 0, false},
        {"above the strip", kWidth - 40, 60, 0, false},
        {"below the strip", kWidth - 40, 360, 0, false},
    };
    for (const Case& c : cases) {
        Compose(markAt(c.left, c.top, c.damaged));
        POINT hit{};
        // Tolerance is zeroed before each call, so the check after it shows FindResizeMark
        // restores the global.
        g_colourTolerance = 0;
        EXPECT_EQ(FindResizeMark(shot, kWidth, hit), c.found) << c.what;
        EXPECT_EQ(g_colourTolerance, 0);
        if (c.found) {
            // The hit lies 11 pixels in from the mark's top-left corner in both directions.
            EXPECT_EQ(hit.x, c.left + 11) << c.what;
            EXPECT_EQ(hit.y, c.top + 11) << c.what;
        }
    }
}

// The window functions take their tolerance from the global g_colourTolerance, while the GameShot
// methods take it as an argument. So the global is set just before each window call and zeroed
// right after.
TEST_F(AnchorSearchTest, SameResultsAsTheWindowSearchesOfThePixelLayer)
{
    // The in-memory searches against FindResourceBitmapInWindow(Percent) and
    // CountColourInWindowRect on the same screenshot, near and beyond its edges.
    Compose([](HDC dc, int w, int h) {
        Fill(dc, RECT{0, 0, w / 2, h}, kDialog);
        PaintAnchorArt(dc, kArtFaintCorner189, POINT{6, 150});         // corner at (1, 0)
        PaintAnchorArt(dc, kArtBlueRing201, POINT{kWidth - 8, 300});     // cut at the right
        PaintAnchorArt(dc, kArtCurvedEdges212, POINT{450, kHeight - 3}); // cut at the bottom
        PaintPlayAgainBar(dc, kArtBarEdge997, POINT{300, 200});
        PaintArt(dc, kArtResizeMark, kWidth - 30, 100);
        Fill(dc, RECT{600, 600, 640, 640}, kBlack);
    });
    // The areas include the whole window, a corner, areas partly off each edge, one wholly right
    // of the window, one around the bar, one around the black square, and one whose left exceeds
    // its right.
    const RECT areas[] = {
        kWhole,
        {0, 0, 20, 20},
        {-30, -30, 20, 20},
        {kWidth - 20, 280, kWidth + 40, 320},
        {430, kHeight - 20, 470, kHeight + 30},
        {kWidth + 5, 0, kWidth + 50, 50},
        {250, 150, 500, 260},
        {590, 590, 700, 720},
        {10, 10, 5, 40},
    };
    const struct {
        WORD id;
        int tolerance;
    } templates[] = {{kArtFaintCorner189, 10}, {kArtBlueRing201, 10}, {kArtCurvedEdges212, 25},
                     {kArtBarEdge997, 35},     {kArtBarEdge998, 35},  {kArtResizeMark, 25}};
    for (const RECT& area : areas) {
        for (const auto& t : templates) {
            SCOPED_TRACE(testing::Message() << "template " << t.id << " in (" << area.left
                                            << ", " << area.top << ", " << area.right << ", "
                                            << area.bottom << ")");
            POINT windowHit{-1, -1};
            POINT memoryHit{-1, -1};
            g_colourTolerance = t.tolerance;
            // The window searches read the owner window showing the same composed screenshot that
            // shot holds.
            const bool windowFound =
                FindResourceBitmapInWindow(owner->hwnd(), t.id, windowHit, area, false, false);
            g_colourTolerance = 0;
            const bool memoryFound = shot.Find(ArtTemplate(t.id), area, t.tolerance, memoryHit);
            // The found flags must agree, and when both find a match the hit points must agree
            // too.
            EXPECT_EQ(memoryFound, windowFound);
            if (windowFound && memoryFound) {
                EXPECT_EQ(memoryHit.x, windowHit.x);
                EXPECT_EQ(memoryHit.y, windowHit.y);
            }
            g_colourTolerance = t.tolerance;
            // The percent variants are compared with the same 15 and the same tolerance on both
            // sides.
            const bool windowPercent = FindResourceBitmapInWindowPercent(
                owner->hwnd(), t.id, windowHit, area, false, false, 15);
            g_colourTolerance = 0;
            const bool memoryPercent =
                shot.FindPercent(ArtTemplate(t.id), area, 15, t.tolerance, memoryHit);
            EXPECT_EQ(memoryPercent, windowPercent);
            if (windowPercent && memoryPercent) {
                EXPECT_EQ(memoryHit.x, windowHit.x);
                EXPECT_EQ(memoryHit.y, windowHit.y);
            }
        }
        // Colour counts must agree for each colour and tolerance, including over areas that reach
        // outside the window.
        for (const COLORREF colour : {kBlack, kText, kOrange, kDialog, kPage}) {
            for (const int tolerance : {0, 5, 35}) {
                EXPECT_EQ(shot.CountColour(colour, area, tolerance),
                          CountColourInWindowRect(owner->hwnd(), colour, area, tolerance))
                    << std::hex << colour << std::dec << " within " << tolerance;
            }
        }
    }
}

} // namespace
