// The stand-in's windows: a browser-like top-level frame (fake toolbar at the
// top, a side bar with the resize mark on the right) holding the page view that
// shows the game content; optionally a bottom-most full-screen sentinel that
// logs every click it receives.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "ArtCache.h"
#include "EventLog.h"
#include "ScreenFlow.h"
#include "StandinOptions.h"
#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"

namespace standin {

constexpr int kToolbarHeight = 60;
constexpr int kSidebarWidth = 40;
// The resize mark's centre in the frame's client area: 21 px left of the
// right edge, 80 px below the view's top.
constexpr int kMarkFromRight = 21;
constexpr int kMarkBelowViewTop = 80;

struct BrowserClasses {
    const char* frame;
    const char* view;
    const char* viewText;
    const char* titleSuffix;
};
BrowserClasses ClassesFor(BrowserKind kind);

class StandinApp {
public:
    StandinApp(const StandinOptions& options, EventLog& log);
    ~StandinApp();
    StandinApp(const StandinApp&) = delete;
    StandinApp& operator=(const StandinApp&) = delete;

    bool Create(HINSTANCE instance, std::string& error);
    int Run();

private:
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SentinelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnView(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSentinel(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    int64_t Now() const;
    POINT ViewOffset() const;
    void LayoutView();
    void RenderIfChanged();
    void PaintFrame(HWND window);
    void PaintView(HWND window);
    void HandleKey(WPARAM key, const char* target);
    void LogWindow();

    StandinOptions m_options;
    EventLog& m_log;
    ScreenFlow m_flow;
    ArtCache m_art;
    HWND m_frame = nullptr;
    HWND m_view = nullptr;
    HWND m_sentinel = nullptr;
    int m_zoom = 100;
    vx::Bitmap m_content;
    vx::MemoryDc m_contentDc;
    vx::SelectGuard m_contentSelect;
    unsigned m_renderedVersion = 0;
    SIZE m_loggedViewSize{0, 0};
    ULONGLONG m_start = 0;
    int64_t m_testNow = 0;     // the game's time with --test-clock
    unsigned m_paintStamp = 0; // 0 until a test asks for one

};

} // namespace standin
