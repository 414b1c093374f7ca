// 32-bit top-down DIB sections for drawing tests, and the pixels of any device
// context read back through one, as COLORREF values (red in the low byte).
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vxtest {

// A DIB pixel (0x00RRGGBB) from a colour reference (0x00BBGGRR), and back.
inline uint32_t ToDibPixel(COLORREF c)
{
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

inline COLORREF FromDibPixel(uint32_t p)
{
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// A top-down 32-bit DIB section; `bits` receives its pixels, row by row from
// the top. Null (and null bits) when none could be made. The caller deletes it.
inline HBITMAP MakeDib32(int width, int height, uint32_t** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* raw = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &raw, nullptr, 0);
    *bits = dib != nullptr ? static_cast<uint32_t*>(raw) : nullptr;
    return dib;
}

// The pixels of a rectangle of a device context, row by row from the top;
// empty when no copy could be made.
inline std::vector<COLORREF> CapturePixels(HDC source, int x, int y, int width, int height)
{
    std::vector<COLORREF> pixels;
    uint32_t* bits = nullptr;
    HBITMAP dib = MakeDib32(width, height, &bits);
    if (dib == nullptr) {
        return pixels;
    }
    HDC memory = CreateCompatibleDC(source);
    HGDIOBJ previous = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
    GdiFlush();
    pixels.reserve(static_cast<size_t>(width) * height);
    for (int i = 0; i < width * height; ++i) {
        pixels.push_back(FromDibPixel(bits[i]));
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(dib);
    return pixels;
}

inline int CountPixels(const std::vector<COLORREF>& pixels, COLORREF colour)
{
    int n = 0;
    for (COLORREF p : pixels) {
        n += p == colour;
    }
    return n;
}

} // namespace vxtest
