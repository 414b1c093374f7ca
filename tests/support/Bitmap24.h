// 24-bit bitmaps made in memory, pixel by pixel, for tests and benchmarks.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vxtest {

// A 24-bit bottom-up DIB section whose pixel (x, y) (y = 0 at the top) is
// pixel(x, y); null when none could be made. The caller deletes it.
inline HBITMAP Make24(int width, int height, const std::function<COLORREF(int, int)>& pixel)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        return nullptr;
    }
    const int stride = ((width * 24 + 31) / 32) * 4;
    auto* base = static_cast<uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = base + static_cast<size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixel(x, y);
            row[x * 3 + 0] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
    GdiFlush();
    return bitmap;
}

// A 24-bit bitmap of one colour.
inline HBITMAP MakeFlat24(int width, int height, COLORREF colour)
{
    return Make24(width, height, [colour](int, int) { return colour; });
}

} // namespace vxtest
