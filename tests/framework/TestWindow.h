// A plain top-level popup window for paint tests: no frame, so its client area
// is the whole window at a known place of the screen. WM_PAINT runs the
// handler the test sets (BeginPaint / EndPaint when there is none); the
// background is never erased.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

class TestWindow {
public:
    TestWindow(int x, int y, int width, int height) {
        static const char* const kClass = "VxTestWindow";
        WNDCLASSA wc{};
        wc.lpfnWndProc = &TestWindow::Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        RegisterClassA(&wc); // fails harmlessly when already registered
        m_window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClass, "vx test",
                                   WS_POPUP, x, y, width, height, nullptr, nullptr,
                                   wc.hInstance, nullptr);
        SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~TestWindow() {
        if (m_window) DestroyWindow(m_window);
        Pump(50);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return m_window; }

    void Show() {
        ShowWindow(m_window, SW_SHOWNOACTIVATE);
        UpdateWindow(m_window);
        Pump(300);
    }

    // Paints the whole client area again now, through the current handler.
    void Repaint() {
        InvalidateRect(m_window, nullptr, FALSE);
        UpdateWindow(m_window);
    }

    std::function<void(HWND)> onPaint;

    // Keeps the message queue flowing for `ms` milliseconds.
    static void Pump(DWORD ms) {
        const DWORD start = GetTickCount();
        do {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            Sleep(10);
        } while (GetTickCount() - start < ms);
    }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
        auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_ERASEBKGND) return 1;
        if (message == WM_PAINT && self && self->onPaint) {
            self->onPaint(window);
            return 0;
        }
        return DefWindowProcA(window, message, wp, lp);
    }

    HWND m_window = nullptr;
};

// Pixels of a rectangle of a device context, read through a 32-bit DIB, as
// COLORREF values (red in the low byte), row by row from the top.
inline std::vector<COLORREF> CapturePixels(HDC source, int x, int y, int width, int height) {
    std::vector<COLORREF> pixels;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(source);
    HGDIOBJ previous = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
    GdiFlush();
    const auto* row = static_cast<const uint32_t*>(bits);
    pixels.reserve(static_cast<size_t>(width) * height);
    for (int i = 0; i < width * height; ++i) {
        const uint32_t p = row[i];
        pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(dib);
    return pixels;
}

inline int CountPixels(const std::vector<COLORREF>& pixels, COLORREF colour) {
    int n = 0;
    for (COLORREF p : pixels) n += p == colour;
    return n;
}
