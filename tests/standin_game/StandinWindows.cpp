#include "StandinWindows.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdio>

#include "ContentPainter.h"
#include "StandinMessages.h"
#include "DigitText.h"
#include "StandinColours.h"
#include "framework/GdiObject.h"
#include "tests/support/Dib32.h"

namespace standin {

namespace {

// The frame's timer id, and the period of its game ticks in milliseconds.
constexpr UINT_PTR kTickTimer = 1;
constexpr UINT kTickMs = 15;
const char* const kSentinelClass = "StandinSentinel";

// Writes a rectangle as a JSON array so the log can take it as a raw field.
std::string Rect(const RECT& r) {
    char text[96];
    std::snprintf(text, sizeof(text), "[%ld,%ld,%ld,%ld]", r.left, r.top, r.right, r.bottom);
    return text;
}

std::string Pair(long a, long b) {
    char text[48];
    std::snprintf(text, sizeof(text), "[%ld,%ld]", a, b);
    return text;
}

void FillClient(HDC dc, const RECT& rect, uint32_t colour) {
    vx::Brush brush = vx::MakeSolidBrush(colour);
    FillRect(dc, &rect, brush);
}

// The `this` pointer passed to CreateWindowExA arrives with WM_NCCREATE and is kept in the
// window's user data. Messages that come before it find 0 and go to DefWindowProcA.
StandinApp* AppOf(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<StandinApp*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

} // namespace

BrowserClasses ClassesFor(BrowserKind kind) {
    switch (kind) {
    case BrowserKind::Chrome:
        return {"Chrome_WidgetWin_1", "Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", " - Chromium"};
    case BrowserKind::Edge:
        return {"ApplicationFrameWindow", "Windows.UI.Core.CoreWindow", "Microsoft Edge", " - Microsoft Edge"};
    case BrowserKind::Firefox:
        return {"MozillaWindowClass", "MozillaCompositorWindowClass", "", " - Mozilla Firefox"};
    case BrowserKind::Ie:
        return {"IEFrame", "Internet Explorer_Server", "", " - Internet Explorer"};
    case BrowserKind::Plain: break;
    }
    return {"StandinGameFrame", "StandinGameView", "", ""};
}

StandinApp::StandinApp(const StandinOptions& options, EventLog& log)
    : m_options(options),
      m_log(log),
      m_flow(options, log),
      m_art([this](int id) { m_log.Write(Now(), "art_missing", JsonFields().Int("id", id)); }),
      m_zoom(options.zoom) {
    m_start = GetTickCount64();
}

StandinApp::~StandinApp() {
    m_contentSelect.Restore();
}

// Under --test-clock, time moves only through kAdvanceClockMessage. Otherwise it is the
// milliseconds since construction.
int64_t StandinApp::Now() const {
    if (m_options.testClock) return m_testNow;
    return static_cast<int64_t>(GetTickCount64() - m_start);
}

bool StandinApp::Create(HINSTANCE instance, std::string& error) {
    // The window event and the first screen (with its cards) are one step.
    EventLog::Step logStep(m_log);
    BrowserClasses classes = ClassesFor(m_options.browser);

    // The three classes differ only in procedure and name. Registering an existing class fails, so
    // Create can succeed only once per process.
    WNDCLASSEXA frameClass{};
    frameClass.cbSize = sizeof(frameClass);
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    frameClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    frameClass.lpszClassName = classes.frame;
    WNDCLASSEXA viewClass = frameClass;
    viewClass.lpfnWndProc = ViewProc;
    viewClass.lpszClassName = classes.view;
    WNDCLASSEXA sentinelClass = frameClass;
    sentinelClass.lpfnWndProc = SentinelProc;
    sentinelClass.lpszClassName = kSentinelClass;
    if (!RegisterClassExA(&frameClass) || !RegisterClassExA(&viewClass) || !RegisterClassExA(&sentinelClass)) {
        error = "cannot register the window classes";
        return false;
    }

    // The content picture the view shows, 32 bits per pixel, top row first.
    uint32_t* bits = nullptr;
    // The content is a DIB held selected in a memory DC; m_contentSelect undoes the selection in
    // the destructor.
    m_content = vx::Bitmap(vxtest::MakeDib32(kContentWidth, kContentHeight, &bits));
    m_contentDc = vx::MemoryDc(nullptr);
    if (!m_content || m_contentDc.IsNull()) {
        error = "cannot make the content bitmap";
        return false;
    }
    m_contentSelect = vx::SelectGuard(m_contentDc, m_content);

    // The sentinel spans every monitor. No-activate styles and the bottom of the z-order keep it
    // behind other windows, so it only receives clicks that land on bare desktop.
    if (m_options.sentinel) {
        int x = GetSystemMetrics(SM_XVIRTUALSCREEN);
        int y = GetSystemMetrics(SM_YVIRTUALSCREEN);
        int w = GetSystemMetrics(SM_CXVIRTUALSCREEN);
        int h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
        m_sentinel = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kSentinelClass, "", WS_POPUP, x, y, w, h,
                                     nullptr, nullptr, instance, this);
        if (!m_sentinel) {
            error = "cannot create the sentinel window (error " + std::to_string(GetLastError()) + ")";
            return false;
        }
        ShowWindow(m_sentinel, SW_SHOWNOACTIVATE);
        SetWindowPos(m_sentinel, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // Asks for a client area of exactly the view plus the sidebar across, and the view plus the
    // toolbar down. AdjustWindowRectEx widens this to the outer size that includes the caption and
    // borders.
    RECT outer{0, 0, m_options.viewWidth + kSidebarWidth, m_options.viewHeight + kToolbarHeight};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    std::string title = m_options.title.empty() ? std::string("Bingo Stand-in") + classes.titleSuffix
                                                : m_options.title;
    m_frame = CreateWindowExA(0, classes.frame, title.c_str(), style, m_options.posX, m_options.posY,
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, this);
    if (!m_frame) {
        error = "cannot create the game window (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    // Placed just under the toolbar. LayoutView then fits the view to the frame's real client
    // area.
    m_view = CreateWindowExA(0, classes.view, classes.viewText, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0,
                             kToolbarHeight, m_options.viewWidth, m_options.viewHeight, m_frame, nullptr, instance,
                             this);
    if (!m_view) {
        error = "cannot create the page view";
        return false;
    }
    LayoutView();
    RECT viewRect{};
    GetWindowRect(m_view, &viewRect);
    // Recorded before the frame is shown, so a WM_SIZE that reports this same size writes no
    // resize event.
    m_loggedViewSize = SIZE{viewRect.right - viewRect.left, viewRect.bottom - viewRect.top};
    ShowWindow(m_frame, SW_SHOW);
    SetForegroundWindow(m_frame);
    SetFocus(m_view);
    // The window event is logged before the flow starts, so it comes first in this step, ahead of
    // the first screen's events.
    LogWindow();
    POINT offset = ViewOffset();
    m_flow.SetView(offset.x, offset.y, m_zoom, Now());
    m_flow.Start(Now());
    RenderIfChanged();
    UpdateWindow(m_frame);
    // The tick timer starts only once the first picture is drawn.
    SetTimer(m_frame, kTickTimer, kTickMs, nullptr);
    return true;
}

// Ends on WM_QUIT, or when GetMessageA fails with -1, and returns 0 either way.
int StandinApp::Run() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

// Measured from the frame's outer corner, caption and border included, not from its client area;
// it is 0,0 before both windows exist and after they are destroyed.
POINT StandinApp::ViewOffset() const {
    RECT frame{};
    RECT view{};
    if (!m_frame || !m_view || !GetWindowRect(m_frame, &frame) || !GetWindowRect(m_view, &view)) return POINT{0, 0};
    return POINT{view.left - frame.left, view.top - frame.top};
}

void StandinApp::LogWindow() {
    RECT frame{};
    RECT view{};
    GetWindowRect(m_frame, &frame);
    GetWindowRect(m_view, &view);
    m_loggedViewSize = SIZE{view.right - view.left, view.bottom - view.top};
    POINT offset = ViewOffset();
    RECT client{};
    GetClientRect(m_frame, &client);
    POINT origin{0, 0};
    ClientToScreen(m_frame, &origin);
    // The client origin's offset from the window corner, plus the client's right edge, less
    // kMarkFromRight. This puts the logged point on the centre where PaintFrame draws the mark.
    long markX = origin.x - frame.left + client.right - kMarkFromRight;
    long markY = origin.y - frame.top + kToolbarHeight + kMarkBelowViewTop;
    BrowserClasses classes = ClassesFor(m_options.browser);
    char title[256] = {};
    GetWindowTextA(m_frame, title, sizeof(title));
    JsonFields f;
    f.Int("hwnd", static_cast<long long>(reinterpret_cast<uintptr_t>(m_frame)))
        .Int("view_hwnd", static_cast<long long>(reinterpret_cast<uintptr_t>(m_view)))
        .Int("sentinel_hwnd", static_cast<long long>(reinterpret_cast<uintptr_t>(m_sentinel)))
        .Int("pid", static_cast<long long>(GetCurrentProcessId()))
        .Str("browser", BrowserName(m_options.browser))
        .Str("class", classes.frame)
        .Str("view_class", classes.view)
        .Str("view_text", classes.viewText)
        .Str("title", title)
        .Raw("window", Rect(frame))
        .Raw("view", Rect(view))
        .Raw("view_offset", Pair(offset.x, offset.y))
        .Raw("resize_mark", Pair(markX, markY))
        .Int("zoom", m_zoom)
        .Bool("digit_fonts", DigitFontsAvailable())
        .Int("start_tick", static_cast<long long>(m_start));
    m_log.Write(Now(), "window", f);
}

void StandinApp::LayoutView() {
    if (!m_frame || !m_view) return;
    RECT client{};
    GetClientRect(m_frame, &client);
    // Kept at least 1 pixel so a frame shrunk below the sidebar or toolbar still gives the view a
    // size.
    int width = std::max<long>(1, client.right - kSidebarWidth);
    int height = std::max<long>(1, client.bottom - kToolbarHeight);
    MoveWindow(m_view, 0, kToolbarHeight, width, height, TRUE);
}

void StandinApp::RenderIfChanged() {
    // Skips the redraw when the flow has not changed since the last render.
    if (m_flow.Version() == m_renderedVersion) return;
    m_renderedVersion = m_flow.Version();
    PaintContent(m_contentDc, m_flow, m_art);
    // Finishes the GDI drawing into the DIB before the view copies it.
    GdiFlush();
    if (m_view) {
        InvalidateRect(m_view, nullptr, FALSE);
        UpdateWindow(m_view);
    }
}

void StandinApp::PaintFrame(HWND window) {
    vx::PaintDc paint(window);
    if (paint.IsNull()) return;
    RECT client{};
    GetClientRect(window, &client);
    FillClient(paint, RECT{0, 0, client.right, kToolbarHeight}, kToolbar);
    FillClient(paint, RECT{80, 18, std::max<long>(81, client.right - 100), 42}, 0xFFFFFF);
    // m_paintStamp stays 0 until the first paint-sync request, so no stamp is drawn before then.
    if (m_paintStamp != 0) {
        FillClient(paint, RECT{kStampX, kStampY, kStampX + kStampSize, kStampY + kStampSize},
                   StampColour(m_paintStamp));
    }
    RECT side{client.right - kSidebarWidth, kToolbarHeight, client.right, client.bottom};
    FillClient(paint, side, kPage);
    TemplateSpec mark = ResizeMarkTemplate();
    // Centres the mark on the point LogWindow reports as resize_mark.
    int left = client.right - kMarkFromRight - mark.width / 2;
    int top = kToolbarHeight + kMarkBelowViewTop - mark.height / 2;
    m_art.Draw(paint, mark.id, left, top);
}

void StandinApp::PaintView(HWND window) {
    vx::PaintDc paint(window);
    if (paint.IsNull()) return;
    RECT client{};
    GetClientRect(window, &client);
    // Integer percent scaling: at zoom 50 each side halves, rounded down.
    int width = kContentWidth * m_zoom / 100;
    int height = kContentHeight * m_zoom / 100;
    // At 100 the copy is exact. Other zooms stretch with COLORONCOLOR, which drops or repeats
    // pixels without blending.
    if (m_zoom == 100) {
        BitBlt(paint, 0, 0, width, height, m_contentDc, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(paint, COLORONCOLOR);
        StretchBlt(paint, 0, 0, width, height, m_contentDc, 0, 0, kContentWidth, kContentHeight, SRCCOPY);
    }
    // Fills the part of the view the content does not reach. The bottom strip stops at the
    // content's width so it does not cover the right strip again.
    if (client.right > width) FillClient(paint, RECT{width, 0, client.right, client.bottom}, kBrowserPage);
    if (client.bottom > height) FillClient(paint, RECT{0, height, std::min<long>(width, client.right), client.bottom},
                                           kBrowserPage);
}

void StandinApp::HandleKey(WPARAM key, const char* target) {
    // A negative result means the high bit is set, which is how GetKeyState reports a key that is
    // down.
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    m_log.Write(Now(), "key", JsonFields().Int("vk", static_cast<long long>(key)).Bool("ctrl", ctrl).Str("target", target));
    // Ctrl+0 is the only path that changes m_zoom after construction. The flow is told the new
    // zoom and the view is repainted at 100.
    if (ctrl && (key == '0' || key == VK_NUMPAD0)) {
        int from = m_zoom;
        m_zoom = 100;
        m_log.Write(Now(), "zoom", JsonFields().Int("from", from).Int("to", m_zoom).Str("reason", "ctrl+0"));
        POINT offset = ViewOffset();
        m_flow.SetView(offset.x, offset.y, m_zoom, Now());
        if (m_view) InvalidateRect(m_view, nullptr, FALSE);
    }
}

LRESULT CALLBACK StandinApp::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    StandinApp* app = AppOf(window, message, lParam);
    return app ? app->OnFrame(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK StandinApp::ViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    StandinApp* app = AppOf(window, message, lParam);
    return app ? app->OnView(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK StandinApp::SentinelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    StandinApp* app = AppOf(window, message, lParam);
    return app ? app->OnSentinel(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT StandinApp::OnFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Each message is a step: what it changed is logged and settled together.
    EventLog::Step logStep(m_log);
    switch (message) {
    // Ignores the WM_SIZE that comes while the frame is created, before the view exists.
    case WM_SIZE:
        if (window == m_frame && m_view) {
            LayoutView();
            RECT frame{};
            GetWindowRect(window, &frame);
            RECT view{};
            GetWindowRect(m_view, &view);
            SIZE size{view.right - view.left, view.bottom - view.top};
            // Only a change in the view's size is logged and passed to the flow; moves or
            // same-size resizes stop here.
            if (size.cx == m_loggedViewSize.cx && size.cy == m_loggedViewSize.cy) return 0;
            m_loggedViewSize = size;
            POINT offset = ViewOffset();
            m_log.Write(Now(), "resize",
                        JsonFields()
                            .Raw("window", Rect(frame))
                            .Raw("view", Rect(view))
                            .Int("view_width", view.right - view.left)
                            .Int("view_height", view.bottom - view.top)
                            .Raw("view_offset", Pair(offset.x, offset.y)));
            m_flow.SetView(offset.x, offset.y, m_zoom, Now());
            // Repaints the frame so the sidebar and mark follow the new right edge.
            InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_PAINT:
        PaintFrame(window);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased so that only WM_PAINT draws; every pixel of the frame
        // is either painted or covered.
        return 1;
    case WM_ACTIVATE:
        // Keeps keyboard focus on the view whenever the frame is activated or given focus.
        if (LOWORD(wParam) != WA_INACTIVE && m_view) SetFocus(m_view);
        return 0;
    case WM_SETFOCUS:
        if (m_view) SetFocus(m_view);
        return 0;
    case WM_KEYDOWN:
        HandleKey(wParam, "frame");
        return 0;
    case WM_LBUTTONDOWN: {
        POINT offset{0, 0};
        ClientToScreen(window, &offset);
        RECT frame{};
        GetWindowRect(window, &frame);
        // Turns the client point into window coordinates: client point plus client origin, minus
        // the window's corner.
        m_log.Write(Now(), "frame_click",
                    JsonFields()
                        .Int("wx", GET_X_LPARAM(lParam) + offset.x - frame.left)
                        .Int("wy", GET_Y_LPARAM(lParam) + offset.y - frame.top));
        return 0;
    }
    case kPaintSyncMessage:
        if (window != m_frame) break;
        RenderIfChanged();
        // Wraps past 0, since 0 is the answer SettleWindow treats as no stamp.
        if (++m_paintStamp == 0) m_paintStamp = 1;
        // The view first, the frame with the stamp last.
        if (m_view) RedrawWindow(m_view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // Redrawing the frame last means the stamp reaches the screen only after the view's
        // picture has been painted.
        RedrawWindow(m_frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
        return m_paintStamp;
    case kAdvanceClockMessage:
        // Without --test-clock, or when sent to another window, this answers 0 and leaves the time
        // alone.
        if (window != m_frame || !m_options.testClock) return 0;
        m_testNow += static_cast<int64_t>(wParam);
        // One transition per tick: run them until nothing more falls due.
        for (int step = 0; step < 16 && !m_flow.Finished(); ++step) {
            const unsigned before = m_flow.Version();
            m_flow.Tick(Now());
            if (m_flow.Version() == before) break;
        }
        RenderIfChanged();
        // A finished game destroys the frame from inside the sent message and answers 0, which
        // AdvanceClock reports as the game having ended.
        if (m_flow.Finished()) {
            DestroyWindow(window);
            return 0;
        }
        return static_cast<LRESULT>(m_testNow);
    case WM_TIMER:
        // Under --test-clock, Now() does not move, so these ticks run at a fixed time.
        if (wParam == kTickTimer) {
            m_flow.Tick(Now());
            RenderIfChanged();
            if (m_flow.Finished()) DestroyWindow(window);
        }
        return 0;
    // Clears the handles so ViewOffset and LayoutView return early from here on. PostQuitMessage
    // ends Run.
    case WM_DESTROY:
        KillTimer(window, kTickTimer);
        if (m_sentinel) DestroyWindow(m_sentinel);
        m_sentinel = nullptr;
        m_frame = nullptr;
        m_view = nullptr;
        m_log.Write(Now(), "closed");
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT StandinApp::OnView(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    EventLog::Step logStep(m_log);
    switch (message) {
    case WM_PAINT:
        PaintView(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
        HandleKey(wParam, "view");
        return 0;
    case WM_LBUTTONDOWN: {
        SetFocus(window);
        int x = GET_X_LPARAM(lParam);
        int y = GET_Y_LPARAM(lParam);
        // The flow gets the point twice: divided back by the zoom into content pixels (at zoom
        // 200, x 300 becomes 150), and offset into frame-window coordinates. GetMessageTime gives
        // the time the click was sent.
        POINT offset = ViewOffset();
        m_flow.Click(x * 100 / m_zoom, y * 100 / m_zoom, x + offset.x, y + offset.y,
                     static_cast<unsigned>(GetMessageTime()), Now());
        RenderIfChanged();
        return 0;
    }
    case WM_RBUTTONDOWN:
    // Right and middle clicks are only logged, in frame-window coordinates.
    case WM_MBUTTONDOWN: {
        POINT offset = ViewOffset();
        m_log.Write(Now(), "other_click",
                    JsonFields()
                        .Str("button", message == WM_RBUTTONDOWN ? "right" : "middle")
                        .Int("wx", GET_X_LPARAM(lParam) + offset.x)
                        .Int("wy", GET_Y_LPARAM(lParam) + offset.y));
        return 0;
    }
    case WM_MOUSEMOVE:
        // Scaled to content pixels the same way as clicks.
        m_flow.MouseMove(GET_X_LPARAM(lParam) * 100 / m_zoom, GET_Y_LPARAM(lParam) * 100 / m_zoom, Now());
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT StandinApp::OnSentinel(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    EventLog::Step logStep(m_log);
    switch (message) {
    case WM_MOUSEACTIVATE:
        // Clicking the sentinel does not activate it, so the game window keeps the foreground.
        return MA_NOACTIVATE;
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        // Any change in z-order is sent back to the bottom, so nothing can raise the sentinel over
        // other windows.
        if (!(pos->flags & SWP_NOZORDER)) pos->hwndInsertAfter = HWND_BOTTOM;
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Outside clicks are logged in screen coordinates.
        ClientToScreen(window, &point);
        const char* button = message == WM_LBUTTONDOWN ? "left" : message == WM_RBUTTONDOWN ? "right" : "middle";
        m_log.Write(Now(), "outside_click", JsonFields().Int("x", point.x).Int("y", point.y).Str("button", button));
        return 0;
    }
    case WM_PAINT: {
        vx::PaintDc paint(window);
        RECT client{};
        GetClientRect(window, &client);
        FillClient(paint, client, 0x303030);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace standin
