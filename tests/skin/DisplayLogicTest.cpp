// The arithmetic of the status and hint display.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "skin/DisplayLogic.h"

namespace {

// Indices outside 0 to length - 1 are skipped, so short statuses can be built from the same
// position lists: StatusWith({96}, 97) marks its last character, and StatusWith({96}, 90) marks
// none.
std::string StatusWith(std::initializer_list<int> shown, size_t length = 100) {
    std::string status(length, '.');
    for (int i : shown) {
        if (i >= 0 && static_cast<size_t>(i) < length) status[static_cast<size_t>(i)] = 'X';
    }
    return status;
}

bool Same(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

// The expected grid points lie 16 pixels apart from (16, 8), 15 to a row: position 74 is row 4,
// column 14, so it is at (16 + 14 * 16, 8 + 4 * 16) = (240, 72). Positions from 75 on have fixed
// places instead.
TEST(DisplayLayoutTest, PositionsOfTheStatusString) {
    const DisplayLayout layout = MakeDisplayLayout();
    struct Case {
        int position;
        POINT at;
    };
    const Case cases[] = {
        {0, {16, 8}},   {1, {32, 8}},   {14, {240, 8}}, {15, {16, 24}}, {17, {48, 24}}, {74, {240, 72}},
        {75, {60, 60}}, {76, {60, 80}}, {81, {60, 80}}, {82, {60, 60}}, {83, {63, 60}}, {84, {58, 60}},
        {85, {59, 60}}, {86, {62, 60}}, {87, {61, 60}}, {88, {60, 80}}, {98, {60, 80}}, {99, {60, 80}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Same(layout[c.position], c.at))
            << c.position << ": (" << layout[c.position].x << ", " << layout[c.position].y << ")";
    }
    // The hint on one of the play-again and prediction buttons matches that
    // one alone.
    for (int a = 82; a <= 87; ++a)
        for (int b = a + 1; b <= 87; ++b) EXPECT_FALSE(Same(layout[a], layout[b])) << a << " and " << b;
}

TEST(ThumbnailTest, ClickPointLandsOnTheSameSpotOfTheThumbnail) {
    struct Case {
        const char* what;
        RECT snapshot;
        POINT click;
        SIZE thumbnail;
        POINT marker;
    };
    // Right and bottom are inside the snapshot, so it has 585 - 100 + 1 = 486 columns and 227 - 50
    // + 1 = 178 rows.
    const RECT cards{100, 50, 585, 227};  // 486 x 178, inclusive
    // The expected markers fit this: take the offset from the snapshot's corner, scale it by
    // thumbnail size over snapshot size, truncate toward zero, and add (1, 6). 243 * 210 / 486 =
    // 105 and 89 * 160 / 178 = 80 give (106, 86). The bottom-right offsets 485 and 177 give (210,
    // 165). 3 left gives -630 / 486 = -1, so x is 0.
    const Case cases[] = {
        {"top-left corner of the snapshot", cards, {100, 50}, {210, 160}, {1, 6}},
        {"243 right and 89 down of it", cards, {343, 139}, {210, 160}, {106, 86}},
        {"bottom-right corner", cards, {585, 227}, {210, 160}, {210, 165}},
        {"left of the snapshot: truncated toward zero", cards, {97, 50}, {210, 160}, {0, 6}},
        {"no snapshot yet (0, 0, 0, 0): one pixel", {0, 0, 0, 0}, {40, 70}, {1, 1}, {41, 76}},
        {"a snapshot smaller than the thumbnail keeps its size", {10, 10, 109, 59}, {60, 35}, {100, 50}, {51, 31}},
    };
    for (const Case& c : cases) {
        const SIZE size = ThumbnailSize(c.snapshot);
        EXPECT_EQ(size.cx, c.thumbnail.cx) << c.what;
        EXPECT_EQ(size.cy, c.thumbnail.cy) << c.what;
        const POINT got = ClickPointInThumbnail(c.click, c.snapshot);
        EXPECT_TRUE(Same(got, c.marker)) << c.what << ": (" << got.x << ", " << got.y << ")";
    }
}

TEST(HintMarkerTest, MarkerOfEachKindOfCode) {
    const DisplayLayout layout = MakeDisplayLayout();
    const RECT cards{100, 50, 585, 227};
    struct Case {
        int code;
        POINT marker;
    };
    // Codes below 99 take their layout point, so 84, 76, 0 and 98 match the layout test. Code 99
    // takes the click (343, 139) mapped onto the thumbnail of the 486 x 178 cards, which is the
    // same (106, 86) as in the thumbnail test.
    const Case cases[] = {
        {84, {58, 60}},
        {76, {60, 80}},
        {0, {16, 8}},
        {98, {60, 80}},
        {99, {106, 86}},  // the click point, on the thumbnail
        // Codes outside the status string have no place on the display.
        {100, {-1, -1}},
        {-1, {-1, -1}},
        {1000, {-1, -1}},
    };
    for (const Case& c : cases) {
        const POINT got = HintMarkerFor(c.code, layout, POINT{343, 139}, cards);
        EXPECT_TRUE(Same(got, c.marker)) << c.code << ": (" << got.x << ", " << got.y << ")";
    }
}

TEST(DisplayPictureTest, PrecedenceOfThePictures) {
    const DisplayLayout layout = MakeDisplayLayout();
    using Kind = DisplayPicture::Kind;
    struct Case {
        const char* what;
        std::string status;
        POINT marker0;
        DisplayPicture picture;
    };
    // (-1, -1) is the marker point with no hint, the same point HintMarkerFor gives for codes off
    // the display.
    const POINT none{-1, -1};
    // The expected pictures rank choices in this order. First comes the lowest showing pop-up from
    // 76 to 81. Next comes a button from 82 to 87, but only when marker0 is its layout point. Last
    // come the cards, but only when 96 and 98 both show. Other positions, such as 0, 75, 88, 92
    // and 99, choose nothing.
    const Case cases[] = {
        {"blank status", StatusWith({}), none, {}},
        {"a pop-up shows", StatusWith({78}), none, {Kind::Region, 78}},
        {"two pop-ups: the first", StatusWith({77, 79}), none, {Kind::Region, 77}},
        {"a pop-up before the cards", StatusWith({81, 96, 98}), none, {Kind::Region, 81}},
        {"a pop-up before a hinted button", StatusWith({76, 84}), {58, 60}, {Kind::Region, 76}},
        {"the hinted prediction button", StatusWith({84, 96, 98}), {58, 60}, {Kind::Region, 84}},
        {"a prediction button without the hint on it", StatusWith({84, 96, 98}), {63, 60}, {Kind::Cards, -1}},
        {"the hinted button does not show", StatusWith({83}), {58, 60}, {}},
        {"the play-again button hinted", StatusWith({82, 84}), {60, 60}, {Kind::Region, 82}},
        {"cards on the screen", StatusWith({96, 98}), none, {Kind::Cards, -1}},
        {"96 without 98: no thumbnail", StatusWith({96}), none, {}},
        {"98 without 96: no thumbnail", StatusWith({98}), none, {}},
        {"card squares and other positions do not count", StatusWith({0, 75, 88, 92, 99}), none, {}},
        // A short status reads '.' beyond its end.
        {"status of 97 characters", StatusWith({96}, 97), none, {}},
        {"status of 80 characters", StatusWith({77}, 80), none, {Kind::Region, 77}},
        {"status of 5 characters", std::string(5, 'X'), none, {}},
    };
    for (const Case& c : cases) {
        const DisplayPicture got = ChooseDisplayPicture(c.status, c.marker0, layout);
        EXPECT_EQ(got, c.picture) << c.what << ": kind " << static_cast<int>(got.kind) << " position "
                                  << got.position;
    }
}

// Paints after one ShowHint of a new place: which of them show the marker,
// and after which the marker is gone. The state runs as the display keeps
// it: the count and the phase advance with every paint.
std::string BlinkPattern(bool alwaysHint, bool startPhase, int paints) {
    // The loop copies the display's own state. The phase flips and the counter grows on every
    // paint, even after the marker is cleared. Once a step clears the marker, placed stays false.
    bool phase = startPhase;
    int counter = 0;
    bool placed = true;
    std::string pattern;
    for (int paint = 0; paint < paints; ++paint) {
        if (!placed) {
            pattern += '_';
        } else {
            const BlinkStep step = DecideBlink(phase, counter, alwaysHint);
            pattern += step.drawMarkers ? 'M' : '.';
            if (step.clearMarkers) placed = false;
        }
        ++counter;
        phase = !phase;
    }
    return pattern;
}

TEST(BlinkTest, SequenceWithAlwaysHintOnAndOff) {
    struct Case {
        const char* what;
        bool alwaysHint;
        bool startPhase;
        std::string pattern;  // M drawn, . hidden, _ gone
    };
    const Case cases[] = {
        // A new place resets the phase: shown in paints 1, 3, 5, 7, cleared by the 7th.
        {"always hint, new place", true, false, "M.M.M.M___"},
        // The same place again keeps the phase: a hidden paint may come first.
        {"always hint, same place in the hidden phase", true, true, ".M.M.M.___"},
        {"hint on demand: shown once", false, false, "M_________"},
        {"hint on demand, whatever the phase", false, true, "M_________"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlinkPattern(c.alwaysHint, c.startPhase, 10), c.pattern) << c.what;
    }
}

TEST(BackgroundCopyTest, NeverReadsPastTheSkin) {
    struct Case {
        const char* what;
        SIZE display;
        SIZE skin;
        SIZE copy;
    };
    const POINT origin{8, 11};
    // The expected copy is the display size, cut to what the skin holds right of and below the
    // origin and never below zero. So a 227 x 328 skin leaves 227 - 8 = 219 columns and 328 - 11 =
    // 317 rows, and a 5 x 5 skin leaves nothing.
    const Case cases[] = {
        // The template's place at 96 DPI.
        {"212 x 177 display", {212, 177}, {227, 328}, {212, 177}},
        // The highest DPI step moves the display to 220 x 180: the skin has
        // 219 columns from x 8 on.
        {"220 x 180 display", {220, 180}, {227, 328}, {219, 180}},
        {"a display taller than the skin", {100, 400}, {227, 328}, {100, 317}},
        {"no skin", {220, 180}, {0, 0}, {0, 0}},
        {"a skin smaller than the origin", {220, 180}, {5, 5}, {0, 0}},
        {"an empty display", {0, 0}, {227, 328}, {0, 0}},
    };
    for (const Case& c : cases) {
        const SIZE got = BackgroundCopySize(c.display, c.skin, origin);
        EXPECT_EQ(got.cx, c.copy.cx) << c.what;
        EXPECT_EQ(got.cy, c.copy.cy) << c.what;
    }
}
