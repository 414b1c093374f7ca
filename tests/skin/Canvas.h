// In-memory 32-bit pictures for drawing tests: a DIB section selected into a
// memory context, with its pixels readable and writable as COLORREF values.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "tests/support/Dib32.h"

// A top-down 32-bit DIB section; `bits` receives its pixels.
inline vx::Bitmap MakeDib(int width, int height, uint32_t** bits) {
    return vx::Bitmap(vxtest::MakeDib32(width, height, bits));
}

// A bitmap whose pixel (x, y) is colour(x, y).
inline vx::Bitmap MakePicture(int width, int height,
                              const std::function<COLORREF(int, int)>& colour) {
    uint32_t* bits = nullptr;
    vx::Bitmap dib = MakeDib(width, height, &bits);
    // Rows are packed with no padding because each 32-bit pixel is four bytes, and the DIB is
    // top-down, so (x, y) sits at y * width + x: in a picture 3 wide, (2, 1) is bits[5].
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bits[y * width + x] = vxtest::ToDibPixel(colour(x, y));
    return dib;
}

// Members are built in declaration order, so m_bits gets its nullptr default before MakeDib writes
// the pixel address into it while m_bitmap is built, and m_selected comes last from the finished
// DC and bitmap; destruction runs the other way, so m_selected goes first.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill)
        : m_width(width), m_height(height), m_bitmap(MakeDib(width, height, &m_bits)),
          m_dc(nullptr), m_selected(m_dc, m_bitmap) {
        Fill(fill);
    }

    HDC Dc() const { return m_dc; }
    const vx::DcRef& Ref() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    void Fill(COLORREF colour) {
        // GdiFlush finishes any batched GDI drawing before the bits are touched directly; without
        // it a read could miss that drawing, or the drawing could land over a later write.
        GdiFlush();
        for (int i = 0; i < m_width * m_height; ++i) m_bits[i] = vxtest::ToDibPixel(colour);
    }
    COLORREF Pixel(int x, int y) const {
        GdiFlush();
        return vxtest::FromDibPixel(m_bits[y * m_width + x]);
    }
    void SetPixelTo(int x, int y, COLORREF colour) {
        GdiFlush();
        m_bits[y * m_width + x] = vxtest::ToDibPixel(colour);
    }
    bool SameAs(const Canvas& other) const {
        if (other.m_width != m_width || other.m_height != m_height) return false;
        GdiFlush();
        for (int i = 0; i < m_width * m_height; ++i)
            if ((m_bits[i] & 0xFFFFFF) != (other.m_bits[i] & 0xFFFFFF)) return false;
        return true;
    }

private:
    int m_width;
    int m_height;
    uint32_t* m_bits = nullptr;
    vx::Bitmap m_bitmap;
    vx::MemoryDc m_dc;
    vx::SelectGuard m_selected;
};
