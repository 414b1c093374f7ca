// The stand-in's windows under Wine: the window tree each class switch shows
// to the window discovery, the start zoom and its Ctrl+0 reset, clicks mapped
// through the zoom, the view following a resize, the hover box and the
// sentinel that catches clicks outside the game window.
#include <gtest/gtest.h>

#include <shlwapi.h>

#include <cstring>

#include "Capture.h"
#include "DetectorProbe.h"
#include "Input.h"
#include "StandinProcess.h"

using namespace standin;

namespace {

// How long the stand-in may take to answer: generous, as a busy machine is
// slow; reached only when the answer never comes.
constexpr DWORD kEventDeadlineMs = 30000;

// What one child search looks for: when classPart is set, a case-sensitive substring of the class
// name and nothing else; only when it is empty, a case-insensitive substring of the window text.
// found stays null until a match.
struct ChildSearch {
    std::string classPart;
    std::string textPart; // case-insensitive
    HWND found = nullptr;
};

// EnumChildWindows callback; param must point at a ChildSearch. Returning FALSE stops the walk at
// the first match, so found is the first matching window in enumeration order.
BOOL CALLBACK MatchChild(HWND child, LPARAM param) {
    auto* search = reinterpret_cast<ChildSearch*>(param);
    char name[256] = {};
    if (!search->classPart.empty()) {
        GetClassNameA(child, name, sizeof(name));
        if (std::strstr(name, search->classPart.c_str())) {
            search->found = child;
            return FALSE;
        }
    } else {
        GetWindowTextA(child, name, sizeof(name));
        if (StrStrIA(name, search->textPart.c_str())) {
            search->found = child;
            return FALSE;
        }
    }
    return TRUE;
}

// EnumChildWindows visits descendants at every depth, not only direct children, so a view nested
// under other windows is still found. Pass "" as the class to search by text.
HWND FindDescendant(HWND parent, const std::string& classPart, const std::string& textPart = "") {
    ChildSearch search{classPart, textPart};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

POINT ViewOffset(StandinProcess& game) {
    const JsonValue& w = game.WindowEvent();
    return POINT{w["view_offset"][0].Int(), w["view_offset"][1].Int()};
}

// Ctrl down, 0 down, 0 up, Ctrl up in one SendInput call; events with i of 2 or more get
// KEYEVENTF_KEYUP, so the 0 press is seen with Ctrl held. SendInput reaches the foreground window,
// so callers bring the game forward first.
void SendCtrlZero() {
    INPUT keys[4] = {};
    const WORD codes[4] = {VK_CONTROL, '0', '0', VK_CONTROL};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.dwFlags = (i >= 2) ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(4, keys, sizeof(INPUT));
}

// One --class value with the window classes its frame and its view must report.
struct ClassCase {
    const char* option;
    const char* frameClass;
    const char* viewClass;
};

} // namespace

TEST(StandinWindows, ClassSwitchesExposeTheWindowTreeOfEachBrowser) {
    const ClassCase cases[] = {
        {"chrome", "Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND"},
        {"edge", "ApplicationFrameWindow", "Windows.UI.Core.CoreWindow"},
        {"firefox", "MozillaWindowClass", "MozillaCompositorWindowClass"},
        {"ie", "IEFrame", "Internet Explorer_Server"},
        {"plain", "StandinGameFrame", "StandinGameView"},
    };
    // Each case starts its own process; an ASSERT failure returns from the whole test, so the
    // remaining cases then go unchecked.
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.option);
        StandinProcess game;
        std::string error;
        ASSERT_TRUE(game.Start({"--class", c.option, "--start-screen", "popup76"}, error)) << error;
        HWND window = game.Window();
        char name[256] = {};
        GetClassNameA(window, name, sizeof(name));
        EXPECT_STREQ(name, c.frameClass);
        GetWindowTextA(window, name, sizeof(name));
        EXPECT_GT(std::strlen(name), 0u);
        // The title must be non-empty and must not contain this phrase.
        EXPECT_EQ(std::strstr(name, "Microsoft Store"), nullptr);
        EXPECT_TRUE(IsWindowVisible(window));
        // Top-level: the frame has no parent.
        EXPECT_EQ(GetParent(window), nullptr);
        RECT outer{};
        GetWindowRect(window, &outer);
        EXPECT_GT(outer.right - outer.left, 450);
        EXPECT_GT(outer.bottom - outer.top, 400);

        HWND view = FindDescendant(window, c.viewClass);
        ASSERT_NE(view, nullptr);
        RECT viewRect{};
        GetWindowRect(view, &viewRect);
        // The logged view position is compared with GetWindowRect, so it is in screen coordinates.
        const JsonValue& logged = game.WindowEvent()["view"];
        EXPECT_EQ(viewRect.left, logged[0].Int());
        EXPECT_EQ(viewRect.top, logged[1].Int());
        // The view is 848 by 600 whatever the class.
        EXPECT_EQ(viewRect.right - viewRect.left, 848);
        EXPECT_EQ(viewRect.bottom - viewRect.top, 600);
        EXPECT_GE(viewRect.top - outer.top, 60); // below the toolbar

        bool edge = std::strcmp(c.option, "edge") == 0;
        // The text search succeeds exactly when the option is "edge", and the class search exactly
        // when it is "chrome"; for every other option both must come back null.
        EXPECT_EQ(FindDescendant(window, "", "microsoft edge") != nullptr, edge);
        EXPECT_EQ(FindDescendant(window, "Chrome_RenderWidgetHostHWND") != nullptr, std::strcmp(c.option, "chrome") == 0);
        // The resize mark: inside the right-hand strip, 80 px below the view's top, so
        // that the CoreWindow resize aims at a view of 600 rows.
        int markX = game.WindowEvent()["resize_mark"][0].Int();
        int markY = game.WindowEvent()["resize_mark"][1].Int();
        int w = outer.right - outer.left;
        // The mark is in window coordinates with an 11-pixel margin round it: it must fit in the
        // rightmost 55 pixels and between rows 70 and 375. For a window 900 wide, markX may run
        // from 856 to 889.
        EXPECT_GE(markX - 11, w - 55);
        EXPECT_LE(markX + 11, w);
        EXPECT_GE(markY - 11, 70);
        EXPECT_LE(markY + 11, 375);
        // markY plus outer.top is the mark's screen row, so this places it exactly 80 rows below
        // the view's top: with outer.top 100 and viewRect.top 170, markY must be 150.
        EXPECT_EQ(markY + outer.top - viewRect.top + 520, 600);
    }
}

// At 125 percent no anchor is found anywhere in the window; after Ctrl+0 a zoom event from 125 to
// 100 is logged and the anchor shows.
TEST(StandinWindows, StartZoomHidesTheArtUntilCtrlZeroResetsIt) {
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start({"--zoom", "125", "--start-screen", "game"}, error)) << error;
    HWND window = game.Window();
    // Read before the reset; the anchor must later be found at this same offset, so the reset may
    // not shift the view.
    POINT offset = ViewOffset(game);
    JsonValue screen = game.Last("screen");
    EXPECT_EQ(screen["zoom"].Int(), 125);
    SettleWindow(window, 600);
    ASSERT_TRUE(CaptureGameWindow(window));
    RECT outer{};
    GetWindowRect(window, &outer);
    // The whole window in its own coordinates, origin at the top left.
    RECT all{0, 0, outer.right - outer.left, outer.bottom - outer.top};
    EXPECT_FALSE(FindAnchor(window, all).found);

    // The keys go to the foreground window, so the game is brought forward and given 200 ms first.
    SetForegroundWindow(window);
    WaitPumping(200);
    SendCtrlZero();
    // WaitForEvent gives an index into Events(), negative on timeout; the ASSERT must come before
    // the size_t cast, which would turn -1 into a huge index.
    int zoom = game.WaitForEvent("zoom", kEventDeadlineMs);
    ASSERT_GE(zoom, 0);
    const JsonValue& event = game.Events()[static_cast<size_t>(zoom)];
    EXPECT_EQ(event["from"].Int(), 125);
    EXPECT_EQ(event["to"].Int(), 100);
    EXPECT_EQ(game.Last("screen")["zoom"].Int(), 100);
    // The key event shows the reset came from the 0 key with Ctrl held.
    JsonValue key = game.Last("key");
    EXPECT_EQ(key["vk"].Int(), '0');
    EXPECT_TRUE(key["ctrl"].Bool());

    // The earlier capture predates the reset, so the window is settled and captured again.
    SettleWindow(window, 600);
    ASSERT_TRUE(CaptureGameWindow(window));
    AnchorFind anchor = FindAnchor(window, all);
    ASSERT_TRUE(anchor.found);
    EXPECT_EQ(anchor.group, AnchorGroup::B);
    EXPECT_EQ(anchor.anchor.x, offset.x + kAnchorX);
    EXPECT_EQ(anchor.anchor.y, offset.y + kAnchorY);
}

TEST(StandinWindows, ClicksAreTakenFromTheMessageAndDividedByTheZoom) {
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start({"--zoom", "150", "--start-screen", "game", "--precalled", "75"}, error)) << error;
    HWND window = game.Window();
    POINT offset = ViewOffset(game);
    SettleWindow(window, 300);
    const int square = 16;
    // Square 16's centre in view coordinates, scaled by 1.5 and shifted by the offset: with a
    // centre x of 200 and offset.x 10, wx is 10 + 300 = 310.
    int wx = offset.x + SquareCentreX(square) * 150 / 100;
    int wy = offset.y + SquareCentreY(square) * 150 / 100;
    ASSERT_TRUE(ClickInWindow(window, POINT{wx, wy}));
    int index = game.WaitForEvent("click", kEventDeadlineMs);
    ASSERT_GE(index, 0);
    JsonValue click = game.Events()[static_cast<size_t>(index)];
    EXPECT_EQ(click["x"].Int(), (click["wx"].Int() - offset.x) * 100 / 150);
    EXPECT_EQ(click["y"].Int(), (click["wy"].Int() - offset.y) * 100 / 150);
    EXPECT_EQ(click["target"].Str(), "square");
    EXPECT_EQ(click["square"].Int(), square);
    EXPECT_EQ(click["effect"].Str(), "daub");
    // The daub must also show in the card state: the square's entry is marked daubed.
    JsonValue cards = game.Last("cards");
    EXPECT_TRUE(cards["squares"][static_cast<size_t>(square)]["daubed"].Bool());
}

TEST(StandinWindows, TheViewFollowsTheWindowSizeAndTheWindowNeverMovesItself) {
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start({"--view", "800x550", "--pos", "30,40", "--start-screen", "predict"}, error)) << error;
    HWND window = game.Window();
    RECT before{};
    GetWindowRect(window, &before);
    EXPECT_EQ(before.left, 30);
    EXPECT_EQ(before.top, 40);
    const JsonValue& view = game.WindowEvent()["view"];
    // The view is logged as left, top, right, bottom; its starting size is the 800 by 550 asked
    // for.
    EXPECT_EQ(view[2].Int() - view[0].Int(), 800);
    EXPECT_EQ(view[3].Int() - view[1].Int(), 550);

    // Events from before the resize are skipped, so a resize logged at start-up cannot satisfy the
    // wait.
    size_t from = game.Events().size();
    // SWP_NOMOVE keeps the origin; the window grows 53 wide and 50 tall, and the view must grow by
    // exactly as much, to 853 by 600.
    SetWindowPos(window, nullptr, 0, 0, before.right - before.left + 53, before.bottom - before.top + 50,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    int index = game.WaitForEvent("resize", kEventDeadlineMs, from);
    ASSERT_GE(index, 0);
    JsonValue resize = game.Events()[static_cast<size_t>(index)];
    EXPECT_EQ(resize["view_width"].Int(), 853);
    EXPECT_EQ(resize["view_height"].Int(), 600);
    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    WaitPumping(500);
    RECT later{};
    GetWindowRect(window, &later);
    EXPECT_TRUE(EqualRect(&after, &later));
}

TEST(StandinWindows, PointerVisitsToTheHoverBoxAreLogged) {
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start({"--start-screen", "game"}, error)) << error;
    HWND window = game.Window();
    SettleWindow(window, 300);
    // HoverBox is in view coordinates; ToWindow shifts it by the offset for the pointer, while the
    // logged point is checked against the unshifted box, so hovers are logged in view coordinates.
    RECT hover = ToWindow(HoverBox(), ViewOffset(game));
    ASSERT_TRUE(MoveMouseInRect(window, hover, true, 20));
    int index = game.WaitForEvent("hover", kEventDeadlineMs);
    ASSERT_GE(index, 0);
    const JsonValue& event = game.Events()[static_cast<size_t>(index)];
    EXPECT_TRUE(HoverBox().Contains(event["x"].Int(), event["y"].Int()));
}

TEST(StandinWindows, TheSentinelLogsClicksOutsideTheGameWindow) {
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start({"--sentinel", "--pos", "200,150", "--start-screen", "popup76"}, error)) << error;
    HWND window = game.Window();
    // The sentinel's handle is logged as an integer and turned back into an HWND through
    // uintptr_t.
    HWND sentinel = reinterpret_cast<HWND>(static_cast<uintptr_t>(game.WindowEvent()["sentinel_hwnd"].integer));
    ASSERT_TRUE(IsWindow(sentinel));
    char title[64] = {};
    // GetWindowTextA returns the length copied, so 0 means the sentinel has no title.
    EXPECT_EQ(GetWindowTextA(sentinel, title, sizeof(title)), 0);
    // The game window lies above the sentinel.
    bool gameFirst = false;
    // Walks top-level windows from the top of the z-order down and stops at whichever of the two
    // comes first; gameFirst stays false when the sentinel comes first or neither is found.
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == window) {
            gameFirst = true;
            break;
        }
        if (w == sentinel) break;
    }
    EXPECT_TRUE(gameFirst);
    SettleWindow(window, 300);
    // 42,42 in sentinel coordinates; the logged x may be anywhere from 40 to 43.
    ASSERT_TRUE(ClickInWindow(sentinel, POINT{42, 42}));
    int index = game.WaitForEvent("outside_click", kEventDeadlineMs);
    ASSERT_GE(index, 0);
    const JsonValue& event = game.Events()[static_cast<size_t>(index)];
    EXPECT_GE(event["x"].Int(), 40);
    EXPECT_LE(event["x"].Int(), 43);
    // A click inside the game window does not reach the sentinel.
    size_t from = game.Events().size();
    // Region 76's box in view coordinates, shifted into the window; a click at its middle must
    // dismiss.
    RECT button = ToWindow(RegionBox(76), ViewOffset(game));
    ASSERT_TRUE(ClickInWindow(window, POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2}));
    ASSERT_GE(game.WaitForEvent("click", kEventDeadlineMs, from), 0);
    EXPECT_EQ(game.Last("click")["effect"].Str(), "dismiss");
    // A short 300 ms wait, as no outside_click after `from` is expected; the index must come back
    // negative.
    EXPECT_LT(game.WaitForEvent("outside_click", 300, from), 0);
}
