// Helpers of the game-finding tests: top-level and child windows of any class,
// pictures of the game's anchor art painted into a device context, and
// screenshots composed in memory to stand in for g_gameWindowShot.
#pragma once

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/GameScreen.h"
#include "resources/ArtIds.h"
#include "screen/Capture.h"
#include "tests/support/PumpedWait.h"

namespace locatetest {

// Palette of the stand-in art (colour references 0xBBGGRR).
constexpr COLORREF kPage = 0x3A1C14;
constexpr COLORREF kPanel = 0x78462C;
constexpr COLORREF kDialog = 0xECDED8;
constexpr COLORREF kCard = 0xFFFFFF;
constexpr COLORREF kGround = 0x221A18;
constexpr COLORREF kText = 0x212121;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kOrange = 0x0096FF;

using Painter = std::function<void(HDC dc, int width, int height)>;

inline void Fill(HDC dc, RECT rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// A window of any class name; painted by a callback, it records the keys it
// receives. Classes are registered on first use.
class FakeWindow {
public:
    struct Spec {
        std::string className = "VxLocateTestWindow";
        std::string title = "Bingo - Test Browser";
        RECT outer{60, 60, 60 + 640, 60 + 480}; // screen, or parent-client for a child
        DWORD style = WS_POPUP;
        DWORD exStyle = 0;
        HWND parent = nullptr;
        bool show = true;
    };

    explicit FakeWindow(const Spec& spec, Painter painter = {}) : m_painter(std::move(painter))
    {
        Register(spec.className);
        DWORD style = spec.style;
        if (spec.parent != nullptr) {
            style = (style & ~WS_POPUP) | WS_CHILD;
        }
        m_window = CreateWindowExA(spec.exStyle, spec.className.c_str(), spec.title.c_str(), style,
                                   spec.outer.left, spec.outer.top,
                                   spec.outer.right - spec.outer.left,
                                   spec.outer.bottom - spec.outer.top, spec.parent, nullptr,
                                   GetModuleHandleA(nullptr), this);
        if (m_window != nullptr && spec.show) {
            ShowWindow(m_window, spec.parent != nullptr ? SW_SHOW : SW_SHOWNORMAL);
            UpdateWindow(m_window);
        }
    }
    ~FakeWindow()
    {
        if (m_window != nullptr && IsWindow(m_window)) {
            DestroyWindow(m_window);
        }
    }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    HWND hwnd() const { return m_window; }

    void BringToFront(DWORD settleMs = 300)
    {
        SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetForegroundWindow(m_window);
        vxtest::PumpedWait(settleMs);
    }

    void Repaint(Painter painter, DWORD settleMs = 400)
    {
        m_painter = std::move(painter);
        RedrawWindow(m_window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
        vxtest::PumpedWait(settleMs);
    }

    std::vector<WPARAM> keysDown;
    // Called with the new client size when the window is resized.
    std::function<void(int width, int height)> onSize;

private:
    static void Register(const std::string& name)
    {
        static std::set<std::string> registered;
        if (registered.count(name) != 0) {
            return;
        }
        WNDCLASSA wc{};
        wc.lpfnWndProc = &FakeWindow::Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = name.c_str();
        RegisterClassA(&wc);
        registered.insert(name);
    }

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<FakeWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self == nullptr) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            RECT client{};
            GetClientRect(window, &client);
            if (self->m_painter) {
                self->m_painter(dc, client.right, client.bottom);
            } else {
                Fill(dc, client, kPage);
            }
            EndPaint(window, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_KEYDOWN:
            self->keysDown.push_back(wParam);
            return 0;
        case WM_SIZE:
            if (self->onSize) {
                self->onSize(LOWORD(lParam), HIWORD(lParam));
            }
            return 0;
        case WM_NCDESTROY:
            self->m_window = nullptr;
            break;
        default:
            break;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    Painter m_painter;
    HWND m_window = nullptr;
};

// --- the game's art ---

inline SIZE ArtSize(WORD id)
{
    HBITMAP art = LoadResourceBitmap(id);
    int width = 0;
    int height = 0;
    GetBitmapSize(art, width, height);
    if (art != nullptr) {
        DeleteObject(art);
    }
    return SIZE{width, height};
}

// Draws template `id` pixel for pixel with its top-left corner at (left, top).
inline void PaintArt(HDC dc, WORD id, int left, int top)
{
    HBITMAP art = LoadResourceBitmap(id);
    if (art == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    GetBitmapSize(art, width, height);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, art);
    BitBlt(dc, left, top, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(art);
}

// The colour of the rightmost pixel of each row of template `id`.
inline std::vector<COLORREF> ArtRightColumn(WORD id)
{
    std::vector<COLORREF> column;
    HBITMAP art = LoadResourceBitmap(id);
    if (art == nullptr) {
        return column;
    }
    int width = 0;
    int height = 0;
    GetBitmapSize(art, width, height);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, art);
    for (int row = 0; row < height; ++row) {
        column.push_back(GetPixel(memory, width - 1, row));
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    DeleteObject(art);
    return column;
}

// Where the hit centre of template `id` lands when its top-left is (left, top).
inline POINT HitOf(WORD id, int left, int top)
{
    const SIZE size = ArtSize(id);
    return POINT{left + size.cx / 2, top + size.cy / 2};
}

enum class BarText { Dark, Black, None };
enum class BarOrange { Below, Above, None };

// The play-again bar whose left edge is template `id` (998, 997 or 996) with
// its hit centre at `hit`, with the text and orange patch the proof looks for.
inline void PaintPlayAgainBar(HDC dc, WORD id, POINT hit, BarText text = BarText::Dark,
                              BarOrange orange = BarOrange::Below)
{
    const SIZE size = ArtSize(id);
    const int left = hit.x - size.cx / 2;
    const int top = hit.y - size.cy / 2;
    PaintArt(dc, id, left, top);
    const std::vector<COLORREF> right = ArtRightColumn(id);
    for (int row = 0; row < static_cast<int>(right.size()); ++row) {
        Fill(dc, RECT{left + size.cx, top + row, hit.x + 161, top + row + 1}, right[row]);
    }
    if (text != BarText::None) {
        Fill(dc, RECT{hit.x + 40, hit.y - 3, hit.x + 121, hit.y + 4},
             text == BarText::Dark ? kText : kBlack);
    }
    if (orange == BarOrange::Below) {
        Fill(dc, RECT{hit.x + 20, hit.y + 15, hit.x + 31, hit.y + 23}, kOrange);
    } else if (orange == BarOrange::Above) {
        Fill(dc, RECT{hit.x + 20, hit.y - 22, hit.x + 31, hit.y - 14}, kOrange);
    }
}

// The anchor offset of a group's templates: anchor = hit + offset.
inline POINT AnchorOffsetOf(WORD id)
{
    switch (id) {
    case kArtFrameCorner172:
    case kArtFrameCornerBright214:
    case kArtFaintCorner189:
    case kArtFaintCornerDiagonal209:
    case kArtFaintCornerAlt230:
        return POINT{5, 145};
    default:
        return POINT{0, 0};
    }
}

// Paints anchor template `id` so that it yields the anchor point `anchor`
// (group a templates come with their whole play-again bar).
inline void PaintAnchorArt(HDC dc, WORD id, POINT anchor)
{
    if (id == kArtBarEdge998 || id == kArtBarEdge997 || id == kArtBarEdge996) {
        PaintPlayAgainBar(dc, id, anchor);
        return;
    }
    const SIZE size = ArtSize(id);
    const POINT offset = AnchorOffsetOf(id);
    const POINT hit{anchor.x - offset.x, anchor.y - offset.y};
    PaintArt(dc, id, hit.x - size.cx / 2, hit.y - size.cy / 2);
}

// A bitmap like the game-window screenshot (screen format) of a window of
// `width` x `height` (right - left, bottom - top): (width + 1) x (height + 1).
inline HBITMAP ComposeShot(int width, int height, const Painter& painter)
{
    HDC screen = GetDC(nullptr);
    HBITMAP shot = CreateCompatibleBitmap(screen, width + 1, height + 1);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, shot);
    Fill(memory, RECT{0, 0, width + 1, height + 1}, kPage);
    if (painter) {
        painter(memory, width + 1, height + 1);
    }
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return shot;
}

// Replaces g_gameWindowShot by a composed picture.
inline void UseShot(HBITMAP shot)
{
    if (g_gameWindowShot != nullptr) {
        DeleteObject(g_gameWindowShot);
    }
    g_gameWindowShot = shot;
}

// Everything the location keeps between calls back to its start values.
inline void ResetLocateState(GameScreen& screen)
{
    screen.gameWindow = nullptr;
    screen.anchorX = 0;
    screen.anchorY = 0;
    g_cachedGameWindow = nullptr;
    g_mainWnd = nullptr;
    g_gameAreaFound = false;
    g_lastGameWindow = nullptr;
    g_windowRect[0] = RECT{};
    g_windowRect[1] = RECT{};
    g_gameWindowSeenTick = 0;
    g_newGameWindow = false;
    g_resizeMarkSeen = false;
    g_resizeMarkHit = POINT{};
    g_searchPhase = 0;
    g_anchorHit = POINT{};
    g_altArt = false;
    g_resultsLayout2 = false;
    g_anchorByBoardArt = false;
}

} // namespace locatetest
