// A real top-level window for the desktop tests: painted by a callback, it
// records the mouse button messages it receives (client coordinates).
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace testwin {

// One mouse button message with its position; client holds the x and y taken from lParam, which
// are relative to the client area.
struct MouseMessage {
    UINT message;
    POINT client;
};

// Handles the thread's messages for about `ms` milliseconds.
inline void Settle(DWORD ms)
{
    // GetTickCount differences are unsigned, so the loop still ends correctly when the counter
    // wraps, and the do-while pumps at least once even when ms is 0.
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        // Handles every queued message of the calling thread, for any of its windows, then sleeps
        // 1 ms before checking the time again.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    } while (GetTickCount() - start < ms);
}

class TestWindow {
public:
    using Painter = std::function<void(HDC)>;

    // A window whose outer rectangle is `outer` (screen coordinates).
    TestWindow(RECT outer, Painter painter, DWORD style = WS_POPUP)
        : m_painter(std::move(painter))
    {
        static const char* const kClass = "VxScreenTestWindow";
        // The class is registered once per process, and later TestWindows reuse it.
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc{};
            // CS_DBLCLKS is needed for the window to receive the double-click messages that Proc
            // records.
            wc.style = CS_DBLCLKS;
            wc.lpfnWndProc = &TestWindow::Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
            wc.lpszClassName = kClass;
            RegisterClassA(&wc);
            registered = true;
        }
        // `this` goes in as the creation parameter, which Proc stores at WM_NCCREATE so later
        // messages reach this object.
        m_window = CreateWindowExA(WS_EX_TOPMOST, kClass, "screen test", style, outer.left,
                                   outer.top, outer.right - outer.left, outer.bottom - outer.top,
                                   nullptr, nullptr, GetModuleHandleA(nullptr), this);
    }
    ~TestWindow() { Destroy(); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND hwnd() const { return m_window; }

    // Shows the window in front, paints it and waits until the picture has
    // reached the screen.
    void ShowAndSettle(DWORD ms = 400)
    {
        // UpdateWindow sends WM_PAINT straight to the window, so the painter has drawn before
        // Settle pumps the messages that remain.
        ShowWindow(m_window, SW_SHOW);
        SetForegroundWindow(m_window);
        InvalidateRect(m_window, nullptr, TRUE);
        UpdateWindow(m_window);
        Settle(ms);
    }

    void Repaint(Painter painter, DWORD ms = 400)
    {
        // The new painter must be in place before the invalidation below, because the synchronous
        // repaint calls it.
        m_painter = std::move(painter);
        InvalidateRect(m_window, nullptr, TRUE);
        UpdateWindow(m_window);
        Settle(ms);
    }

    void Destroy()
    {
        if (m_window != nullptr) {
            DestroyWindow(m_window);
            m_window = nullptr;
            // Pumps 50 ms so the messages that follow DestroyWindow are handled before the caller
            // goes on.
            Settle(50);
        }
    }

    std::vector<MouseMessage> messages;
    std::vector<UINT> posted;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Messages that arrive before WM_NCCREATE find no stored pointer and get default handling.
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self == nullptr) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            if (self->m_painter) {
                self->m_painter(dc);
            }
            EndPaint(window, &ps);
            return 0;
        }
        // Reports the background as erased without drawing anything, so only the painter draws the
        // client area.
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
            // Casting each 16-bit half to short keeps negative client coordinates; for example,
            // 0xFFFF becomes -1.
            self->messages.push_back(
                MouseMessage{message, POINT{static_cast<short>(LOWORD(lParam)),
                                            static_cast<short>(HIWORD(lParam))}});
            return 0;
        case WM_APP:
        case WM_APP + 1:
            self->posted.push_back(message);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    }

    Painter m_painter;
    HWND m_window = nullptr;
};

inline void FillArea(HDC dc, RECT rect, COLORREF colour)
{
    // The brush is created and deleted within the call, so no GDI object outlives it.
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

} // namespace testwin
