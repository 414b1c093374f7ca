// A game window made of a picture: a hidden window stands for the game window
// and a bitmap the test paints serves as its screenshot (g_gameWindowShot), so
// every detector, reader and capture crops the test's own pixels.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "game/GameScreen.h"
#include "screen/Capture.h"
#include "screen/PixelSearch.h"

namespace synth {

// The anchor point the tests lay the game out from, and the picture's size.
constexpr int kAx = 500;
constexpr int kAy = 200;
constexpr int kWidth = 900;
constexpr int kHeight = 650;

// Plain backgrounds of the stand-in art.
constexpr COLORREF kPage = 0x3A1C14;
constexpr COLORREF kCard = 0xFFFFFF;
constexpr COLORREF kBoard = 0x242C1C;

inline int Width(const RECT& r) { return r.right - r.left + 1; }
inline int Height(const RECT& r) { return r.bottom - r.top + 1; }
inline bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::string Show(const RECT& r)
{
    std::string text("(");
    text += std::to_string(r.left);
    text += ", ";
    text += std::to_string(r.top);
    text += ", ";
    text += std::to_string(r.right);
    text += ", ";
    text += std::to_string(r.bottom);
    text += ")";
    return text;
}

// A memory device context with a bitmap selected for the length of one job.
class BitmapDC {
public:
    explicit BitmapDC(HBITMAP bitmap) : m_dc(nullptr), m_selected(m_dc, bitmap) {}
    HDC get() const { return m_dc; }

private:
    vx::MemoryDc m_dc;
    vx::SelectGuard m_selected;
};

inline COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    BitmapDC dc(bitmap);
    return GetPixel(dc.get(), x, y) & 0xFFFFFF;
}

inline SIZE SizeOf(HBITMAP bitmap)
{
    int w = 0;
    int h = 0;
    GetBitmapSize(bitmap, w, h);
    return SIZE{w, h};
}

// A picture in the screen's format, installed as the game window's screenshot.
class Canvas {
public:
    explicit Canvas(COLORREF background = kPage, int width = kWidth, int height = kHeight)
    {
        m_bitmap = vx::Bitmap::CreateCompatible(nullptr, width, height);
        Fill(RECT{0, 0, width - 1, height - 1}, background);
        g_gameWindowShot = m_bitmap;
    }
    ~Canvas()
    {
        if (g_gameWindowShot == m_bitmap) {
            g_gameWindowShot = nullptr;
        }
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HBITMAP bitmap() const { return m_bitmap.Get(); }

    // Fills an inclusive rectangle.
    void Fill(RECT r, COLORREF colour)
    {
        BitmapDC dc(m_bitmap);
        const vx::Brush brush = vx::MakeSolidBrush(colour);
        RECT gdi{r.left, r.top, r.right + 1, r.bottom + 1};
        FillRect(dc.get(), &gdi, brush);
    }
    void Set(int x, int y, COLORREF colour)
    {
        BitmapDC dc(m_bitmap);
        SetPixelV(dc.get(), x, y, colour);
    }
    COLORREF Get(int x, int y) const { return PixelOf(m_bitmap, x, y); }

    // Runs `paint` on a device context of the picture.
    void Paint(const std::function<void(HDC)>& paint)
    {
        BitmapDC dc(m_bitmap);
        paint(dc.get());
    }

    // Copies a template resource with its top-left pixel at (left, top);
    // returns its size (0 x 0 when the resource is missing).
    SIZE DrawArt(WORD id, int left, int top)
    {
        const vx::Bitmap art = vx::Bitmap::FromResource(id);
        if (art.IsNull()) {
            ADD_FAILURE() << "no art resource " << id;
            return SIZE{0, 0};
        }
        const SIZE size = art.Size();
        BitmapDC target(m_bitmap);
        BitmapDC source(art);
        BitBlt(target.get(), left, top, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
        return size;
    }

    // Draws a template centred in `area`; returns the hit point a search
    // reports for it (its top-left plus half its size).
    POINT DrawArtIn(WORD id, RECT area)
    {
        const SIZE size = ArtSize(id);
        const int left = area.left + (Width(area) - size.cx) / 2;
        const int top = area.top + (Height(area) - size.cy) / 2;
        DrawArt(id, left, top);
        return POINT{left + size.cx / 2, top + size.cy / 2};
    }

    // Moves every channel of every pixel of an inclusive rectangle by
    // `step` towards the middle of the range (down from 128 up, up below 128).
    void ShiftColours(RECT r, int step)
    {
        BitmapDC dc(m_bitmap);
        auto move = [step](int v) { return v >= 128 ? v - step : v + step; };
        for (int y = r.top; y <= r.bottom; ++y) {
            for (int x = r.left; x <= r.right; ++x) {
                const COLORREF c = GetPixel(dc.get(), x, y);
                SetPixelV(dc.get(), x, y, RGB(move(GetRValue(c)), move(GetGValue(c)), move(GetBValue(c))));
            }
        }
    }

    static SIZE ArtSize(WORD id)
    {
        return vx::Bitmap::FromResource(id).Size();
    }

private:
    vx::Bitmap m_bitmap;
};

// Draws the play-again bar whose edge template has its hit centre at (x, y):
// the edge, the bar body to x + 160, optionally the dark text and the orange
// patch below (or above) it.
inline void DrawPlayAgainBar(Canvas& canvas, WORD edge, int x, int y, COLORREF text,
                             bool withText, int orange /* 0 none, 1 below, -1 above */)
{
    const SIZE size = Canvas::ArtSize(edge);
    const int left = x - size.cx / 2;
    const int top = y - size.cy / 2;
    canvas.DrawArt(edge, left, top);
    for (int row = 0; row < size.cy; ++row) {
        const COLORREF body = canvas.Get(left + size.cx - 1, top + row);
        canvas.Fill(RECT{left + size.cx, top + row, x + 160, top + row}, body);
    }
    if (withText) {
        canvas.Fill(RECT{x + 40, y - 3, x + 120, y + 3}, text);
    }
    if (orange == 1) {
        canvas.Fill(RECT{x + 20, y + 15, x + 30, y + 22}, 0x0096FF);
    } else if (orange == -1) {
        canvas.Fill(RECT{x + 20, y - 22, x + 30, y - 15}, 0x0096FF);
    }
}

// A window that exists but is never shown: captures of it crop the screenshot.
class HiddenWindow {
public:
    HiddenWindow()
        : m_window(CreateWindowExA(0, "STATIC", "game stand-in", WS_POPUP, 0, 0, kWidth, kHeight,
                                   nullptr, nullptr, GetModuleHandleA(nullptr), nullptr))
    {
    }
    ~HiddenWindow() { DestroyWindow(m_window); }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    HWND hwnd() const { return m_window; }

private:
    HWND m_window;
};

// Puts every value the game reading keeps between calls back to its start.
inline void ResetGameValues()
{
    g_bingoButtonPoint88.store(-1, -1);
    g_bingoButtonPoint89.store(-1, -1);
    g_bingoButtonPoint90.store(-1, -1);
    GameScreen::ResetCardBingos();
    g_cardsSnapshot.Reset();
    g_cardsSnapshotRect = RECT{0, 0, 0, 0};
    for (CTransBmp& holder : g_regionBitmaps) {
        holder.Reset();
    }
    g_cards.clear();
    g_rememberedNumbers.clear();
    g_scanStatus.clear();
    g_newCardsDue = false;
    g_clickableTargets = ClickableTargets::All();
    g_altArt = false;
    g_resultsLayout2 = false;
    g_colourTolerance = 0;
    InitBlankStatusString();
}

// A GameScreen laid out at (kAx, kAy) over a canvas in a hidden window.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameValues();
        canvas = std::make_unique<Canvas>();
        screen = std::make_unique<GameScreen>();
        screen->gameWindow = window.hwnd();
        screen->anchorX = kAx;
        screen->anchorY = kAy;
        screen->LayoutRegions();
    }
    void TearDown() override
    {
        // The canvas owns the screenshot; GameScreen's destructor must not delete it.
        g_gameWindowShot = nullptr;
        screen.reset();
        canvas.reset();
        SetScanTestHooks({});
        ResetGameValues();
    }

    // Answers of all 22 detectors in scan order, as a status string.
    std::string DetectAll()
    {
        std::string status(kStatusLength, kNotShown);
        for (int position : {76, 77, 78, 98, 83, 84, 85, 86, 87, 97, 79, 96, 80, 89, 90, 94, 95,
                             81, 91, 93, 88, 82}) {
            status[static_cast<size_t>(position)] = screen->RunDetector(position);
        }
        return status;
    }

    HiddenWindow window;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<GameScreen> screen;
};

// The status string with 'X' at the given positions only.
inline std::string StatusWith(std::initializer_list<int> positions)
{
    std::string status(kStatusLength, kNotShown);
    for (int p : positions) {
        status[static_cast<size_t>(p)] = kShown;
    }
    return status;
}

} // namespace synth
