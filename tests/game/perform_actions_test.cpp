// Clicking a decision on a real window: where the clicks land, when nothing
// is clicked, and the pause between codes.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "game/ActionTarget.h"
#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/RunState.h"
#include "screen/Input.h"
#include "settings/Settings.h"
#include "tests/support/PumpedWait.h"

namespace {

struct Event {
    UINT message;
    POINT client;
    LONG time; // message time of the input
};

// A borderless window that records the mouse messages it gets (client
// coordinates, which equal window-relative ones for a popup without frame).
class RecordingWindow {
public:
    RecordingWindow(RECT outer, COLORREF colour, DWORD exStyle = 0, HWND parent = nullptr)
        : m_colour(colour)
    {
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc{};
            wc.lpfnWndProc = &RecordingWindow::Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
            wc.lpszClassName = "VxPerformTestWindow";
            RegisterClassA(&wc);
            registered = true;
        }
        const DWORD style = parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_POPUP;
        m_window = CreateWindowExA(exStyle, "VxPerformTestWindow", "perform test", style,
                                   outer.left, outer.top, outer.right - outer.left,
                                   outer.bottom - outer.top, parent, nullptr,
                                   GetModuleHandleA(nullptr), this);
    }
    ~RecordingWindow()
    {
        if (m_window != nullptr) {
            DestroyWindow(m_window);
            vxtest::PumpedWait(30);
        }
    }
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    HWND hwnd() const { return m_window; }

    void ShowInFront()
    {
        ShowWindow(m_window, SW_SHOW);
        SetForegroundWindow(m_window);
        UpdateWindow(m_window);
        vxtest::PumpedWait(200);
    }
    // Shown above the others without taking the foreground.
    void ShowWithoutActivating()
    {
        SetWindowPos(m_window, HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        UpdateWindow(m_window);
        vxtest::PumpedWait(200);
    }

    std::vector<Event> Downs() const { return Only(WM_LBUTTONDOWN); }
    std::vector<Event> Moves() const { return Only(WM_MOUSEMOVE); }
    std::vector<Event> Clicks() const
    {
        std::vector<Event> result;
        for (const Event& e : events) {
            if (e.message != WM_MOUSEMOVE) {
                result.push_back(e);
            }
        }
        return result;
    }
    void Clear() { events.clear(); }

    std::vector<Event> events;

private:
    std::vector<Event> Only(UINT message) const
    {
        std::vector<Event> result;
        for (const Event& e : events) {
            if (e.message == message) {
                result.push_back(e);
            }
        }
        return result;
    }

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self == nullptr) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            HBRUSH brush = CreateSolidBrush(self->m_colour);
            FillRect(dc, &ps.rcPaint, brush);
            DeleteObject(brush);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEACTIVATE:
            // A cover must never take the foreground from the game.
            if (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) {
                return MA_NOACTIVATE;
            }
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            self->events.push_back(Event{message,
                                         POINT{static_cast<short>(LOWORD(lParam)),
                                               static_cast<short>(HIWORD(lParam))},
                                         GetMessageTime()});
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    }

    COLORREF m_colour;
    HWND m_window = nullptr;
};

bool Inside(POINT p, RECT r) // the clickable columns and rows of a region
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

constexpr RECT kGameOuter{100, 100, 800, 600}; // 700 x 500
constexpr POINT kRestPoint{1000, 900};         // the pointer's place outside every window

class PerformActionsTest : public ::testing::Test {
protected:
    // One game window for the whole suite: destroying the foreground window
    // costs seconds under Wine.
    static void SetUpTestSuite() { s_game = new RecordingWindow(kGameOuter, RGB(40, 120, 40)); }
    static void TearDownTestSuite()
    {
        delete s_game;
        s_game = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(nullptr, game.hwnd());
        screen.gameWindow = game.hwnd();
        screen.anchorX = 450;
        screen.anchorY = 200;
        for (RECT& r : screen.regions) {
            r = RECT{0, 10, 0, 10};
        }
        screen.regions[76] = RECT{40, 60, 154, 90};
        screen.regions[77] = RECT{300, 300, 330, 320};
        screen.regions[78] = RECT{500, 400, 560, 430};
        screen.regions[83] = RECT{20, 200, 60, 215};
        screen.regions[87] = RECT{20, 230, 60, 245};
        // Codes that are never clicked get regions that could be.
        screen.regions[82] = RECT{100, 100, 140, 140};
        screen.regions[88] = RECT{100, 150, 140, 190};
        g_hoverBox = RECT{301, 159, 337, 173};
        g_clickPoint.store(-1, -1);
        g_hoverAfterClick = false;
        g_engineBusy = false;
        g_autoPlay = true;
        PlaySpeed = 1;
        SetCursorPos(kRestPoint.x, kRestPoint.y);
        game.ShowInFront();
        ASSERT_TRUE(screen.IsGameForeground());
        game.Clear();
    }
    void TearDown() override
    {
        g_autoPlay = false;
        PlaySpeed = 2;
    }

    // Performs and lets the posted mouse messages arrive.
    bool Perform(const std::vector<int>& decision)
    {
        const bool result = screen.PerformActions(decision);
        vxtest::PumpedWait(150);
        return result;
    }

    static RecordingWindow* s_game;
    RecordingWindow& game = *s_game;
    GameScreen screen;
};

RecordingWindow* PerformActionsTest::s_game = nullptr;

TEST_F(PerformActionsTest, RegionCodesClickInsideTheirRegion)
{
    for (int code : {76, 77, 78, 83, 87}) {
        SCOPED_TRACE(code);
        for (int round = 0; round < 3; ++round) {
            game.Clear();
            EXPECT_TRUE(Perform({code}));
            const std::vector<Event> clicks = game.Clicks();
            ASSERT_EQ(2u, clicks.size());
            EXPECT_EQ(static_cast<UINT>(WM_LBUTTONDOWN), clicks[0].message);
            EXPECT_EQ(static_cast<UINT>(WM_LBUTTONUP), clicks[1].message);
            EXPECT_TRUE(Inside(clicks[0].client, screen.regions[code]))
                << clicks[0].client.x << "," << clicks[0].client.y;
        }
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(kRestPoint.x, cursor.x);
    EXPECT_EQ(kRestPoint.y, cursor.y);
}

TEST_F(PerformActionsTest, ClickPointIsClickedWithinThreePixels)
{
    g_clickPoint.store(200, 150);
    for (int round = 0; round < 5; ++round) {
        game.Clear();
        EXPECT_TRUE(Perform({99}));
        const std::vector<Event> downs = game.Downs();
        ASSERT_EQ(1u, downs.size());
        EXPECT_LE(std::abs(downs[0].client.x - 200), kClickBoxHalf);
        EXPECT_LE(std::abs(downs[0].client.y - 150), kClickBoxHalf);
    }
}

TEST_F(PerformActionsTest, MarkedSquareClickVisitsTheHoverBoxAndPutsThePointerBack)
{
    g_clickPoint.store(200, 150);
    g_hoverAfterClick = true;
    EXPECT_TRUE(Perform({99}));
    ASSERT_EQ(1u, game.Downs().size());
    bool visited = false;
    bool movedAfterClick = false;
    for (const Event& e : game.events) {
        if (e.message == WM_LBUTTONUP) {
            movedAfterClick = true;
        } else if (movedAfterClick && e.message == WM_MOUSEMOVE && Inside(e.client, g_hoverBox)) {
            visited = true;
        }
    }
    EXPECT_TRUE(visited);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(kRestPoint.x, cursor.x);
    EXPECT_EQ(kRestPoint.y, cursor.y);
}

TEST_F(PerformActionsTest, NothingOutsideTheAllowedCodesOrTheWindowIsClicked)
{
    struct Case {
        const char* name;
        std::vector<int> decision;
        POINT clickPoint;
    };
    const Case cases[] = {
        {"empty decision", {}, {200, 150}},
        {"codes that are no click", {75, 82, 88, 92, 0, -1, 100, 1000}, {200, 150}},
        {"region never laid out", {79, 80, 81, 84, 85, 86}, {200, 150}},
        {"click box over the left edge", {99}, {2, 50}},
        {"click box over the top edge", {99}, {50, 2}},
        {"click box over the right edge", {99}, {698, 50}},
        {"no click point", {99}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Clear();
        g_clickPoint.store(c.clickPoint);
        EXPECT_TRUE(Perform(c.decision));
        EXPECT_TRUE(game.Clicks().empty());
    }
    // A region reaching past the window's bottom edge is skipped.
    game.Clear();
    screen.regions[76] = RECT{40, 480, 154, 510};
    EXPECT_TRUE(Perform({76}));
    EXPECT_TRUE(game.Clicks().empty());
}

TEST_F(PerformActionsTest, ClickPointIsNotUsedWhileTheWorkerRuns)
{
    g_clickPoint.store(200, 150);
    g_engineBusy = true;
    EXPECT_TRUE(Perform({99}));
    g_engineBusy = false;
    EXPECT_TRUE(game.Clicks().empty());
}

TEST_F(PerformActionsTest, NothingIsClickedWhenAutoPlayIsOff)
{
    g_autoPlay = false;
    g_clickPoint.store(200, 150);
    EXPECT_TRUE(Perform({76, 99}));
    EXPECT_TRUE(game.Clicks().empty());
}

TEST_F(PerformActionsTest, NothingIsClickedWhenTheGameIsNotInFront)
{
    RecordingWindow other{RECT{900, 100, 1200, 400}, RGB(120, 40, 40)};
    other.ShowInFront();
    ASSERT_FALSE(screen.IsGameForeground());
    g_clickPoint.store(200, 150);
    EXPECT_TRUE(Perform({76, 99}));
    EXPECT_TRUE(game.Clicks().empty());
    EXPECT_TRUE(other.Clicks().empty());
}

TEST_F(PerformActionsTest, NothingIsClickedWhileThePrimaryButtonIsHeld)
{
    // The user holds the button down on the game, away from every target.
    SetCursorPos(kGameOuter.left + 650, kGameOuter.top + 20);
    vxtest::PumpedWait(50);
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &press, sizeof(INPUT));
    vxtest::PumpedWait(100);
    const bool held = IsMouseButtonDown(false);
    game.Clear();
    g_clickPoint.store(200, 150);
    screen.PerformActions({76, 99});
    vxtest::PumpedWait(100);
    const std::vector<Event> downs = game.Downs();
    INPUT release{};
    release.type = INPUT_MOUSE;
    release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &release, sizeof(INPUT));
    vxtest::PumpedWait(100);
    ASSERT_TRUE(held);
    EXPECT_TRUE(downs.empty());
}

TEST_F(PerformActionsTest, CoveredPointsAreNeverClickedThrough)
{
    // An always-on-top window (like the program's own dialog) over the left
    // half of region 76 and all of region 77, not activated.
    RecordingWindow cover{RECT{100 + 30, 100 + 50, 100 + 97, 100 + 100}, RGB(200, 200, 0),
                          WS_EX_TOPMOST | WS_EX_NOACTIVATE};
    RecordingWindow coverAll{RECT{100 + 290, 100 + 290, 100 + 340, 100 + 330}, RGB(200, 0, 200),
                             WS_EX_TOPMOST | WS_EX_NOACTIVATE};
    cover.ShowWithoutActivating();
    coverAll.ShowWithoutActivating();
    SetForegroundWindow(game.hwnd());
    vxtest::PumpedWait(100);
    ASSERT_TRUE(screen.IsGameForeground());
    game.Clear();

    for (int round = 0; round < 12; ++round) {
        EXPECT_TRUE(Perform({76}));
        EXPECT_TRUE(Perform({77}));
    }
    EXPECT_TRUE(cover.Clicks().empty());
    EXPECT_TRUE(coverAll.Clicks().empty());
    for (const Event& e : game.Downs()) {
        EXPECT_TRUE(Inside(e.client, screen.regions[76]));
        EXPECT_GE(e.client.x, 97); // only the uncovered right part of region 76
    }
}

TEST_F(PerformActionsTest, ChildWindowsOfTheGameCountAsTheGame)
{
    // Browsers show the page in a child window.
    RecordingWindow page{RECT{0, 0, 700, 500}, RGB(0, 80, 160), 0, game.hwnd()};
    vxtest::PumpedWait(100);
    game.Clear();
    EXPECT_TRUE(Perform({77}));
    const std::vector<Event> downs = page.Downs();
    ASSERT_EQ(1u, downs.size());
    EXPECT_TRUE(Inside(downs[0].client, screen.regions[77]));
}

TEST_F(PerformActionsTest, CodesArePacedByThePlaySpeed)
{
    for (int speed : {1, 2}) {
        SCOPED_TRACE(speed);
        PlaySpeed = speed;
        game.Clear();
        const DWORD start = GetTickCount();
        EXPECT_TRUE(screen.PerformActions({76, 77, 78}));
        const DWORD elapsed = GetTickCount() - start;
        vxtest::PumpedWait(150);
        const std::vector<Event> downs = game.Downs();
        ASSERT_EQ(3u, downs.size());
        EXPECT_TRUE(Inside(downs[0].client, screen.regions[76]));
        EXPECT_TRUE(Inside(downs[1].client, screen.regions[77]));
        EXPECT_TRUE(Inside(downs[2].client, screen.regions[78]));
        const LONG pause = speed * 301;
        EXPECT_GE(downs[1].time - downs[0].time, pause);
        EXPECT_GE(downs[2].time - downs[1].time, pause);
        EXPECT_GE(elapsed, static_cast<DWORD>(2 * pause));
    }
}

TEST_F(PerformActionsTest, SkippedCodeStillWaitsItsPause)
{
    game.Clear();
    const DWORD start = GetTickCount();
    EXPECT_TRUE(screen.PerformActions({82, 76}));
    EXPECT_GE(GetTickCount() - start, 301u);
    vxtest::PumpedWait(150);
    const std::vector<Event> downs = game.Downs();
    ASSERT_EQ(1u, downs.size());
}

// The pauses a decision asked for, through the pause seam: recorded, not waited.
std::vector<DWORD> g_pauses;
bool g_pauseAnswer = true;      // what the recorded pause answers (false: a quit came)
bool g_pauseStopsAutoPlay = false;

bool RecordPause(DWORD ms)
{
    g_pauses.push_back(ms);
    if (g_pauseStopsAutoPlay) {
        g_autoPlay = false;
    }
    return g_pauseAnswer;
}

// Puts the real pause back however a test ends.
struct RecordedPauses {
    RecordedPauses()
    {
        g_pauses.clear();
        g_pauseAnswer = true;
        g_pauseStopsAutoPlay = false;
        g_actionPause = &RecordPause;
    }
    ~RecordedPauses() { g_actionPause = WaitPumping; }
};

TEST_F(PerformActionsTest, PausesComeBetweenCodesNeverAfterTheLast)
{
    g_clickPoint.store(200, 150);
    struct Case {
        const char* name;
        std::vector<int> decision;
        int speed;
        size_t pauses;
        size_t clicks;
    };
    const Case cases[] = {
        {"empty decision", {}, 2, 0, 0},
        {"one region", {76}, 2, 0, 1},
        {"the click point alone", {99}, 2, 0, 1},
        {"a code that is no click", {82}, 2, 0, 0},
        {"two codes", {76, 99}, 2, 1, 2},
        {"three codes at the slowest speed", {76, 77, 78}, 10, 2, 3},
        {"a skipped code between two", {76, 82, 77}, 1, 2, 2},
        {"a skipped code last", {76, 82}, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySpeed = c.speed;
        game.Clear();
        const RecordedPauses recorded;
        EXPECT_TRUE(Perform(c.decision));
        EXPECT_EQ(g_pauses, std::vector<DWORD>(c.pauses, static_cast<DWORD>(c.speed) * 301));
        EXPECT_EQ(game.Downs().size(), c.clicks);
    }
}

TEST_F(PerformActionsTest, WhatHappensInThePauseStopsTheRest)
{
    struct Case {
        const char* name;
        bool quit;
        bool stopAutoPlay;
    };
    const Case cases[] = {
        {"a quit message", true, false},
        {"auto-play switched off", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Clear();
        const RecordedPauses recorded;
        g_pauseAnswer = !c.quit;
        g_pauseStopsAutoPlay = c.stopAutoPlay;
        EXPECT_TRUE(Perform({76, 77, 78}));
        EXPECT_EQ(g_pauses.size(), 1u);
        const std::vector<Event> downs = game.Downs();
        ASSERT_EQ(1u, downs.size());
        EXPECT_TRUE(Inside(downs[0].client, screen.regions[76]));
        g_autoPlay = true;
    }
}

void CALLBACK StopAutoPlay(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    g_autoPlay = false;
}

TEST_F(PerformActionsTest, AutoPlaySwitchedOffDuringThePauseStopsTheRest)
{
    PlaySpeed = 2;
    // Due before the first click is over (its button is held 8 ms or more),
    // so the first message pass of the pause switches auto-play off.
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &StopAutoPlay);
    ASSERT_NE(0u, timer);
    EXPECT_TRUE(Perform({76, 77, 78}));
    KillTimer(nullptr, timer);
    const std::vector<Event> downs = game.Downs();
    ASSERT_EQ(1u, downs.size());
    EXPECT_TRUE(Inside(downs[0].client, screen.regions[76]));
}

TEST_F(PerformActionsTest, NoGameAreaNoClick)
{
    screen.anchorX = 0;
    EXPECT_TRUE(Perform({76}));
    screen.anchorX = 450;
    screen.gameWindow = nullptr;
    EXPECT_TRUE(Perform({76}));
    EXPECT_TRUE(game.Clicks().empty());
}

TEST(ActionTargetTest, TargetRectangles)
{
    RECT regions[kStatusLength];
    for (RECT& r : regions) {
        r = RECT{0, 10, 0, 10};
    }
    regions[76] = RECT{10, 20, 30, 40};
    regions[83] = RECT{10, 20, 10, 40}; // no width
    regions[84] = RECT{10, 20, 30, 20}; // no height
    regions[85] = RECT{30, 20, 10, 40}; // turned over
    RECT target{};
    ASSERT_TRUE(ActionTargetRect(76, regions, POINT{-1, -1}, target));
    EXPECT_EQ(10, target.left);
    EXPECT_EQ(40, target.bottom);
    ASSERT_TRUE(ActionTargetRect(99, regions, POINT{100, 200}, target));
    EXPECT_EQ(97, target.left);
    EXPECT_EQ(197, target.top);
    EXPECT_EQ(103, target.right);
    EXPECT_EQ(203, target.bottom);
    for (int code : {83, 84, 85, 77, 75, 82, 88, 92, 98, 100, -5}) {
        EXPECT_FALSE(ActionTargetRect(code, regions, POINT{100, 200}, target)) << code;
    }
    EXPECT_EQ(301u, ActionPauseMs(1));
    EXPECT_EQ(602u, ActionPauseMs(2));
    EXPECT_EQ(3010u, ActionPauseMs(10));
    // A broken setting never gives an endless or missing pause.
    EXPECT_EQ(301u, ActionPauseMs(0));
    EXPECT_EQ(301u, ActionPauseMs(-7));
    EXPECT_EQ(3010u, ActionPauseMs(1000));
}

} // namespace
