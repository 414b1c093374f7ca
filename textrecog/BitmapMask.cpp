/*
 * Turns the pixels of a GDI bitmap into GlyphMask ink maps, and turns a mask back into a bitmap.
 * MaskOfArea does all the reading: it clips the requested rectangle to the bitmap, fetches those
 * rows with GetDIBits as 32-bit pixels, and passes each pixel to a classifier. InkMaskOf and
 * InkMaskOfArea classify with a per-channel tolerance around the ink colour. NonBackgroundMaskOf
 * marks every pixel that differs in any way from the background. MakeMaskBitmap goes the other way
 * and paints a new 24-bit DIB section that the caller must delete.
 */
#include "textrecog/BitmapMask.h"

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Width and height of a bitmap that has pixels; false for null or an empty one.
bool PixelSize(HBITMAP bitmap, int& width, int& height)
{
    const SIZE size = vx::BitmapSize(bitmap);
    width = size.cx;
    height = size.cy;
    return width > 0 && height > 0;
}

// Classes every pixel of the inclusive rectangle `area` of the bitmap with
// `isInk(red, green, blue)`; pixels outside the bitmap are black.
template <typename Classify>
bool MaskOfArea(HBITMAP bitmap, RECT area, GlyphMask& out, Classify isInk)
{
    out = GlyphMask();
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    // Computed in long long so that extreme RECT values cannot overflow int. A rectangle with
    // right below left gives a width of zero or less and is refused.
    const long long width = static_cast<long long>(area.right) - area.left + 1;
    const long long height = static_cast<long long>(area.bottom) - area.top + 1;
    if (!PixelSize(bitmap, bitmapWidth, bitmapHeight) || width <= 0 || height <= 0 ||
        width * height > 64LL * 1024 * 1024) {
        return false;
    }
    out = BlankGlyphMask(static_cast<int>(width), static_cast<int>(height));
    // Pixels outside the bitmap count as black, so the mask is prefilled with whatever black
    // classifies as. With ink 0x040404 and tolerance 20, black is ink, and any part of the area
    // that lies off the bitmap becomes 1.
    if (isInk(0, 0, 0)) {
        std::fill(out.ink.begin(), out.ink.end(), uint8_t{1});
    }
    // The part of the rectangle inside the bitmap.
    const int left = std::max<int>(area.left, 0);
    const int top = std::max<int>(area.top, 0);
    const int right = std::min<int>(area.right, bitmapWidth - 1);
    const int bottom = std::min<int>(area.bottom, bitmapHeight - 1);
    // When the area lies wholly outside the bitmap, the prefilled mask is the result and the call
    // succeeds.
    if (right < left || bottom < top) {
        return true;
    }
    // Rows top .. bottom, asked for bottom-up as 32-bit pixels (blue, green, red, 0).
    const int rows = bottom - top + 1;
    // 32-bit rows have no padding, so each row in the buffer is exactly bitmapWidth entries long.
    std::vector<uint32_t> pixels(static_cast<size_t>(bitmapWidth) * static_cast<size_t>(rows));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bitmapWidth;
    info.bmiHeader.biHeight = bitmapHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const vx::MemoryDc dc(nullptr);
    if (dc.IsNull() ||
        GetDIBits(dc, bitmap, static_cast<UINT>(bitmapHeight - 1 - bottom), static_cast<UINT>(rows),
                  pixels.data(), &info, DIB_RGB_COLORS) != rows) {
        // On failure the mask is reset, so the caller never receives a partly filled mask.
        out = GlyphMask();
        return false;
    }
    for (int y = top; y <= bottom; ++y) {
        // Because buffer row 0 is image row `bottom`, image row y is at buffer index bottom - y.
        const uint32_t* row = pixels.data() + static_cast<size_t>(bottom - y) * bitmapWidth;
        // The mask is indexed from area.left and area.top, so the clipped pixels keep their place
        // and off-bitmap cells keep the prefill.
        uint8_t* ink = out.ink.data() + static_cast<size_t>(y - area.top) * out.width;
        for (int x = left; x <= right; ++x) {
            const uint32_t p = row[x];
            // Each pixel is read as 0x00RRGGBB, with blue in the low byte.
            ink[x - area.left] = isInk(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                           static_cast<int>(p & 0xFF))
                         ? 1
                         : 0;
        }
    }
    return true;
}

template <typename Classify>
bool MaskOf(HBITMAP bitmap, GlyphMask& out, Classify isInk)
{
    int width = 0;
    int height = 0;
    if (!PixelSize(bitmap, width, height)) {
        out = GlyphMask();
        return false;
    }
    return MaskOfArea(bitmap, RECT{0, 0, width - 1, height - 1}, out, isInk);
}

// The two-colour filter's test: every channel within the tolerance of the ink.
auto InkTest(COLORREF ink, int tolerance)
{
    const int red = GetRValue(ink), green = GetGValue(ink), blue = GetBValue(ink);
    return [=](int r, int g, int b) {
        // A negative tolerance makes nothing ink.
        return tolerance >= 0 && std::abs(r - red) <= tolerance && std::abs(g - green) <= tolerance &&
               std::abs(b - blue) <= tolerance;
    };
}

} // namespace

bool ColoursWithin(COLORREF a, COLORREF b, int tolerance)
{
    // Uses the same test as InkTest. For 0x040404 against 0x000000, a tolerance of 4 passes and 3
    // fails.
    return tolerance >= 0 && std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

bool InkMaskOf(HBITMAP bitmap, COLORREF ink, int tolerance, GlyphMask& out)
{
    return MaskOf(bitmap, out, InkTest(ink, tolerance));
}

bool InkMaskOfArea(HBITMAP bitmap, RECT area, COLORREF ink, int tolerance, GlyphMask& out)
{
    return MaskOfArea(bitmap, area, out, InkTest(ink, tolerance));
}

bool NonBackgroundMaskOf(HBITMAP bitmap, COLORREF background, GlyphMask& out)
{
    const int red = GetRValue(background), green = GetGValue(background), blue = GetBValue(background);
    // An exact match only, with no tolerance: any channel difference marks the pixel as ink.
    return MaskOf(bitmap, out, [=](int r, int g, int b) { return r != red || g != green || b != blue; });
}

HBITMAP MakeMaskBitmap(const GlyphMask& mask, COLORREF ink, COLORREF background)
{
    // An empty mask gives null. A non-null result belongs to the caller, who must release it with
    // DeleteObject.
    if (mask.width <= 0 || mask.height <= 0) {
        return nullptr;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = mask.width;
    // A positive height makes the DIB bottom-up, hence row mask.height - 1 - y below.
    info.bmiHeader.biHeight = mask.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
        return nullptr;
    }
    // 24-bit rows are padded to a multiple of 4 bytes. A width of 13 gives 39 bytes, padded to 40.
    const size_t stride = ((static_cast<size_t>(mask.width) * 24 + 31) / 32) * 4;
    auto* base = static_cast<uint8_t*>(bits);
    for (int y = 0; y < mask.height; ++y) {
        uint8_t* pixel = base + static_cast<size_t>(mask.height - 1 - y) * stride;
        for (int x = 0; x < mask.width; ++x, pixel += 3) {
            const COLORREF c = mask.At(x, y) ? ink : background;
            // DIB pixels are stored in blue, green, red order.
            pixel[0] = GetBValue(c);
            pixel[1] = GetGValue(c);
            pixel[2] = GetRValue(c);
        }
    }
    GdiFlush();
    return bitmap;
}
