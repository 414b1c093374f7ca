// A bitmap drawn with pure white, RGB(255, 255, 255), as the transparent
// colour: exactly-white pixels leave the destination as it was, every other
// pixel replaces it. Owns its handle like vx::Bitmap; a new object is empty.
// Constant-initialised and self-contained, so global arrays of them are fine.
#pragma once

#include <windows.h>

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"

class CTransBmp : public vx::Bitmap {
public:
    constexpr CTransBmp() noexcept = default;
    // Takes ownership of `bitmap` (a captured or loaded bitmap).
    explicit CTransBmp(HBITMAP bitmap) noexcept : vx::Bitmap(bitmap) {}
    explicit CTransBmp(vx::Bitmap&& bitmap) noexcept : vx::Bitmap(std::move(bitmap)) {}

    // Width and height in pixels; 0 x 0 when empty.
    SIZE GetSize() const { return Size(); }

    // Monochrome bitmap of this bitmap's size: 1 where it is white, 0
    // elsewhere. Empty when this bitmap is.
    vx::Bitmap CreateMask(HDC dc) const;

    // Draws at its own size with the top-left corner at (x, y). A null
    // device context or an empty bitmap draws nothing.
    void DrawTransparent(HDC dc, int x, int y) const;
    void DrawTransparentDC(const vx::DcRef* dc, int x, int y) const;

    // Draws the whole bitmap scaled into the w x h rectangle at (x, y)
    // (halftone stretching). Nothing for an empty rectangle.
    void DrawTransparentStretched(HDC dc, int x, int y, int w, int h) const;
    void DrawTransparentStretchedDC(const vx::DcRef* dc, int x, int y, int w, int h) const;

private:
    void Draw(HDC dc, int x, int y, int w, int h, bool stretch) const;
};
