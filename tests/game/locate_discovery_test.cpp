// Finding the game's browser window among real top-level windows: the
// candidate filter, the child searches and GameScreen::FindGameWindow.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "LocateTestSupport.h"
#include "game/GameScreen.h"
#include "game/GameWindowFinder.h"

using locatetest::FakeWindow;

namespace {

// True when window appears anywhere in list. Front-to-back order is checked separately in
// ListIsInFrontToBackOrder.
bool Listed(const WindowList& list, HWND window)
{
    return std::find(list.begin(), list.end(), window) != list.end();
}

// Runs EnumCandidateWindows into a fresh list and checks that the count it returns equals the
// number of entries it appended, so every test that takes a list also checks that return value.
WindowList Candidates()
{
    WindowList list;
    const int count = EnumCandidateWindows(list);
    EXPECT_EQ(count, static_cast<int>(list.size()));
    return list;
}

// Spec for a top-level window with the given class and outer rectangle. The default title is not
// empty, because the filter test below shows that untitled windows are no candidates.
FakeWindow::Spec Browser(const std::string& className, RECT outer,
                         const std::string& title = "Bingo - Test Browser")
{
    FakeWindow::Spec spec;
    spec.className = className;
    spec.title = title;
    spec.outer = outer;
    return spec;
}

// Turns a width and height into a RECT: At(30, 30, 451, 401) gives {30, 30, 481, 431}.
RECT At(int left, int top, int width, int height)
{
    return RECT{left, top, left + width, top + height};
}

// Resets the locate state before and after each test, because g_mainWnd and g_cachedGameWindow are
// globals that one test sets and the next would otherwise inherit.
class DiscoveryTest : public ::testing::Test {
protected:
    void SetUp() override { locatetest::ResetLocateState(screen); }
    void TearDown() override { locatetest::ResetLocateState(screen); }

    GameScreen screen;
};

TEST_F(DiscoveryTest, BrowserClassesAreCandidates)
{
    // The vector keeps every window alive until the test ends, so all of them are still on the
    // desktop when the list is taken.
    std::vector<std::unique_ptr<FakeWindow>> windows;
    // The last class is unknown, which shows that any class not caught by a filter qualifies, not
    // only these browser classes.
    for (const char* cls : {"Chrome_WidgetWin_1", "MozillaWindowClass", "IEFrame",
                            "ApplicationFrameWindow", "SomeOtherBrowserFrame"}) {
        windows.push_back(std::make_unique<FakeWindow>(Browser(cls, At(40, 40, 640, 480))));
    }
    // Gives the new windows time to appear before the enumeration.
    vxtest::PumpedWait(100);
    const WindowList list = Candidates();
    for (const auto& window : windows) {
        EXPECT_TRUE(Listed(list, window->hwnd())) << window->hwnd();
    }
}

TEST_F(DiscoveryTest, FilteredWindowsAreNotCandidates)
{
    // Each case pairs a label for the failure message with a window spec and whether that window
    // should be listed.
    struct Case {
        const char* what;
        FakeWindow::Spec spec;
        bool candidate;
    };
    // The size cases bound the filter on the outer rectangle: 451 x 401 passes, but 450 wide or
    // 400 high fails, so the width must exceed 450 and the height must exceed 400. The two store
    // cases show that the title match is case-sensitive.
    std::vector<Case> cases = {
        {"451 x 401", Browser("VxLocateBrowser", At(30, 30, 451, 401)), true},
        {"450 x 401", Browser("VxLocateBrowser", At(30, 30, 450, 401)), false},
        {"451 x 400", Browser("VxLocateBrowser", At(30, 30, 451, 400)), false},
        {"untitled", Browser("VxLocateBrowser", At(30, 30, 640, 480), ""), false},
        {"class with Button", Browser("MyButtonHost", At(30, 30, 640, 480)), false},
        {"messenger", Browser("tSkMainForm", At(30, 30, 640, 480)), false},
        {"Qt window", Browser("Qt5QWindowIcon", At(30, 30, 640, 480)), false},
        {"store", Browser("VxLocateBrowser", At(30, 30, 640, 480), "Apps - Microsoft Store"),
         false},
        {"store lower case",
         Browser("VxLocateBrowser", At(30, 30, 640, 480), "all about the microsoft store"), true},
    };
    // The hidden case is built apart because its spec needs a field changed after Browser returns
    // it.
    FakeWindow::Spec hidden = Browser("VxLocateBrowser", At(30, 30, 640, 480));
    hidden.show = false;
    cases.push_back({"hidden", hidden, false});

    std::vector<std::unique_ptr<FakeWindow>> windows;
    for (const Case& c : cases) {
        windows.push_back(std::make_unique<FakeWindow>(c.spec));
    }
    // This window is minimised through ShowWindow after it is created, so it is checked outside
    // the table. Its title and size would otherwise pass the filter.
    FakeWindow minimised(Browser("VxLocateBrowser", At(30, 30, 640, 480)));
    ShowWindow(minimised.hwnd(), SW_MINIMIZE);
    vxtest::PumpedWait(150);

    const WindowList list = Candidates();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Listed(list, windows[i]->hwnd()), cases[i].candidate) << cases[i].what;
    }
    EXPECT_FALSE(Listed(list, minimised.hwnd())) << "minimised";
    // The desktop window itself is never listed.
    EXPECT_FALSE(Listed(list, GetDesktopWindow()));
}

TEST_F(DiscoveryTest, ListIsInFrontToBackOrder)
{
    FakeWindow back(Browser("Chrome_WidgetWin_1", At(50, 50, 640, 480)));
    FakeWindow front(Browser("MozillaWindowClass", At(90, 90, 640, 480)));
    front.BringToFront();
    WindowList list = Candidates();
    // The lambda captures list by reference, so after list is reassigned below it searches the new
    // list.
    auto indexOf = [&](HWND w) { return std::find(list.begin(), list.end(), w) - list.begin(); };
    EXPECT_LT(indexOf(front.hwnd()), indexOf(back.hwnd()));
    back.BringToFront();
    list = Candidates();
    EXPECT_LT(indexOf(back.hwnd()), indexOf(front.hwnd()));
}

TEST_F(DiscoveryTest, FrontMostCandidateIsTheGameWhileTheAnchorIsUnknown)
{
    // Both windows pass the filter, so only their z-order decides which one is chosen.
    FakeWindow first(Browser("Chrome_WidgetWin_1", At(50, 50, 640, 480)));
    FakeWindow second(Browser("IEFrame", At(120, 100, 640, 480)));
    second.BringToFront();
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, second.hwnd());
    EXPECT_TRUE(screen.HasWindow());
    first.BringToFront();
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, first.hwnd());
    // Nothing is cached while the anchor point is unknown.
    EXPECT_EQ(g_cachedGameWindow, nullptr);
}

TEST_F(DiscoveryTest, OwnMainWindowIsSkipped)
{
    FakeWindow game(Browser("Chrome_WidgetWin_1", At(50, 50, 640, 480)));
    // Its title and size pass the filter, so this window is a candidate in its own right. Only the
    // g_mainWnd check keeps it out.
    FakeWindow mainDialog(Browser("VxLocateMainDialog", At(600, 80, 500, 420), "Vandrelix"));
    mainDialog.BringToFront();
    // Marking the front-most window as the program's own makes FindGameWindow pass over it to the
    // game behind.
    g_mainWnd = mainDialog.hwnd();
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.hwnd());

    // Alone on the desktop, the main window is no game.
    DestroyWindow(game.hwnd());
    vxtest::PumpedWait(100);
    const WindowList list = Candidates();
    // The dialog still appears in the raw list, which shows that FindGameWindow does the skip and
    // the filter does not. The assertion stops the test if a foreign window on the desktop would
    // change the count.
    ASSERT_EQ(list.size(), 1u) << "another window is on the desktop";
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, nullptr);
    EXPECT_FALSE(screen.HasWindow());
}

TEST_F(DiscoveryTest, NoCandidateNoGame)
{
    // A 300 x 300 window is below the size limit, so it is no candidate.
    FakeWindow small(Browser("Chrome_WidgetWin_1", At(50, 50, 300, 300)));
    vxtest::PumpedWait(50);
    ASSERT_TRUE(Candidates().empty()) << "another window is on the desktop";
    // gameWindow is preset to show that a failed search clears it instead of keeping the earlier
    // value.
    screen.gameWindow = small.hwnd();
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, nullptr);
}

TEST_F(DiscoveryTest, AnchorPointConfirmsAndCachesTheWindow)
{
    FakeWindow game(Browser("Chrome_WidgetWin_1", At(100, 100, 640, 480)));
    game.BringToFront();
    // The anchor is relative to the window's top-left corner, so (300, 200) in a window at (100,
    // 100) is the screen point (400, 300).
    screen.anchorX = 300;
    screen.anchorY = 200;
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.hwnd());
    EXPECT_EQ(g_cachedGameWindow, game.hwnd());

    // The cache is used even with another candidate in front, as long as the
    // anchor point is still seen in the game window.
    FakeWindow other(Browser("MozillaWindowClass", At(700, 50, 500, 450)));
    // other spans x 700 to 1200, clear of the screen point (400, 300), so the cached game still
    // shows its anchor even though other is now front-most.
    other.BringToFront();
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, game.hwnd());
}

TEST_F(DiscoveryTest, WindowCoveredAtTheAnchorIsNotConfirmed)
{
    FakeWindow game(Browser("Chrome_WidgetWin_1", At(100, 100, 640, 480)));
    game.BringToFront();
    screen.anchorX = 300;
    screen.anchorY = 200;
    // A small window (no candidate) over the game's anchor point at (400, 300).
    FakeWindow::Spec coverSpec = Browser("VxLocateCover", At(350, 250, 120, 100), "cover");
    // Topmost keeps the cover above the game after the game is brought to the front. At 120 x 100
    // the cover is too small to be a candidate, and it spans (350, 250) to (470, 350), which
    // contains the anchor point.
    coverSpec.exStyle = WS_EX_TOPMOST;
    auto cover = std::make_unique<FakeWindow>(coverSpec);
    cover->BringToFront();
    // Once the anchor is known, a failed confirmation does not fall back to the front-most
    // candidate.
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, nullptr);
    EXPECT_EQ(g_cachedGameWindow, nullptr);

    // Uncovered, it is confirmed.
    cover.reset();
    // Gives the desktop time to repaint the uncovered area before the next search.
    vxtest::PumpedWait(150);
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(g_cachedGameWindow, game.hwnd());
}

TEST_F(DiscoveryTest, CoveringTheWindowOutsideTheAnchorKeepsIt)
{
    FakeWindow game(Browser("Chrome_WidgetWin_1", At(100, 100, 640, 480)));
    game.BringToFront();
    screen.anchorX = 300;
    screen.anchorY = 200;
    // The cover spans (110, 110) to (210, 190), well away from the anchor point (400, 300), so
    // covering other parts of the window does no harm.
    FakeWindow::Spec coverSpec = Browser("VxLocateCover", At(110, 110, 100, 80), "cover");
    coverSpec.exStyle = WS_EX_TOPMOST;
    FakeWindow cover(coverSpec);
    cover.BringToFront();
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(g_cachedGameWindow, game.hwnd());
}

TEST_F(DiscoveryTest, MinimisedCacheWaitsWhileTheAnchorIsUnknown)
{
    FakeWindow game(Browser("Chrome_WidgetWin_1", At(100, 100, 640, 480)));
    FakeWindow other(Browser("MozillaWindowClass", At(150, 150, 640, 480)));
    game.BringToFront();
    // The cache is set directly, without a confirming search, to stand for a game window
    // remembered from before.
    g_cachedGameWindow = game.hwnd();
    ShowWindow(game.hwnd(), SW_MINIMIZE);
    vxtest::PumpedWait(150);
    // No anchor: the front-most candidate stands in, the cache stays stored.
    ASSERT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.gameWindow, other.hwnd());
    EXPECT_EQ(g_cachedGameWindow, game.hwnd());
    ShowWindow(game.hwnd(), SW_RESTORE);
    vxtest::PumpedWait(150);
    ASSERT_TRUE(screen.FindGameWindow());
    // Once restored, the cached window is the result again.
    EXPECT_EQ(screen.gameWindow, game.hwnd());

    // With the anchor known, an unusable cache is cleared.
    ShowWindow(game.hwnd(), SW_MINIMIZE);
    vxtest::PumpedWait(150);
    screen.anchorX = 300;
    screen.anchorY = 200;
    // With the anchor known, the search fails instead of falling back to other, and the minimised
    // cache is dropped.
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_EQ(g_cachedGameWindow, nullptr);
}

class ChildSearchTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so parent exists before its three children and edge
    // exists before grandchild. The tree has nameless, legacy and edge under parent, and
    // grandchild under edge.
    ChildSearchTest()
        : parent(Browser("ApplicationFrameWindow", At(60, 60, 640, 480), "Bingo")),
          nameless(Child("VxLocateNameless", "", parent.hwnd())),
          legacy(Child("Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", parent.hwnd())),
          edge(Child("Windows.UI.Core.CoreWindow", "microsoft edge - Bingo page", parent.hwnd())),
          grandchild(Child("VxLocateDeep", "Deep Microsoft Edge helper", edge.hwnd()))
    {
    }

    // Spec for a visible 100 x 50 window under parentWindow with the given class and text.
    static FakeWindow::Spec Child(const char* cls, const char* text, HWND parentWindow)
    {
        FakeWindow::Spec spec;
        spec.className = cls;
        spec.title = text;
        spec.outer = At(0, 0, 100, 50);
        spec.style = WS_VISIBLE;
        spec.parent = parentWindow;
        return spec;
    }

    FakeWindow parent;
    FakeWindow nameless;
    FakeWindow legacy;
    FakeWindow edge;
    FakeWindow grandchild;
};

TEST_F(ChildSearchTest, TextSearchAndMatchCase)
{
    // The match ignores case and works on substrings: edge's text "microsoft edge - Bingo page"
    // matches, and edge is reached before its own child.
    EXPECT_EQ(FindChildByText(parent.hwnd(), "Microsoft Edge", false), edge.hwnd());
    // Case-sensitive: only the grandchild spells it so.
    EXPECT_EQ(FindChildByText(parent.hwnd(), "Microsoft Edge", true), grandchild.hwnd());
    EXPECT_EQ(FindChildByText(parent.hwnd(), "Firefox", false), nullptr);
    // A search under the view finds only its own descendants.
    EXPECT_EQ(FindChildByText(legacy.hwnd(), "Microsoft Edge", false), nullptr);
}

TEST_F(ChildSearchTest, MatchCaseTrueMissesOtherSpelling)
{
    // A separate parent whose only child spells the name in lower case, so nothing else can match
    // when case counts.
    FakeWindow only(Browser("VxLocateParent2", At(60, 60, 640, 480), "Bingo"));
    FakeWindow child(Child("VxLocateChild", "microsoft edge - Bingo", only.hwnd()));
    EXPECT_EQ(FindChildByText(only.hwnd(), "Microsoft Edge", false), child.hwnd());
    EXPECT_EQ(FindChildByText(only.hwnd(), "Microsoft Edge", true), nullptr);
}

TEST_F(ChildSearchTest, ClassSearch)
{
    // The lower-case class name matches only when matchCase is false.
    EXPECT_EQ(FindChildByClass(parent.hwnd(), "chrome_renderwidgethosthwnd", false), legacy.hwnd());
    EXPECT_EQ(FindChildByClass(parent.hwnd(), "chrome_renderwidgethosthwnd", true), nullptr);
    EXPECT_EQ(FindChildByClass(parent.hwnd(), "Windows.UI.Core.CoreWindow", false), edge.hwnd());
    // Class matching also works on substrings: "Deep" finds VxLocateDeep.
    EXPECT_EQ(FindChildByClass(parent.hwnd(), "Deep", true), grandchild.hwnd());
}

TEST_F(ChildSearchTest, IncludeAndExcludeLists)
{
    // With case ignored, edge's text contains "bingo", so edge is excluded and the search goes on
    // to grandchild.
    EXPECT_EQ(FindChildByTextLists(parent.hwnd(), {"edge"}, {"bingo"}, false), grandchild.hwnd());
    EXPECT_EQ(FindChildByTextLists(parent.hwnd(), {"edge", "page"}, {}, false), edge.hwnd());
    // Each window that contains "edge" also contains one of the excluded terms, so nothing is
    // found.
    EXPECT_EQ(FindChildByTextLists(parent.hwnd(), {"edge"}, {"bingo", "helper"}, false), nullptr);
    // Only edge's class contains "Window", so excluding "Core" leaves nothing, while excluding
    // only "Host" keeps edge.
    EXPECT_EQ(FindChildByClassLists(parent.hwnd(), {"Window"}, {"Host", "Core"}, true), nullptr);
    EXPECT_EQ(FindChildByClassLists(parent.hwnd(), {"Window"}, {"Host"}, true), edge.hwnd());
    // Empty lists: the first descendant with a name (the nameless one is passed over).
    EXPECT_EQ(FindChildByTextLists(parent.hwnd(), {}, {}, false), legacy.hwnd());
    // Every window has a class, so with empty lists the class search returns the first descendant,
    // nameless. Only the text search passes over a window with no name.
    EXPECT_EQ(FindChildByClassLists(parent.hwnd(), {}, {}, false), nameless.hwnd());
    // No parent: nothing is searched.
    EXPECT_EQ(FindChildByText(nullptr, "Microsoft Edge", false), nullptr);
}

} // namespace
