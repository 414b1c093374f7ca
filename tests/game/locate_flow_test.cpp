// GameScreen::LocateGameArea on real windows of this process: the phase
// sweep, the zoom reset and resize of browser-like windows, a held button, a
// moved, resized, covered, replaced or vanished game window. The clock and the
// primary button are replaced through the location's seams.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "LocateTestSupport.h"
#include "game/GameAreaLocator.h"
#include "game/GameScreen.h"
#include "screen/PixelSearch.h"

using namespace locatetest;

namespace {

// Fake clock read through g_locateTickCount. The tests move it by hand to control the zoom-reset
// delay.
DWORD g_fakeTick = 0;
// Whether FakeButton reports the primary button as held.
bool g_fakeButtonHeld = false;
DWORD FakeTick()
{
    return g_fakeTick;
}
// Stands in for g_locateMouseButtonDown. The secondary button always reads as up, and the primary
// button reads as down only while g_fakeButtonHeld is set.
bool FakeButton(bool secondary)
{
    return !secondary && g_fakeButtonHeld;
}

RECT At(int left, int top, int width, int height)
{
    return RECT{left, top, left + width, top + height};
}

// Outer size of a window from GetWindowRect: a frame built with At(40, 40, 840, 649) gives 840 x
// 649.
SIZE SizeOf(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// A browser-like window: a 99-pixel tool bar on top, a 40-pixel side bar on
// the right with the resize mark 80 pixels below the view's top, and the page
// view filling the rest.
class FakeBrowser {
public:
    static constexpr int kToolbar = 99;
    static constexpr int kSidebar = 40;

    // The frame is the view size plus both bars, so an 800 x 550 view gives an 840 x 649 frame.
    // WS_CLIPCHILDREN keeps the frame's painting off the view.
    FakeBrowser(const char* frameClass, const char* viewClass, const char* viewText, POINT at,
                SIZE viewSize, Painter content)
    {
        FakeWindow::Spec spec;
        spec.className = frameClass;
        spec.title = "Bingo - Fake Browser";
        spec.outer = At(at.x, at.y, viewSize.cx + kSidebar, viewSize.cy + kToolbar);
        spec.style = WS_POPUP | WS_CLIPCHILDREN;
        // The painter captures this, so a FakeBrowser must not be copied or moved, and a change to
        // showMark shows only after the frame is repainted. The mark is drawn at (w - 32, kToolbar
        // + 69), and the tests expect the hit at (w - 21, kToolbar + 80).
        frame = std::make_unique<FakeWindow>(spec, [this](HDC dc, int w, int h) {
            Fill(dc, RECT{0, 0, w, kToolbar}, RGB(200, 200, 205));
            Fill(dc, RECT{w - kSidebar, kToolbar, w, h}, kPage);
            if (showMark) {
                PaintArt(dc, kArtResizeMark, w - 32, kToolbar + 80 - 11);
            }
        });
        FakeWindow::Spec viewSpec;
        viewSpec.className = viewClass;
        viewSpec.title = viewText;
        viewSpec.outer = At(0, kToolbar, viewSize.cx, viewSize.cy);
        viewSpec.style = WS_VISIBLE;
        viewSpec.parent = frame->hwnd();
        view = std::make_unique<FakeWindow>(viewSpec, std::move(content));
        // Keeps the view filling the frame below the tool bar and left of the side bar, so a frame
        // resized to 888 x 699 gives an 848 x 600 view. The checks guard against size changes that
        // arrive after the view is gone.
        frame->onSize = [this](int w, int h) {
            if (view && view->hwnd() != nullptr) {
                MoveWindow(view->hwnd(), 0, kToolbar, w - kSidebar, h - kToolbar, TRUE);
            }
        };
        // Brought to the front so that the new browser leads the candidate list.
        frame->BringToFront(400);
    }

    HWND hwnd() const { return frame->hwnd(); }
    // Size of the page view, which the locate code can change only by resizing the frame.
    SIZE ViewSize() const { return SizeOf(view->hwnd()); }

    bool showMark = true;
    std::unique_ptr<FakeWindow> frame;
    std::unique_ptr<FakeWindow> view;
};

class LocateFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLocateState(screen);
        // 0xFFFFF000 leaves 4096 ticks before the 32-bit clock wraps, so a delay of 9000 ticks
        // ends past the wrap, at 4904.
        g_fakeTick = 0xFFFFF000u; // close to the wrap of the 32-bit clock
        g_fakeButtonHeld = false;
        // The locate code reads the clock and the button through these pointers, and TearDown
        // restores the values saved when the fixture was built.
        g_locateTickCount = FakeTick;
        g_locateMouseButtonDown = FakeButton;
    }
    void TearDown() override
    {
        g_locateTickCount = savedTick;
        g_locateMouseButtonDown = savedButton;
        ResetLocateState(screen);
    }

    // Calls LocateGameArea until it succeeds; the number of calls, or 0.
    int CallsUntilFound(int limit)
    {
        // In a cold sweep each call runs one phase, so the count returned equals the phase that
        // found the anchor.
        for (int i = 1; i <= limit; ++i) {
            if (screen.LocateGameArea()) {
                return i;
            }
            vxtest::PumpedWait(20);
        }
        return 0;
    }

    // The new game window is brought to the front so that it leads the candidate list.
    static std::unique_ptr<FakeWindow> Game(RECT outer, Painter painter,
                                            const char* cls = "VxLocateGame")
    {
        FakeWindow::Spec spec;
        spec.className = cls;
        spec.outer = outer;
        auto window = std::make_unique<FakeWindow>(spec, std::move(painter));
        window->BringToFront(400);
        return window;
    }

    // Fills the whole client area with background, then paints the art for id at the anchor point.
    // The anchor is relative to the painted window.
    static Painter Scene(WORD id, POINT anchor, COLORREF background = kPage)
    {
        return [=](HDC dc, int w, int h) {
            Fill(dc, RECT{0, 0, w, h}, background);
            PaintAnchorArt(dc, id, anchor);
        };
    }

    GameScreen screen;
    // Default member initialisers run before SetUp swaps in the fakes, so these fields hold the
    // real seams for TearDown.
    TickQuery savedTick = g_locateTickCount;
    MouseButtonQuery savedButton = g_locateMouseButtonDown;
};

TEST_F(LocateFlowTest, ColdSweepFindsEachGroupInItsPhaseWithItsFlags)
{
    // A window 900 x 700: anchors placed so that the art lies in one quarter.
    struct Case {
        WORD id;
        POINT anchor;
        int phase;
        bool altArt;
        bool layout2;
        bool boardArt;
    };
    // Each case expects the anchor on the call numbered phase, with those three flags set.
    const Case cases[] = {
        {998, {150, 120}, 1, false, false, false},
        {172, {620, 300}, 2, false, false, true},
        {214, {200, 560}, 3, true, false, true},
        {230, {700, 650}, 4, true, false, false},
        {189, {300, 500}, 3, false, false, false},
        {201, {640, 500}, 4, false, false, false},
        {213, {451, 600}, 5, false, true, false},
        {167, {100, 351}, 6, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "template " << c.id);
        ResetLocateState(screen);
        // Each case gets a fresh window. The one before it is destroyed at the end of its
        // iteration, so it cannot be found in its place.
        auto game = Game(At(30, 30, 900, 700), Scene(c.id, c.anchor));
        EXPECT_EQ(CallsUntilFound(6), c.phase);
        EXPECT_EQ(g_searchPhase, c.phase);
        EXPECT_EQ(screen.gameWindow, game->hwnd());
        EXPECT_EQ(screen.anchorX, c.anchor.x);
        EXPECT_EQ(screen.anchorY, c.anchor.y);
        EXPECT_TRUE(screen.IsReady());
        EXPECT_TRUE(g_gameAreaFound);
        EXPECT_EQ(g_altArt, c.altArt);
        EXPECT_EQ(g_resultsLayout2, c.layout2);
        EXPECT_EQ(g_anchorByBoardArt, c.boardArt);
        EXPECT_EQ(g_colourTolerance, 0);
        // The regions are laid out from the anchor.
        EXPECT_EQ(screen.regions[82].left, c.anchor.x - 15);
        EXPECT_EQ(screen.regions[82].top, c.anchor.y - 7);
        // Found: the next call re-checks phase 7 only.
        EXPECT_TRUE(screen.LocateGameArea());
        EXPECT_EQ(g_searchPhase, 7);
    }
}

TEST_F(LocateFlowTest, FlagsFollowTheScreenShown)
{
    // kArtCurvedEdges212 at (200, 150) is found on the first call, in phase 1.
    auto game = Game(At(30, 30, 900, 700), Scene(kArtCurvedEdges212, {200, 150}));
    ASSERT_EQ(CallsUntilFound(6), 1);
    EXPECT_TRUE(g_resultsLayout2);
    // The next screen shows another anchor elsewhere: phase 7 fails, flags clear.
    game->Repaint(Scene(kArtFaintCornerAlt230, {600, 560}));
    // A single failed phase-7 check clears the anchor and all the flags at once, before any new
    // sweep starts.
    EXPECT_FALSE(screen.LocateGameArea());
    EXPECT_FALSE(g_resultsLayout2);
    EXPECT_FALSE(g_altArt);
    EXPECT_EQ(screen.anchorX, 0);
    EXPECT_EQ(screen.anchorY, 0);
    EXPECT_FALSE(screen.IsReady());
    // The sweep starts again at phase 1 and finds it in phase 4.
    EXPECT_EQ(CallsUntilFound(6), 4);
    EXPECT_TRUE(g_altArt);
    EXPECT_FALSE(g_resultsLayout2);
}

TEST_F(LocateFlowTest, MovingKeepsTheAnchorResizingRestartsTheSweep)
{
    // This art at this position is found on call 4, in phase 4.
    auto game = Game(At(30, 30, 900, 700), Scene(kArtFrameCorner172, {640, 610}));
    ASSERT_EQ(CallsUntilFound(6), 4);
    // The move leaves the size alone, so the phase-7 check at the same window-relative anchor
    // succeeds.
    SetWindowPos(game->hwnd(), nullptr, 200, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    vxtest::PumpedWait(400);
    EXPECT_TRUE(screen.LocateGameArea());
    EXPECT_EQ(g_searchPhase, 7);
    EXPECT_EQ(screen.anchorX, 640);
    EXPECT_EQ(screen.anchorY, 610);

    // One pixel higher: the sweep starts again at phase 1.
    SetWindowPos(game->hwnd(), nullptr, 0, 0, 900, 701, SWP_NOMOVE | SWP_NOZORDER);
    vxtest::PumpedWait(400);
    EXPECT_FALSE(screen.LocateGameArea());
    EXPECT_EQ(g_searchPhase, 1);
    // g_searchPhase is 1 after the failing call, and three more calls end in phase 4, so the next
    // call after a failure resumes at phase 2.
    EXPECT_EQ(CallsUntilFound(6), 3);
    EXPECT_EQ(g_searchPhase, 4);
}

TEST_F(LocateFlowTest, HeldPrimaryButtonTouchesNothing)
{
    FakeBrowser browser("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", "", {40, 40},
                        {800, 550}, Scene(kArtOrangeSquare167, {300, 200}));
    // The mark is painted by default, so the first call already records it.
    ASSERT_EQ(CallsUntilFound(6), 1);
    ASSERT_TRUE(g_resizeMarkSeen);
    const SIZE before = SizeOf(browser.hwnd());
    // Saved to show that no new screenshot is taken while the button is held.
    const HBITMAP shot = g_gameWindowShot;
    g_resultsLayout2 = true; // whatever the flags hold, they stay
    g_anchorByBoardArt = true;
    g_fakeTick += 10000; // a zoom reset would be due

    // While the primary button is held, each call returns the last result and changes nothing: no
    // new shot, no flag change, no Ctrl+0 and no resize.
    g_fakeButtonHeld = true;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(screen.LocateGameArea());
        vxtest::PumpedWait(100);
    }
    EXPECT_EQ(g_gameWindowShot, shot);
    EXPECT_TRUE(g_resultsLayout2);
    EXPECT_TRUE(g_anchorByBoardArt);
    EXPECT_TRUE(g_newGameWindow);
    EXPECT_TRUE(browser.frame->keysDown.empty());
    EXPECT_EQ(SizeOf(browser.hwnd()).cx, before.cx);
    EXPECT_EQ(SizeOf(browser.hwnd()).cy, before.cy);

    // A held button also returns a "not found" unchanged.
    g_gameAreaFound = false;
    EXPECT_FALSE(screen.LocateGameArea());
    g_fakeButtonHeld = false;
}

TEST_F(LocateFlowTest, ZoomResetOnceAfterThreeSecondsWhileInFront)
{
    FakeBrowser browser("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", "", {40, 40},
                        {848, 600}, Scene(kArtOrangeSquare167, {300, 200}));
    // With no mark painted, no resize runs next to the zoom reset, and the 848 x 600 view needs
    // none anyway.
    browser.showMark = false;
    browser.frame->Repaint(nullptr);
    browser.frame->BringToFront();
    // The first call records this tick as the moment the window was first seen.
    const DWORD seen = g_fakeTick;
    screen.LocateGameArea();
    EXPECT_TRUE(g_newGameWindow);
    EXPECT_EQ(g_gameWindowSeenTick, seen);

    g_fakeTick = seen + 2999; // across the wrap of the clock
    screen.LocateGameArea();
    vxtest::PumpedWait(200);
    // 2999 ticks is one short of the delay, so the reset is still pending.
    // NoKeysForAWindowThatIsNoBrowser shows that 3000 ticks is enough.
    EXPECT_TRUE(g_newGameWindow);
    EXPECT_TRUE(browser.frame->keysDown.empty());

    // Not in front: still pending, however late.
    FakeWindow::Spec other;
    // At 200 x 150 this window is too small to be a candidate, so it takes the front without
    // becoming the game window.
    other.className = "VxLocateSmallTool";
    other.title = "tool";
    other.outer = At(1000, 700, 200, 150);
    FakeWindow tool(other);
    tool.BringToFront();
    // seen + 9000 lies past the wrap of the clock, at 4904.
    g_fakeTick = seen + 9000;
    screen.LocateGameArea();
    EXPECT_EQ(screen.gameWindow, browser.hwnd());
    vxtest::PumpedWait(200);
    EXPECT_TRUE(g_newGameWindow);
    EXPECT_TRUE(browser.frame->keysDown.empty());
    EXPECT_TRUE(tool.keysDown.empty());

    // In front: one Ctrl+0, and never again for this window.
    browser.frame->BringToFront();
    // Back in front, the pending reset is sent as one Ctrl+0 and g_newGameWindow is cleared.
    screen.LocateGameArea();
    vxtest::PumpedWait(300);
    EXPECT_FALSE(g_newGameWindow);
    EXPECT_EQ(browser.frame->keysDown, (std::vector<WPARAM>{VK_CONTROL, '0'}));
    // GetKeyState is negative while a key is down, so a value of zero or more means Ctrl was
    // released after the key press.
    EXPECT_GE(GetKeyState(VK_CONTROL), 0) << "Ctrl was left down";
    for (int i = 0; i < 3; ++i) {
        // The clock keeps moving, but the window is no longer new, so keysDown stays at the two
        // keys.
        g_fakeTick += 5000;
        screen.LocateGameArea();
    }
    vxtest::PumpedWait(200);
    EXPECT_EQ(browser.frame->keysDown.size(), 2u);
}

TEST_F(LocateFlowTest, NoKeysForAWindowThatIsNoBrowser)
{
    // VxLocateGame is not a browser class.
    auto game = Game(At(30, 30, 900, 700), Scene(kArtOrangeSquare167, {300, 200}));
    screen.LocateGameArea();
    EXPECT_TRUE(g_newGameWindow);
    // The delay passes and g_newGameWindow is cleared, but no keys go to a window that is not a
    // browser.
    g_fakeTick += 3000;
    screen.LocateGameArea();
    vxtest::PumpedWait(200);
    EXPECT_FALSE(g_newGameWindow);
    EXPECT_TRUE(game->keysDown.empty());
}

// One browser shape for the parameterised resize test: frame class, view class and view text. name
// becomes the suffix of the test name.
struct BrowserKind {
    const char* name;
    const char* frameClass;
    const char* viewClass;
    const char* viewText;
};

class LocateResizeTest : public LocateFlowTest,
                         public ::testing::WithParamInterface<BrowserKind> {};

TEST_P(LocateResizeTest, PageViewReaches848x600InTwoSteps)
{
    const BrowserKind kind = GetParam();
    FakeBrowser browser(kind.frameClass, kind.viewClass, kind.viewText, {40, 40}, {800, 550},
                        Scene(kArtFrameCornerBright214, {520, 420}));
    // Call 1 sees the mark; each later call corrects the size one step.
    screen.LocateGameArea();
    ASSERT_TRUE(g_resizeMarkSeen);
    // The mark is drawn at x = 840 - 32 = 808 and hit 11 pixels further right, at 819. Its y is 99
    // + 80 = 179.
    EXPECT_EQ(g_resizeMarkHit.x, 800 + 40 - 32 + 11);
    EXPECT_EQ(g_resizeMarkHit.y, FakeBrowser::kToolbar + 80);
    // The first call sees the mark but does not resize yet.
    EXPECT_EQ(SizeOf(browser.hwnd()).cx, 840);

    // The sizes the view goes through (a call right after a resize may not
    // see the mark on the repainted window yet; a later one does).
    std::vector<std::pair<long, long>> sizes;
    // Only changes of the view size are recorded, so each step appears once however many calls it
    // takes.
    for (int i = 0; i < 8; ++i) {
        screen.LocateGameArea();
        vxtest::PumpedWait(300);
        const SIZE view = browser.ViewSize();
        if (sizes.empty() || sizes.back() != std::make_pair(view.cx, view.cy)) {
            sizes.emplace_back(view.cx, view.cy);
        }
    }
    // In the first step the height goes from 550 to 600 and the width overshoots to 853. In the
    // second step the width settles at 848.
    EXPECT_EQ(sizes, (std::vector<std::pair<long, long>>{{853, 600}, {848, 600}}));
    // The frame ends at 848 + 40 by 600 + 99.
    EXPECT_EQ(SizeOf(browser.hwnd()).cx, 888);
    EXPECT_EQ(SizeOf(browser.hwnd()).cy, 699);

    // Nothing more to correct; the sweep finds the anchor.
    EXPECT_NE(CallsUntilFound(6), 0);
    EXPECT_EQ(browser.ViewSize().cx, 848);
    EXPECT_EQ(browser.ViewSize().cy, 600);
    EXPECT_EQ(screen.anchorX, 520);
    // The anchor is measured in the frame, whose view starts kToolbar pixels down, so the scene's
    // y of 420 becomes 519. x is unchanged because the view starts at x 0.
    EXPECT_EQ(screen.anchorY, FakeBrowser::kToolbar + 420);
    EXPECT_TRUE(g_altArt);
}

// The last argument names each instance after its BrowserKind name.
INSTANTIATE_TEST_SUITE_P(
    Browsers, LocateResizeTest,
    ::testing::Values(
        BrowserKind{"chrome", "Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", ""},
        BrowserKind{"edge", "ApplicationFrameWindow", "Windows.UI.Core.CoreWindow",
                    "Microsoft Edge"}),
    [](const ::testing::TestParamInfo<BrowserKind>& test) { return test.param.name; });

TEST_F(LocateFlowTest, NoResizeForOtherBrowsersOrInTheZoomCall)
{
    {
        FakeBrowser firefox("MozillaWindowClass", "Chrome_RenderWidgetHostHWND", "", {40, 40},
                            {800, 550}, Scene(kArtOrangeSquare167, {300, 200}));
        screen.LocateGameArea();
        ASSERT_TRUE(g_resizeMarkSeen);
        screen.LocateGameArea();
        vxtest::PumpedWait(200);
        // The Firefox frame keeps its 840 width even though the mark is seen.
        EXPECT_EQ(SizeOf(firefox.hwnd()).cx, 840);
        // An ApplicationFrameWindow without "Microsoft Edge" below it is no browser.
    }
    ResetLocateState(screen);
    {
        FakeBrowser frame("ApplicationFrameWindow", "Windows.UI.Core.CoreWindow", "Calculator",
                          {40, 40}, {800, 550}, Scene(kArtOrangeSquare167, {300, 200}));
        screen.LocateGameArea();
        ASSERT_TRUE(g_resizeMarkSeen);
        screen.LocateGameArea();
        vxtest::PumpedWait(200);
        EXPECT_EQ(SizeOf(frame.hwnd()).cx, 840);
    }
    ResetLocateState(screen);
    {
        FakeBrowser chrome("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", "", {40, 40},
                           {800, 550}, Scene(kArtOrangeSquare167, {300, 200}));
        screen.LocateGameArea();
        ASSERT_TRUE(g_resizeMarkSeen);
        // The call that resets the zoom does not resize; the next one does.
        g_fakeTick += 3000;
        screen.LocateGameArea();
        vxtest::PumpedWait(200);
        EXPECT_FALSE(g_newGameWindow);
        EXPECT_EQ(SizeOf(chrome.hwnd()).cx, 840);
        screen.LocateGameArea();
        vxtest::PumpedWait(200);
        // The resize now runs its first step: 853 + 40 = 893, as in
        // PageViewReaches848x600InTwoSteps.
        EXPECT_EQ(SizeOf(chrome.hwnd()).cx, 893);
    }
}

TEST_F(LocateFlowTest, NewWindowIsNotResizedForThePreviousWindowsMark)
{
    // Its 848 x 600 view needs no resize. This first window only serves to set g_resizeMarkSeen.
    FakeBrowser first("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", "", {40, 40},
                      {848, 600}, Scene(kArtOrangeSquare167, {300, 200}));
    screen.LocateGameArea();
    ASSERT_TRUE(g_resizeMarkSeen);

    // Another Chrome window comes to the front, without a mark of its own.
    FakeBrowser second("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", "", {300, 200},
                       {700, 500}, Scene(kArtOrangeSquare167, {300, 200}));
    second.showMark = false;
    second.frame->Repaint(nullptr);
    second.frame->BringToFront();
    screen.LocateGameArea();
    ASSERT_EQ(screen.gameWindow, second.hwnd());
    vxtest::PumpedWait(200);
    // The 700 x 500 view keeps its 740 x 599 frame, so the first window's mark is not applied to
    // the new one.
    EXPECT_EQ(SizeOf(second.hwnd()).cx, 740);
    EXPECT_EQ(SizeOf(second.hwnd()).cy, 599);
    // The mark state is cleared when the game window changes.
    EXPECT_FALSE(g_resizeMarkSeen);
}

TEST_F(LocateFlowTest, CoveredAnchorStaysLostInsteadOfFlipping)
{
    // Group b: the corner art lies 145 pixels above the anchor point, so a
    // small window over the anchor point leaves the art itself visible.
    const POINT anchor{300, 400};
    auto game = Game(At(40, 40, 900, 700), Scene(kArtFrameCorner172, anchor));
    ASSERT_EQ(CallsUntilFound(6), 1);

    FakeWindow::Spec coverSpec;
    coverSpec.className = "VxLocateCover";
    coverSpec.title = "cover";
    coverSpec.exStyle = WS_EX_TOPMOST;
    // The 20 x 20 cover at (330, 430) contains the anchor's screen point (340, 440).
    coverSpec.outer = At(40 + anchor.x - 10, 40 + anchor.y - 10, 20, 20);
    auto cover = std::make_unique<FakeWindow>(coverSpec);
    cover->BringToFront(400);
    // Over 14 calls, the search never settles on the game again while its anchor point is covered.
    for (int i = 0; i < 14; ++i) {
        EXPECT_FALSE(screen.LocateGameArea()) << "call " << i;
        EXPECT_FALSE(screen.IsReady());
        vxtest::PumpedWait(20);
    }
    EXPECT_EQ(g_cachedGameWindow, nullptr);

    cover.reset();
    vxtest::PumpedWait(300);
    EXPECT_NE(CallsUntilFound(6), 0);
    // More successful checks follow, and after them the window is in the cache.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(screen.LocateGameArea()) << "call " << i;
    }
    EXPECT_EQ(g_cachedGameWindow, game->hwnd());

    // Covered again while cached: lost at once, and the cache is dropped.
    cover = std::make_unique<FakeWindow>(coverSpec);
    cover->BringToFront(400);
    EXPECT_FALSE(screen.LocateGameArea());
    EXPECT_EQ(g_cachedGameWindow, nullptr);
    // The window also stays lost on the calls after that.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(screen.LocateGameArea()) << "call " << i;
        vxtest::PumpedWait(20);
    }
}

TEST_F(LocateFlowTest, GameMovedToAnotherBrowserWindowIsFoundThere)
{
    auto first = Game(At(20, 20, 700, 560), Scene(kArtOrangeSquare167, {200, 150}));
    ASSERT_EQ(CallsUntilFound(6), 1);
    ASSERT_TRUE(screen.LocateGameArea());
    ASSERT_EQ(g_cachedGameWindow, first->hwnd());

    // The game leaves the first window and shows in a second one beside it.
    first->Repaint([](HDC dc, int w, int h) { Fill(dc, RECT{0, 0, w, h}, kPage); });
    auto second = Game(At(740, 40, 500, 460), Scene(kArtBlueRing201, {150, 120}));
    // The phase-7 check on the first window fails now that its art is gone.
    EXPECT_FALSE(screen.LocateGameArea());
    // The sweep then finds the art in the second window. The anchor is relative to that window, so
    // (150, 120) is reported rather than screen coordinates.
    EXPECT_NE(CallsUntilFound(7), 0);
    EXPECT_EQ(screen.gameWindow, second->hwnd());
    EXPECT_EQ(screen.anchorX, 150);
    EXPECT_EQ(screen.anchorY, 120);
}

TEST_F(LocateFlowTest, VanishedWindowIsLost)
{
    auto game = Game(At(30, 30, 900, 700), Scene(kArtOrangeSquare167, {300, 200}));
    ASSERT_EQ(CallsUntilFound(6), 1);
    ASSERT_TRUE(screen.LocateGameArea());
    game.reset();
    vxtest::PumpedWait(100);
    // Every found value is reset: the found flag, the anchor and the colour tolerance.
    EXPECT_FALSE(screen.LocateGameArea());
    EXPECT_FALSE(g_gameAreaFound);
    EXPECT_EQ(screen.anchorX, 0);
    EXPECT_EQ(screen.anchorY, 0);
    EXPECT_EQ(g_colourTolerance, 0);
}

TEST_F(LocateFlowTest, MinimisedAndRestoredIsTheSameWindow)
{
    FakeBrowser browser("Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", "", {40, 40},
                        {848, 600}, Scene(kArtOrangeSquare167, {300, 200}));
    ASSERT_EQ(CallsUntilFound(6), 1);
    // 3000 ticks reach the zoom delay, so this call sends the single Ctrl+0.
    g_fakeTick += 3000;
    ASSERT_TRUE(screen.LocateGameArea());
    vxtest::PumpedWait(200);
    ASSERT_FALSE(g_newGameWindow);
    ASSERT_EQ(browser.frame->keysDown.size(), 2u);

    ShowWindow(browser.hwnd(), SW_MINIMIZE);
    vxtest::PumpedWait(200);
    // Once minimised, the window is lost and its anchor cleared, but g_lastGameWindow still names
    // it.
    EXPECT_FALSE(screen.LocateGameArea());
    EXPECT_EQ(screen.anchorX, 0);
    EXPECT_EQ(g_lastGameWindow, browser.hwnd());

    ShowWindow(browser.hwnd(), SW_RESTORE);
    browser.frame->BringToFront();
    g_fakeTick += 5000;
    // Restored and in front, the window is found on the first call, in phase 1. It counts as the
    // same window: g_newGameWindow stays false and no second Ctrl+0 follows, even 5000 ticks
    // later.
    EXPECT_TRUE(screen.LocateGameArea());
    EXPECT_EQ(g_searchPhase, 1);
    vxtest::PumpedWait(200);
    EXPECT_FALSE(g_newGameWindow);
    EXPECT_EQ(browser.frame->keysDown.size(), 2u);
}

} // namespace
