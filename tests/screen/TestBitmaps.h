// Bitmaps made in memory for the screen-layer tests (24-bit ones come from
// tests/support/Bitmap24.h), and reading them back.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Bitmap.h"
#include "tests/support/Bitmap24.h"

namespace testbmp {

// A palette DIB section of `bpp` bits (1, 4 or 8) with the given palette
// (colour references) and pixel indices index(x, y).
inline HBITMAP MakeIndexed(int w, int h, int bpp, const std::vector<COLORREF>& palette,
                           const std::function<int(int, int)>& index)
{
    std::vector<uint8_t> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = w;
    info->bmiHeader.biHeight = h;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = static_cast<WORD>(bpp);
    info->bmiHeader.biClrUsed = static_cast<DWORD>(palette.size());
    for (size_t i = 0; i < palette.size(); ++i) {
        info->bmiColors[i].rgbRed = GetRValue(palette[i]);
        info->bmiColors[i].rgbGreen = GetGValue(palette[i]);
        info->bmiColors[i].rgbBlue = GetBValue(palette[i]);
    }
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bmp) return nullptr;
    const int stride = ((w * bpp + 31) / 32) * 4;
    auto* base = static_cast<uint8_t*>(bits);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = base + static_cast<size_t>(h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const int v = index(x, y);
            if (bpp == 8) {
                row[x] = static_cast<uint8_t>(v);
            } else if (bpp == 4) {
                row[x / 2] |= static_cast<uint8_t>((x % 2) ? (v & 15) : (v & 15) << 4);
            } else {
                if (v & 1) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    GdiFlush();
    return bmp;
}

// Owns a bitmap handle for the length of a test. slot() lends an out slot to
// the capture functions: what they write there is owned from the end of the
// call's full expression on (a bitmap held before is deleted then).
class Bmp : public vx::Bitmap {
public:
    using vx::Bitmap::Bitmap;
    HBITMAP get() const { return Get(); }

    class Slot {
    public:
        explicit Slot(vx::Bitmap& owner) : m_owner(owner) {}
        ~Slot() { m_owner.Attach(m_written); }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        operator HBITMAP&() { return m_written; }

    private:
        vx::Bitmap& m_owner;
        HBITMAP m_written = nullptr;
    };
    Slot slot() { return Slot(*this); }
};

// Reads pixel (x, y) of any bitmap as a colour reference.
inline COLORREF PixelAt(HBITMAP bmp, int x, int y)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

} // namespace testbmp
