// Pixels of the skinned test dialog and of the program's pictures, read back
// as colour references, the comparisons the skin tests make with them, and
// how they name a rectangle or a colour in a message.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "tests/support/Dib32.h"

namespace vxtest {

// A rectangle of pixels, row by row from the top.
struct Pixels {
    RECT rect{};
    std::vector<COLORREF> values;

    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
    bool Holds(int x, int y) const { return x >= rect.left && y >= rect.top && x < rect.right && y < rect.bottom; }
    // Pixel (x, y) in the coordinates `rect` is given in.
    COLORREF At(int x, int y) const {
        return values[static_cast<size_t>((y - rect.top) * Width() + (x - rect.left))];
    }
};

// `rect` of the client area of `window`, as the window shows it.
inline Pixels ClientPixels(HWND window, RECT rect) {
    vx::WindowDc dc(window);
    return Pixels{rect, CapturePixels(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top)};
}

// `rect` of a bitmap (a resource, say).
inline Pixels BitmapPixels(HBITMAP bitmap, RECT rect) {
    vx::MemoryDc dc(nullptr);
    vx::SelectGuard selected(dc, bitmap);
    return Pixels{rect, CapturePixels(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top)};
}

inline Pixels ResourcePixels(WORD id) {
    const vx::Bitmap bitmap = vx::Bitmap::FromResource(id);
    const SIZE size = bitmap.Size();
    return BitmapPixels(bitmap, RECT{0, 0, size.cx, size.cy});
}

// Pixels of `shown` that differ from the picture `expected`, which is laid
// with its top-left corner on `shown`'s.
inline int Mismatches(const Pixels& shown, const Pixels& expected) {
    if (shown.Width() != expected.Width() || shown.Height() != expected.Height()) return -1;
    int n = 0;
    for (size_t i = 0; i < shown.values.size(); ++i) n += shown.values[i] != expected.values[i];
    return n;
}

inline std::string Describe(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%ld, %ld, %ld, %ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

inline std::string Hex(COLORREF c) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%06lX", static_cast<unsigned long>(c));
    return text;
}

} // namespace vxtest
