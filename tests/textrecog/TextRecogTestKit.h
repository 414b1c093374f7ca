// Helpers of the text recognition tests: masks from ASCII art, templates in
// table form, and a screenshot of the "game window" made in memory.
#pragma once

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "screen/Capture.h"
#include "textrecog/GlyphMask.h"
#include "textrecog/GlyphRender.h"
#include "textrecog/GlyphTable.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace trtest {

// A hidden window standing in for the game window: reading any window other than
// the desktop crops g_gameWindowShot, as long as the window exists.
inline HWND FakeGameWindow()
{
    static const HWND window = CreateWindowExA(0, "STATIC", "game", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                               GetModuleHandleA(nullptr), nullptr);
    return window;
}

// '#' is ink, anything else background; rows of one width.
inline GlyphMask MaskFromArt(const std::vector<std::string>& rows)
{
    GlyphMask mask = BlankGlyphMask(rows.empty() ? 0 : static_cast<int>(rows[0].size()),
                                    static_cast<int>(rows.size()));
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            mask.Set(x, y, rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#');
        }
    }
    return mask;
}

// A template in table form: per row its runs (background first) and 0, then the code.
inline std::vector<int32_t> TemplateEntries(const GlyphMask& mask, int32_t code)
{
    std::vector<int32_t> out;
    for (int y = 0; y < mask.height; ++y) {
        bool ink = false;
        int32_t length = 0;
        for (int x = 0; x < mask.width; ++x) {
            if (mask.At(x, y) != ink) {
                out.push_back(length);
                ink = !ink;
                length = 0;
            }
            ++length;
        }
        out.push_back(length);
        out.push_back(0);
    }
    out.push_back(code);
    return out;
}

// Every template of a font of the built-in table.
inline std::vector<GlyphTemplate> FontTemplates(int fontId)
{
    std::vector<GlyphTemplate> out;
    GlyphSection section;
    if (!FindGlyphSection(fontId, section)) {
        return out;
    }
    GlyphTemplateReader reader(section.templates);
    GlyphTemplate t;
    while (reader.Next(t)) {
        out.push_back(t);
    }
    return out;
}

// A picture to draw on: a device-dependent bitmap like a real
// screenshot, filled with `background`.
class Picture {
public:
    Picture(int width, int height, COLORREF background)
        : m_width(width),
          m_height(height),
          m_bitmap(vx::Bitmap::CreateCompatible(nullptr, width, height)),
          m_dc(nullptr),
          m_selected(m_dc, m_bitmap)
    {
        Fill(RECT{0, 0, width - 1, height - 1}, background);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap.Get(); }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Fills the inclusive rectangle.
    void Fill(RECT r, COLORREF colour)
    {
        const vx::Brush brush = vx::MakeSolidBrush(colour);
        RECT exclusive{r.left, r.top, r.right + 1, r.bottom + 1};
        FillRect(m_dc, &exclusive, brush);
    }
    void Paint(int x, int y, const GlyphMask& mask, COLORREF ink)
    {
        PaintGlyphMask(m_dc, x, y, mask, ink);
        GdiFlush();
    }
    void Pixel(int x, int y, COLORREF colour)
    {
        SetPixelV(m_dc, x, y, colour);
        GdiFlush();
    }
    // Hands the bitmap over as the game window's screenshot for the life of the
    // returned guard (the previous screenshot comes back afterwards).
    class AsShot {
    public:
        explicit AsShot(Picture& picture) : m_picture(picture), m_saved(g_gameWindowShot)
        {
            picture.m_selected.Restore(); // a bitmap is read unselected
            g_gameWindowShot = picture.m_bitmap;
        }
        ~AsShot()
        {
            g_gameWindowShot = m_saved;
            m_picture.m_selected = vx::SelectGuard(m_picture.m_dc, m_picture.m_bitmap);
        }
        AsShot(const AsShot&) = delete;
        AsShot& operator=(const AsShot&) = delete;

    private:
        Picture& m_picture;
        HBITMAP m_saved;
    };

private:
    int m_width;
    int m_height;
    vx::Bitmap m_bitmap;
    vx::MemoryDc m_dc;
    vx::SelectGuard m_selected;
};

} // namespace trtest
