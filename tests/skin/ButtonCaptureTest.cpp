// The bitmap buttons and a mouse capture that another window holds: a slider
// being dragged, or an open menu. Auto-play stops in timer ticks and the
// AutoPlay button changes its faces then, whatever the user is doing with the
// mouse elsewhere; none of the button's ways of letting go of the capture
// (new faces, a capture lost while hovering, a pointer move that has left it)
// may end a capture that is not the button's own.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <functional>
#include <thread>

#include "framework/CommonControls.h"
#include "resources/AppIds.h"
#include "screen/Input.h"
#include "tests/skin/SkinTestDialog.h"
#include "tests/support/DesktopWindow.h"

using vxtest::PumpDialog;
using vxtest::PumpUntil;
using vxtest::SlotOf;

namespace {

void PrimaryButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof(input));
}

// A slider of 1 to 10 at 5, in a window of its own beside the dialog, as the
// options dialog's play speed is.
class SliderWindow {
public:
    SliderWindow() : m_frame(RECT{400, 120, 700, 180}, {}, FrameOptions()) {
        vx::EnsureCommonControls();
        m_slider = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS | TBS_BOTH, 10, 10,
                                   280, 40, m_frame.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
        SendMessageA(m_slider, TBM_SETRANGE, TRUE, MAKELPARAM(1, 10));
        SendMessageA(m_slider, TBM_SETPOS, TRUE, 5);
        m_frame.ShowWithoutActivating(100);
    }

    HWND Slider() const { return m_slider; }
    HWND Frame() const { return m_frame.hwnd(); }
    int Position() const { return static_cast<int>(SendMessageA(m_slider, TBM_GETPOS, 0, 0)); }
    void ShowInFront() { m_frame.ShowInFront(200); }

    // Screen pixels: the thumb's middle; the row 30 pixels below the slider's
    // window, off it; and columns beyond either end of its channel.
    POINT Thumb() const {
        RECT thumb{};
        SendMessageA(m_slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        return OnScreen(POINT{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2});
    }
    int RowBelow() const {
        RECT outer{};
        GetWindowRect(m_slider, &outer);
        return outer.bottom + 30;
    }
    int BeyondEnd(bool right) const {
        RECT channel{};
        SendMessageA(m_slider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
        return OnScreen(POINT{right ? channel.right + 20 : channel.left - 20, 0}).x;
    }

private:
    static vxtest::WindowOptions FrameOptions() {
        vxtest::WindowOptions options;
        options.title = "Play speed";
        return options;
    }
    POINT OnScreen(POINT client) const {
        ClientToScreen(m_slider, &client);
        return client;
    }

    vxtest::DesktopWindow m_frame;
    HWND m_slider = nullptr;
};

// A window of another thread in front: while it is, this thread has no active
// window.
class WindowOfAnotherThread {
public:
    WindowOfAnotherThread() : m_thread([this] { Run(); }) {
        const DWORD start = GetTickCount();
        while (!m_ready && GetTickCount() - start < 10000) Sleep(5);
    }
    ~WindowOfAnotherThread() {
        PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
        m_thread.join();
    }
    WindowOfAnotherThread(const WindowOfAnotherThread&) = delete;
    WindowOfAnotherThread& operator=(const WindowOfAnotherThread&) = delete;

    HWND hwnd() const { return m_window; }

private:
    void Run() {
        m_threadId = GetCurrentThreadId();
        vxtest::WindowOptions options;
        options.title = "Another program";
        options.className = "VxCaptureTestOtherThread";
        vxtest::DesktopWindow window(RECT{800, 600, 1000, 700}, {}, options);
        window.ShowInFront(50);
        m_window = window.hwnd();
        m_ready = true;
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    std::atomic<bool> m_ready{false};
    std::atomic<DWORD> m_threadId{0};
    std::atomic<HWND> m_window{nullptr};
    std::thread m_thread;
};

class ButtonCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Open());
        PumpDialog(dialog, 100);
    }
    void TearDown() override {
        if (GetAsyncKeyState(VK_LBUTTON) < 0) PrimaryButton(false);
        if (GetCapture()) ReleaseCapture();
        dialog.Destroy();
        PumpDialog(nullptr, 20);
    }

    bool WaitFor(const std::function<bool()>& done) { return PumpUntil(dialog, done); }
    // The pointer on the button, which lights up and takes the capture.
    bool HoverOver(int id) {
        const RECT slot = SlotOf(id);
        const POINT screen = dialog.ClientToScreen(POINT{slot.left + 40, slot.top + 19});
        MoveMouseTo(screen.x, screen.y);
        CBitmapBtn& button = dialog.Button(id);
        return WaitFor([&] { return button.IsHovering() && GetCapture() == button.Get(); });
    }

    SliderWindow slider;
    vxtest::SkinTestDialog dialog;
};

} // namespace

TEST_F(ButtonCaptureTest, ACaptureThatAnotherWindowHoldsStaysWithIt) {
    enum class Event {
        FacesChange,          // as auto-play starts and stops
        LostWhileHovering,    // the pointer rested on the button when the slider took the capture
        LateMoveWhileInactive // a move for the button, off it, while the program is not active
    };
    struct Case {
        const char* what;
        Event event;
    };
    const Case cases[] = {
        {"the AutoPlay button's faces change", Event::FacesChange},
        {"a hovering button loses the capture to the slider", Event::LostWhileHovering},
        {"a late pointer move reaches the button while the program is not active", Event::LateMoveWhileInactive},
    };
    CBitmapBtn& autoPlay = dialog.Button(IDC_AUTOPLAY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switch (c.event) {
        case Event::FacesChange:
            SetCapture(slider.Slider());
            break;
        case Event::LostWhileHovering:
            ASSERT_TRUE(HoverOver(IDC_AUTOPLAY));
            SetCapture(slider.Slider());
            EXPECT_EQ(GetCapture(), slider.Slider());
            break;
        case Event::LateMoveWhileInactive: {
            WindowOfAnotherThread other;
            ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == other.hwnd() && GetActiveWindow() == nullptr; }));
            SetCapture(slider.Slider());
            // Left of the button, over the dialog.
            autoPlay.Send(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(-40), 10));
            EXPECT_EQ(GetCapture(), slider.Slider());
            break;
        }
        }
        dialog.SetAutoPlayButton(true);
        EXPECT_EQ(GetCapture(), slider.Slider());
        PumpDialog(dialog, 50);
        dialog.SetAutoPlayButton(false);
        PumpDialog(dialog, 50);
        EXPECT_EQ(GetCapture(), slider.Slider());

        ReleaseCapture();
        MoveMouseTo(1200, 1000);
        dialog.SetForeground();
        ASSERT_TRUE(WaitFor([&] { return GetActiveWindow() == dialog.Get() && !autoPlay.IsHovering(); }));
    }
}

TEST_F(ButtonCaptureTest, AButtonThatHoldsTheCaptureStillLetsGoOfIt) {
    enum class Event { AutoPlayFacesChange, CollapseFacesChange, PointerLeaves };
    struct Case {
        const char* what;
        int button;
        Event event;
    };
    const Case cases[] = {
        {"the AutoPlay button's faces change", IDC_AUTOPLAY, Event::AutoPlayFacesChange},
        {"the Collapse button's faces change", IDC_COLLAPSE, Event::CollapseFacesChange},
        {"the pointer leaves the button", IDC_SHOW_HINT, Event::PointerLeaves},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBitmapBtn& button = dialog.Button(c.button);
        ASSERT_TRUE(HoverOver(c.button));
        switch (c.event) {
        case Event::AutoPlayFacesChange:
            dialog.SetAutoPlayButton(true);
            break;
        case Event::CollapseFacesChange:
            dialog.SetCollapseButton(true);
            break;
        case Event::PointerLeaves: {
            // Onto the skin between the buttons.
            const POINT between = dialog.ClientToScreen(POINT{113, 240});
            MoveMouseTo(between.x, between.y);
            ASSERT_TRUE(WaitFor([&] { return !button.IsHovering(); }));
            break;
        }
        }
        EXPECT_FALSE(button.IsHovering());
        EXPECT_EQ(GetCapture(), nullptr);
        dialog.SetAutoPlayButton(false);
        MoveMouseTo(1200, 1000);
        PumpDialog(dialog, 50);
    }
}

// A user's drag strays off the slider; only the capture keeps the slider
// following the pointer then.
TEST_F(ButtonCaptureTest, ASliderDraggedOffItselfWhileTheAutoPlayFacesChangeFollowsThePointer) {
    slider.ShowInFront();
    const POINT grab = slider.Thumb();
    MoveMouseTo(grab.x, grab.y);
    PumpDialog(dialog, 50);
    PrimaryButton(true);
    ASSERT_TRUE(WaitFor([&] { return GetCapture() == slider.Slider(); }));

    // Auto-play stops in a tick meanwhile, and starts again.
    dialog.SetAutoPlayButton(false);
    PumpDialog(dialog, 50);
    dialog.SetAutoPlayButton(true);
    PumpDialog(dialog, 50);
    EXPECT_EQ(GetCapture(), slider.Slider());

    // Down off the slider and its window, then along to either end.
    const int row = slider.RowBelow();
    for (int y = grab.y; y <= row; y += 8) {
        MoveMouseTo(grab.x, y);
        PumpDialog(dialog, 10);
    }
    struct Leg {
        bool right;
        int position;
    };
    for (const Leg leg : {Leg{true, 10}, Leg{false, 1}}) {
        const int from = leg.right ? grab.x : slider.BeyondEnd(true);
        const int to = slider.BeyondEnd(leg.right);
        const int step = leg.right ? 8 : -8;
        for (int x = from; leg.right ? x < to : x > to; x += step) {
            MoveMouseTo(x, row);
            PumpDialog(dialog, 10);
        }
        MoveMouseTo(to, row);
        EXPECT_TRUE(WaitFor([&] { return slider.Position() == leg.position; })) << slider.Position();
        dialog.SetAutoPlayButton(leg.right);
    }
    EXPECT_EQ(GetCapture(), slider.Slider());

    PrimaryButton(false);
    EXPECT_TRUE(WaitFor([&] { return GetCapture() == nullptr; }));
    EXPECT_EQ(slider.Position(), 1);
}
