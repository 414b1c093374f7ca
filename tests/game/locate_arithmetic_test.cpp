// The plain parts of finding the game: search phases and their areas, the
// page-view resize arithmetic, the anchor group table and the candidate filter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameAreaLocator.h"
#include "game/GameWindowFinder.h"
#include "resources/ArtIds.h"

namespace {

// Compares all four edges exactly.
bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Formats a rectangle for failure messages.
std::string Show(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

TEST(SearchPhase, SweepsOneToSixAndStaysAtSevenWhileFound)
{
    // From the start value 0 the sweep runs 1..6 and wraps.
    int phase = 0;
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        phase = NextSearchPhase(phase, false);
        seen.push_back(phase);
    }
    // Traced from 0, the sweep gives 1, 2, 3, 4, 5, 6, then wraps to 1, 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
    // A find in any sweep phase moves to phase 7, and further finds keep it there.
    EXPECT_EQ(NextSearchPhase(3, true), 7);
    EXPECT_EQ(NextSearchPhase(7, true), 7);
    // A failure in phase 7 restarts at phase 1.
    EXPECT_EQ(NextSearchPhase(7, false), 1);
    // A broken value does not leave the range.
    EXPECT_EQ(NextSearchPhase(-5, false), 1);
}

TEST(SearchPhase, AreasOfAWindow)
{
    // A window 869 x 739 (right - left, bottom - top): halves 434 and 369.
    const int w = 869;
    const int h = 739;
    const POINT hit{500, 55};
    struct Case {
        int phase;
        RECT area;
    };
    // Quarters meet on the middle line: 434 is the right edge of phase 1 and the left edge of
    // phase 2. The strips reach 30 on each side of the middle, 404..464 and 339..399. Phase 7
    // reaches 25 on each side of the hit, so 500 and 55 give 475..525 and 30..80.
    const Case cases[] = {
        {1, {0, 0, 434, 369}},
        {2, {434, 0, 869, 369}},
        {3, {0, 369, 434, 739}},
        {4, {434, 369, 869, 739}},
        {5, {404, 0, 464, 739}},
        {6, {0, 339, 869, 399}},
        {7, {475, 30, 525, 80}},
    };
    for (const Case& c : cases) {
        const RECT area = SearchPhaseArea(c.phase, w, h, hit);
        EXPECT_TRUE(SameRect(area, c.area)) << "phase " << c.phase << ": " << Show(area);
    }
    // Strips of 61 columns and rows; phase 7 a 51 x 51 box.
    EXPECT_EQ(SearchPhaseArea(5, w, h, hit).right - SearchPhaseArea(5, w, h, hit).left + 1, 61);
    EXPECT_EQ(SearchPhaseArea(6, w, h, hit).bottom - SearchPhaseArea(6, w, h, hit).top + 1, 61);
}

TEST(SearchPhase, QuartersAndStripsCoverTheWholeWindow)
{
    // Every pixel of the screenshot ((w + 1) x (h + 1)) lies in some quarter, and
    // an 11 x 11 template straddling the middle lines lies wholly in a strip.
    const int w = 901;
    const int h = 677;
    // The sampling steps 7 pixels with inclusive bounds up to w and h. For w = 901 the vertical
    // strip centres on 450, and for h = 677 the horizontal strip centres on 338.
    for (int y = 0; y <= h; y += 7) {
        for (int x = 0; x <= w; x += 7) {
            bool inside = false;
            for (int phase = 1; phase <= 4 && !inside; ++phase) {
                const RECT a = SearchPhaseArea(phase, w, h, POINT{});
                inside = x >= a.left && x <= a.right && y >= a.top && y <= a.bottom;
            }
            ASSERT_TRUE(inside) << x << "," << y;
        }
    }
    const RECT vertical = SearchPhaseArea(5, w, h, POINT{});
    EXPECT_LE(vertical.left, w / 2 - 10);
    EXPECT_GE(vertical.right, w / 2 + 10);
    const RECT horizontal = SearchPhaseArea(6, w, h, POINT{});
    EXPECT_LE(horizontal.top, h / 2 - 10);
    EXPECT_GE(horizontal.bottom, h / 2 + 10);
}

TEST(SearchPhase, ResizeMarkStrip)
{
    // For width 864 the strip is the last 56 columns, 809..864, and rows 70..375.
    const RECT strip = ResizeMarkArea(864);
    EXPECT_TRUE(SameRect(strip, RECT{809, 70, 864, 375})) << Show(strip);
    EXPECT_EQ(strip.right - strip.left + 1, 56);
}

TEST(PageViewResize, ConvergesInTwoSteps)
{
    struct Case {
        const char* what;
        SIZE window;
        SIZE view;
        int target;
        bool resize;
        SIZE result;
    };
    // Height is set so the view reaches the target: 689 + (600 - 550) = 739. The cases aim the
    // view at 848 wide. When the height also changes, the width overshoots that by 5: 816 + (848 -
    // 800) + 5 = 869. The next call, with the height right, trims those 5 to give 864.
    const Case cases[] = {
        {"height and width, 5 wider", {816, 689}, {800, 550}, 600, true, {869, 739}},
        {"then the width alone", {869, 739}, {853, 600}, 600, true, {864, 739}},
        {"goal reached", {864, 739}, {848, 600}, 600, false, {0, 0}},
        {"too high a view", {900, 900}, {848, 760}, 600, true, {905, 740}},
        {"right height, narrow", {700, 739}, {684, 600}, 600, true, {864, 739}},
        {"CoreWindow target", {880, 700}, {864, 640}, 600, true, {869, 660}},
        {"CoreWindow other target", {880, 700}, {848, 640}, 640, false, {0, 0}},
    };
    for (const Case& c : cases) {
        const RECT window{100, 50, 100 + c.window.cx, 50 + c.window.cy};
        const RECT view{108, 140, 108 + c.view.cx, 140 + c.view.cy};
        SIZE size{-1, -1};
        const bool resize = PageViewResizeSize(window, view, c.target, size);
        EXPECT_EQ(resize, c.resize) << c.what;
        // Sizes are compared only when both the expectation and the call ask for a resize.
        if (c.resize && resize) {
            EXPECT_EQ(size.cx, c.result.cx) << c.what;
            EXPECT_EQ(size.cy, c.result.cy) << c.what;
        }
    }
}

TEST(PageViewResize, NoSizeAtAllIsNoResize)
{
    // A view reported larger than its window would ask for a non-positive size.
    SIZE size{};
    // The height here works out as 100 + 600 - 900 = -200.
    EXPECT_FALSE(PageViewResizeSize(RECT{0, 0, 100, 100}, RECT{0, 0, 1200, 900}, 600, size));
}

TEST(PageViewResize, CoreWindowTargetHeight)
{
    // Mark centre 80 pixels below the view's top (window-relative 80 + 91).
    EXPECT_EQ(CoreViewTargetHeight(171, 40, 131), 600);
    // Raising the first argument by 29 raises the target height by 29.
    EXPECT_EQ(CoreViewTargetHeight(200, 40, 131), 629);
}

TEST(AnchorGroupTable, OrderTemplatesToleranceOffsetsAndFlags)
{
    const std::vector<AnchorGroup>& groups = AnchorGroups();
    ASSERT_EQ(groups.size(), 7u);
    struct Row {
        char letter;
        std::vector<WORD> ids;
        int tolerance;
        bool proof;
        POINT offset;
        bool altArt;
        bool layout2;
        bool boardArt;
    };
    // Offsets are added to a match's hit to give the anchor. Groups b to e use (5, 145), and a, f
    // and g use (0, 0). Only group a has the bar proof. The templates in each row are listed in
    // the order they are tried.
    const Row rows[] = {
        {'a', {998, 997, 996}, 35, true, {0, 0}, false, false, false},
        {'b', {172}, 30, false, {5, 145}, false, false, true},
        {'c', {214}, 30, false, {5, 145}, true, false, true},
        {'d', {189, 209}, 10, false, {5, 145}, false, false, false},
        {'e', {230}, 10, false, {5, 145}, true, false, false},
        {'f', {167, 201}, 10, false, {0, 0}, false, false, false},
        {'g', {212, 213}, 25, false, {0, 0}, false, true, false},
    };
    for (size_t i = 0; i < groups.size(); ++i) {
        const AnchorGroup& g = groups[i];
        const Row& r = rows[i];
        EXPECT_EQ(g.letter, r.letter);
        EXPECT_EQ(g.templates, r.ids) << r.letter;
        EXPECT_EQ(g.tolerance, r.tolerance) << r.letter;
        EXPECT_EQ(g.barProof, r.proof) << r.letter;
        EXPECT_EQ(g.offset.x, r.offset.x) << r.letter;
        EXPECT_EQ(g.offset.y, r.offset.y) << r.letter;
        EXPECT_EQ(g.altArt, r.altArt) << r.letter;
        EXPECT_EQ(g.resultsLayout2, r.layout2) << r.letter;
        EXPECT_EQ(g.boardArt, r.boardArt) << r.letter;
    }
}

TEST(IgnoreList, FortyFragmentsMatchedAsSubstrings)
{
    EXPECT_EQ(IgnoredWindowClassFragments().size(), 40u);
    EXPECT_EQ(IgnoredWindowClassFragments().front(), "ThumbnailClass");
    EXPECT_EQ(IgnoredWindowClassFragments().back(), "Qt5QWindow");
    // The class match is a case-sensitive substring test. Qt5QWindowIcon is ignored, but
    // qt5qwindow is not. The empty string and null are not ignored either.
    for (const char* name : {"Shell_TrayWnd", "MyButtonHost", "#32770", "libBRDlg",
                             "Windows.UI.Core.CoreWindow", "HwndWrapper[App;;1]",
                             "WindowsForms10.Window.8.app", "tooltips_class32", "Qt5QWindowIcon"}) {
        EXPECT_TRUE(IsIgnoredWindowClass(name)) << name;
    }
    for (const char* name : {"Chrome_WidgetWin_1", "MozillaWindowClass", "IEFrame",
                             "ApplicationFrameWindow", "button", "qt5qwindow", ""}) {
        EXPECT_FALSE(IsIgnoredWindowClass(name)) << name;
    }
    EXPECT_FALSE(IsIgnoredWindowClass(nullptr));
}

TEST(CandidateFilter, EachTestOnItsOwn)
{
    CandidateWindowInfo base;
    base.visible = true;
    base.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    base.title = "Bingo - Google Chrome";
    base.className = "Chrome_WidgetWin_1";
    base.rect = RECT{10, 20, 10 + 451, 20 + 401};
    EXPECT_TRUE(PassesCandidateFilter(base));

    struct Case {
        const char* what;
        std::function<void(CandidateWindowInfo&)> change;
        bool passes;
    };
    // The size limits are exclusive: 451 x 401 passes, while 450 wide or 400 high fails. A
    // rectangle starting at negative coordinates still passes. The store-title test is
    // case-sensitive, so the capitalised title fails and its lower-case form passes.
    const Case cases[] = {
        {"hidden", [](CandidateWindowInfo& i) { i.visible = false; }, false},
        {"minimised", [](CandidateWindowInfo& i) { i.style |= WS_MINIMIZE; }, false},
        {"untitled", [](CandidateWindowInfo& i) { i.title.clear(); }, false},
        {"ignored class", [](CandidateWindowInfo& i) { i.className = "MyButtonHost"; }, false},
        {"store title", [](CandidateWindowInfo& i) { i.title = "Apps - Microsoft Store"; }, false},
        {"store lower case",
         [](CandidateWindowInfo& i) { i.title = "about the microsoft store"; }, true},
        {"450 wide", [](CandidateWindowInfo& i) { i.rect.right = i.rect.left + 450; }, false},
        {"400 high", [](CandidateWindowInfo& i) { i.rect.bottom = i.rect.top + 400; }, false},
        {"large", [](CandidateWindowInfo& i) { i.rect = RECT{-8, -8, 1288, 1000}; }, true},
    };
    for (const Case& c : cases) {
        // Each case copies base and changes one field, so a failure points at a single filter
        // test.
        CandidateWindowInfo info = base;
        c.change(info);
        EXPECT_EQ(PassesCandidateFilter(info), c.passes) << c.what;
    }
}

} // namespace
