// A real window for the desktop tests, at a known place of the screen: painted
// by a callback, with a hook that sees its messages first. Without a frame
// (the default popup style) its client area is the whole window.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "tests/support/PumpedWait.h"

namespace vxtest {

// Fills `rect` (right and bottom edges excluded) with one colour.
inline void FillSolid(HDC dc, RECT rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

struct WindowOptions {
    DWORD style = WS_POPUP;
    DWORD exStyle = WS_EX_TOPMOST;
    std::string title = "vx test";
    // Registered on first use; double clicks reach the window.
    std::string className = "VxDesktopTestWindow";
    // A child of this window (WS_CHILD takes the place of WS_POPUP); `outer`
    // is then in the parent's client coordinates.
    HWND parent = nullptr;
};

class DesktopWindow {
public:
    using Painter = std::function<void(HDC)>;
    // Sees each message before the window does: a value means handled, and is
    // the window's answer.
    using MessageHook = std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)>;

    // A hidden window whose outer rectangle is `outer`.
    explicit DesktopWindow(RECT outer, Painter painter = {}, const WindowOptions& options = {})
        : m_painter(std::move(painter))
    {
        Register(options.className);
        DWORD style = options.style;
        if (options.parent != nullptr) {
            style = (style & ~WS_POPUP) | WS_CHILD;
        }
        m_window = CreateWindowExA(options.exStyle, options.className.c_str(), options.title.c_str(),
                                   style, outer.left, outer.top, outer.right - outer.left,
                                   outer.bottom - outer.top, options.parent, nullptr,
                                   GetModuleHandleA(nullptr), this);
    }
    ~DesktopWindow() { Destroy(); }
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Null when the window could not be made or has gone.
    HWND hwnd() const { return m_window; }

    // Shows the window in front, paints it and waits until the picture has
    // reached the screen.
    void ShowInFront(DWORD ms = 400)
    {
        ShowWindow(m_window, SW_SHOW);
        SetForegroundWindow(m_window);
        PaintNow();
        PumpedWait(ms);
    }

    // Shows the window, painted, without taking the foreground.
    void ShowWithoutActivating(DWORD ms = 300)
    {
        ShowWindow(m_window, SW_SHOWNOACTIVATE);
        UpdateWindow(m_window);
        PumpedWait(ms);
    }

    // Paints the whole client area again now, without waiting.
    void PaintNow()
    {
        InvalidateRect(m_window, nullptr, FALSE);
        UpdateWindow(m_window);
    }

    // Paints the window with another painter and waits for the screen.
    void Repaint(Painter painter, DWORD ms = 400)
    {
        m_painter = std::move(painter);
        PaintNow();
        PumpedWait(ms);
    }

    // Destroys the window now (and lets its last messages pass); the object
    // handles no more messages after this.
    void Destroy()
    {
        if (m_window == nullptr) {
            return;
        }
        const HWND window = m_window;
        m_window = nullptr;
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
        PumpedWait(50);
    }

    // Takes WM_PAINT instead of the painter, BeginPaint included: for tests of
    // paint contexts.
    std::function<void(HWND)> onPaint;
    MessageHook onMessage;

private:
    static void Register(const std::string& className)
    {
        static std::set<std::string> registered;
        if (registered.count(className) != 0) {
            return;
        }
        WNDCLASSA wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &DesktopWindow::Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = className.c_str();
        RegisterClassA(&wc);
        registered.insert(className);
    }

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<DesktopWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self == nullptr) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        if (message == WM_NCDESTROY) {
            // Destroyed from outside (with its parent, say).
            self->m_window = nullptr;
            SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            return DefWindowProcA(window, message, wParam, lParam);
        }
        if (self->onMessage) {
            if (const std::optional<LRESULT> answer = self->onMessage(message, wParam, lParam)) {
                return *answer;
            }
        }
        switch (message) {
        case WM_PAINT:
            if (self->onPaint) {
                self->onPaint(window);
            } else {
                PAINTSTRUCT ps;
                HDC dc = BeginPaint(window, &ps);
                if (self->m_painter) {
                    self->m_painter(dc);
                }
                EndPaint(window, &ps);
            }
            return 0;
        case WM_ERASEBKGND:
            return 1;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    }

    Painter m_painter;
    HWND m_window = nullptr;
};

} // namespace vxtest
