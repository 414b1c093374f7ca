// The status and hint display on the skinned test dialog: its background,
// the picture of each situation, the cards thumbnail with the marker on the
// hinted square, the marker glyph's whole place, and the blinking (which an
// empty status leaves alone), read back from the window.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Engine.h"
#include "game/GameScreen.h"
#include "resources/AppIds.h"
#include "settings/Settings.h"
#include "tests/skin/SkinPixels.h"
#include "tests/skin/SkinTestDialog.h"
#include "tests/support/Bitmap24.h"

using vxtest::ClientPixels;
using vxtest::Hex;
using vxtest::kDisplayRect;
using vxtest::Mismatches;
using vxtest::Pixels;
using vxtest::PumpDialog;

namespace {

constexpr COLORREF kMarkerCentre = RGB(255, 196, 0);  // the glyph's centre dot
constexpr COLORREF kRed = RGB(200, 30, 30);
constexpr COLORREF kBlue = RGB(30, 30, 200);
constexpr COLORREF kCards = RGB(120, 180, 120);
constexpr COLORREF kSquare = RGB(20, 60, 20);

std::string StatusWith(std::initializer_list<int> shown) {
    std::string status(100, '.');
    for (int i : shown) status[static_cast<size_t>(i)] = 'X';
    return status;
}

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedAlwaysHint = AlwaysHint;
        ResetPictures();
        g_blinkPhase = false;
        g_blinkCounter = 0;
        for (POINT& marker : g_lastMarkers) marker = POINT{0, 0};
        ASSERT_TRUE(dialog.Open());
        PumpDialog(dialog, 50);
    }
    void TearDown() override {
        dialog.Destroy();
        PumpDialog(nullptr, 20);
        ResetPictures();
        AlwaysHint = savedAlwaysHint;
    }
    static void ResetPictures() {
        for (CTransBmp& picture : g_regionBitmaps) picture.Reset();
        g_cardsSnapshot.Reset();
        g_cardsSnapshotRect = RECT{};
        g_clickPoint.store(-1, -1);
    }

    // One paint of the display, now.
    void PaintDisplay() {
        dialog.display.Invalidate(false);
        dialog.display.Update();
    }
    // The display as the dialog shows it, in display coordinates.
    Pixels Display() {
        Pixels shown = ClientPixels(dialog, kDisplayRect);
        OffsetRect(&shown.rect, -kDisplayRect.left, -kDisplayRect.top);
        return shown;
    }
    // The marker's centre dot at the marker point (the glyph's centre pixel
    // is one up and left of it).
    bool MarkerAt(POINT marker) {
        return ClientPixels(dialog, RECT{kDisplayRect.left + marker.x - 1, kDisplayRect.top + marker.y - 1,
                                         kDisplayRect.left + marker.x, kDisplayRect.top + marker.y})
                   .values[0] == kMarkerCentre;
    }

    // The display where it shows the skin (its 220th column lies beyond the
    // client area).
    Pixels VisibleDisplay() { return ClientPixels(dialog, kVisibleDisplay); }
    Pixels SkinBehindTheDisplay() { return vxtest::BitmapPixels(dialog.SkinBitmap(), kVisibleDisplay); }

    vxtest::SkinTestDialog dialog;
    bool savedAlwaysHint = true;
    static constexpr RECT kVisibleDisplay{kDisplayRect.left, kDisplayRect.top, 227, kDisplayRect.bottom};
};

// The smallest rectangle (right and bottom outside) around the pixels where
// two pictures of the same place differ; empty when they do not.
RECT DifferingBox(const Pixels& a, const Pixels& b) {
    RECT box{a.rect.right, a.rect.bottom, a.rect.left, a.rect.top};
    for (int y = a.rect.top; y < a.rect.bottom; ++y)
        for (int x = a.rect.left; x < a.rect.right; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box.left < box.right ? box : RECT{};
}

} // namespace

TEST_F(DisplayTest, EmptyStatusShowsTheSkinBehindTheDisplay) {
    dialog.display.SetStatus("");
    PaintDisplay();
    EXPECT_EQ(Mismatches(VisibleDisplay(), SkinBehindTheDisplay()), 0);
}

TEST_F(DisplayTest, AnEmptyStatusLeavesTheMarkersTheCountAndThePhaseAsTheyWere) {
    struct Case {
        const char* what;
        bool alwaysHint;
        int paintsBefore;  // paints with a status after the hint
        bool shownAfter;   // the marker shows in the first paint with a status again
    };
    const Case cases[] = {
        {"always hint, not painted yet", true, 0, true},
        {"always hint, after one paint: the hidden phase comes next", true, 1, false},
        {"always hint, after two paints", true, 2, true},
        {"hint on demand, not painted yet", false, 0, true},
    };
    const POINT at{58, 60};  // layout position 84
    const std::string blank = StatusWith({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlwaysHint = c.alwaysHint;
        dialog.display.SetStatus(blank);
        dialog.display.ShowHint({});
        PaintDisplay();
        dialog.display.ShowHint({84});
        for (int paint = 0; paint < c.paintsBefore; ++paint) PaintDisplay();
        const int counter = g_blinkCounter;
        const bool phase = g_blinkPhase;
        POINT markers[kMarkerCount];
        for (int i = 0; i < kMarkerCount; ++i) markers[i] = dialog.display.Marker(i);

        dialog.display.SetStatus("");
        for (int paint = 1; paint <= 3; ++paint) {
            PaintDisplay();
            EXPECT_EQ(Mismatches(VisibleDisplay(), SkinBehindTheDisplay()), 0) << "paint " << paint;
            EXPECT_EQ(g_blinkCounter, counter) << "paint " << paint;
            EXPECT_EQ(g_blinkPhase, phase) << "paint " << paint;
            for (int i = 0; i < kMarkerCount; ++i) {
                const POINT now = dialog.display.Marker(i);
                EXPECT_TRUE(now.x == markers[i].x && now.y == markers[i].y)
                    << "paint " << paint << ", marker " << i << " (" << now.x << ", " << now.y << ")";
            }
        }

        // With a status again, the blinking goes on where it stood.
        dialog.display.SetStatus(blank);
        PaintDisplay();
        EXPECT_EQ(MarkerAt(at), c.shownAfter);
    }
}

TEST_F(DisplayTest, PictureOfEachSituation) {
    g_regionBitmaps[77].Attach(vxtest::MakeFlat24(30, 12, kRed));
    g_regionBitmaps[79].Attach(vxtest::MakeFlat24(30, 12, kBlue));
    g_regionBitmaps[84].Attach(vxtest::MakeFlat24(24, 10, kBlue));
    g_cardsSnapshot.Attach(vxtest::MakeFlat24(486, 178, kCards));
    g_cardsSnapshotRect = RECT{100, 50, 585, 227};
    struct Case {
        const char* what;
        std::string status;
        std::vector<int> hint;
        COLORREF colour;                  // the picture's colour
        RECT where;                       // all of it in that colour
        int pixels;                       // that many pixels of it in all, -1: not counted
        std::vector<COLORREF> absent;     // pictures that must not show
    };
    const Case cases[] = {
        {"two pop-ups over the cards: the first pop-up", StatusWith({77, 79, 96, 98}), {}, kRed,
         {60, 80, 90, 92}, 30 * 12, {kBlue, kCards}},
        // The marker glyph covers the picture's left part.
        {"the hinted prediction button", StatusWith({84, 96, 98}), {84, 99}, kBlue, {70, 60, 82, 70}, -1,
         {kCards, kRed}},
        {"a prediction button without the hint", StatusWith({84, 96, 98}), {}, kCards, {1, 6, 211, 166},
         210 * 160, {kBlue}},
        {"96 without 98: no thumbnail", StatusWith({96}), {}, kCards, {}, 0, {kRed, kBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlwaysHint = false;
        dialog.display.ShowHint(c.hint);
        dialog.display.SetStatus(c.status);
        PaintDisplay();
        const Pixels shown = Display();
        if (c.pixels >= 0) {
            EXPECT_EQ(vxtest::CountPixels(shown.values, c.colour), c.pixels);
        }
        for (COLORREF other : c.absent) EXPECT_EQ(vxtest::CountPixels(shown.values, other), 0) << Hex(other);
        int wrong = 0;
        for (int y = c.where.top; y < c.where.bottom; ++y)
            for (int x = c.where.left; x < c.where.right; ++x) wrong += shown.At(x, y) != c.colour;
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(DisplayTest, MarkerCentreIsOnTheHintedSquareOfTheThumbnail) {
    // Cards of 486 x 178 at (100, 50) of the game window, white around a
    // dark square whose centre is the click point.
    const RECT snapshot{100, 50, 585, 227};
    const RECT square{300, 120, 322, 142};  // window-relative
    g_cardsSnapshot.Attach(vxtest::Make24(486, 178, [&](int x, int y) {
        const POINT p{x + snapshot.left, y + snapshot.top};
        return PtInRect(&square, p) ? kSquare : kCards;
    }));
    g_cardsSnapshotRect = snapshot;
    g_clickPoint.store(311, 131);
    AlwaysHint = true;
    dialog.display.SetStatus(StatusWith({96, 98}));
    dialog.display.ShowHint({99});
    const POINT marker = dialog.display.Marker(0);
    PaintDisplay();

    ASSERT_TRUE(MarkerAt(marker)) << "marker at (" << marker.x << ", " << marker.y << ")";
    // The square as the thumbnail shows it: its dark pixels surround the dot.
    const Pixels shown = Display();
    RECT dark{1000, 1000, -1, -1};
    for (int y = 6; y < 166; ++y)
        for (int x = 1; x < 211; ++x)
            if (shown.At(x, y) == kSquare) {
                dark.left = std::min<LONG>(dark.left, x);
                dark.top = std::min<LONG>(dark.top, y);
                dark.right = std::max<LONG>(dark.right, x + 1);
                dark.bottom = std::max<LONG>(dark.bottom, y + 1);
            }
    ASSERT_LT(dark.left, dark.right) << "the square does not show on the thumbnail";
    const POINT dot{marker.x - 1, marker.y - 1};
    EXPECT_TRUE(PtInRect(&dark, dot)) << "dot (" << dot.x << ", " << dot.y << "), square (" << dark.left << ", "
                                      << dark.top << ", " << dark.right << ", " << dark.bottom << ")";
    // Around the glyph's ring the thumbnail shows through its white.
    EXPECT_EQ(shown.At(marker.x - 12, marker.y - 12), kCards);
}

TEST_F(DisplayTest, TheMarkerGlyphLandsWholeTwelvePixelsUpAndLeftOfItsPoint) {
    const Pixels glyph = vxtest::ResourcePixels(IDB_MARKER);
    ASSERT_EQ(glyph.Width(), 23);
    ASSERT_EQ(glyph.Height(), 23);
    g_cardsSnapshotRect = RECT{100, 50, 585, 227};  // 486 x 178: a thumbnail of 210 x 160
    g_clickPoint.store(343, 139);                    // 243 right and 89 down of its corner
    struct Case {
        const char* what;
        int code;
        POINT marker;  // the point the glyph's place is counted from
    };
    const Case cases[] = {
        {"a prediction button", 84, {58, 60}},
        {"a card square", 16, {32, 24}},
        {"the click point on the thumbnail", 99, {106, 86}},
        {"the first card square, cut by the display's top edge", 0, {16, 8}},
    };
    AlwaysHint = false;
    dialog.display.SetStatus(StatusWith({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.display.ShowHint({});
        PaintDisplay();
        const Pixels before = Display();
        dialog.display.ShowHint({c.code});
        PaintDisplay();
        const Pixels after = Display();

        // What the display must show: the glyph with its top-left corner at
        // (x - 12, y - 12), its white letting the picture below through.
        Pixels want = before;
        for (int gy = 0; gy < glyph.Height(); ++gy) {
            for (int gx = 0; gx < glyph.Width(); ++gx) {
                const int x = c.marker.x - 12 + gx;
                const int y = c.marker.y - 12 + gy;
                if (glyph.At(gx, gy) == RGB(255, 255, 255) || !want.Holds(x, y)) continue;
                want.values[static_cast<size_t>(y * want.Width() + x)] = glyph.At(gx, gy);
            }
        }
        const RECT wantBox = DifferingBox(before, want);
        const RECT gotBox = DifferingBox(before, after);
        ASSERT_LT(wantBox.left, wantBox.right) << "the glyph would not show";
        EXPECT_TRUE(EqualRect(&gotBox, &wantBox))
            << "the marker covers " << vxtest::Describe(gotBox) << " instead of " << vxtest::Describe(wantBox);
        EXPECT_EQ(Mismatches(after, want), 0);
    }
}

TEST_F(DisplayTest, BlinkingOnRealPaints) {
    struct Case {
        const char* what;
        bool alwaysHint;
        std::string pattern;  // M marker shown, - not shown
    };
    const Case cases[] = {
        {"always hint", true, "M-M-M-M--"},
        {"hint on demand", false, "M--------"},
    };
    const POINT at{58, 60};  // layout position 84
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlwaysHint = c.alwaysHint;
        dialog.display.SetStatus(StatusWith({}));
        dialog.display.ShowHint({});
        PaintDisplay();
        dialog.display.ShowHint({84});
        std::string pattern;
        for (size_t paint = 0; paint < c.pattern.size(); ++paint) {
            dialog.display.Update();
            pattern += MarkerAt(at) ? 'M' : '-';
            dialog.display.Invalidate(false);
        }
        EXPECT_EQ(pattern, c.pattern);
    }
}

TEST_F(DisplayTest, TheSameHintKeepsThePhaseAndANewOneShowsAtOnce) {
    AlwaysHint = true;
    dialog.display.SetStatus(StatusWith({}));
    dialog.display.ShowHint({84});
    PaintDisplay();
    EXPECT_TRUE(MarkerAt(POINT{58, 60}));
    ASSERT_TRUE(g_blinkPhase) << "the next paint hides the marker";

    // The same place again: the count starts over, the rhythm goes on.
    dialog.display.ShowHint({84});
    EXPECT_TRUE(g_blinkPhase);
    EXPECT_EQ(g_blinkCounter, 0);
    PaintDisplay();
    EXPECT_FALSE(MarkerAt(POINT{58, 60}));
    PaintDisplay();
    EXPECT_TRUE(MarkerAt(POINT{58, 60}));

    // A new place shows at once, even in the hidden phase.
    ASSERT_TRUE(g_blinkPhase);
    dialog.display.ShowHint({83});
    EXPECT_FALSE(g_blinkPhase);
    PaintDisplay();
    EXPECT_TRUE(MarkerAt(POINT{63, 60}));
    EXPECT_FALSE(MarkerAt(POINT{58, 60}));
}

TEST_F(DisplayTest, ShortStatusesAndStrangeCodesAreHarmless) {
    AlwaysHint = true;
    g_regionBitmaps[77].Attach(vxtest::MakeFlat24(30, 12, kRed));
    for (const std::string& status : {std::string("X"), std::string(99, 'X'), std::string(77, '.') + "X"}) {
        dialog.display.SetStatus(status);
        PaintDisplay();
    }
    EXPECT_EQ(vxtest::CountPixels(Display().values, kRed), 30 * 12) << "a status of 78 characters shows 77";
    for (int code : {-5, 100, 5000}) {
        dialog.display.ShowHint({code});
        EXPECT_EQ(dialog.display.Marker(0).x, -1) << code;
        PaintDisplay();
    }
}
