#include "TransBmp.h"

#include "framework/SelectGuard.h"

vx::Bitmap CTransBmp::CreateMask(HDC dc) const {
    const SIZE size = GetSize();
    if (size.cx <= 0 || size.cy <= 0) return vx::Bitmap();

    vx::MemoryDc maskDc(dc);
    vx::MemoryDc imageDc(dc);
    vx::Bitmap mask = vx::Bitmap::CreateMonochrome(size.cx, size.cy);
    if (!maskDc.Get() || !imageDc.Get() || !mask) return vx::Bitmap();

    vx::SelectGuard maskSelected(maskDc, mask);
    vx::SelectGuard imageSelected(imageDc, Get());
    if (!maskSelected.Selected() || !imageSelected.Selected()) return vx::Bitmap();
    // The image context's background colour is white (a new context's
    // default): the colour-to-monochrome copy turns exactly white into 1.
    SetBkColor(imageDc, RGB(255, 255, 255));
    BitBlt(maskDc, 0, 0, size.cx, size.cy, imageDc, 0, 0, SRCCOPY);
    return mask;
}

void CTransBmp::DrawTransparent(HDC dc, int x, int y) const {
    const SIZE size = GetSize();
    Draw(dc, x, y, size.cx, size.cy, false);
}

void CTransBmp::DrawTransparentDC(const vx::DcRef* dc, int x, int y) const {
    DrawTransparent(dc ? dc->Get() : nullptr, x, y);
}

void CTransBmp::DrawTransparentStretched(HDC dc, int x, int y, int w, int h) const {
    Draw(dc, x, y, w, h, true);
}

void CTransBmp::DrawTransparentStretchedDC(const vx::DcRef* dc, int x, int y, int w,
                                           int h) const {
    DrawTransparentStretched(dc ? dc->Get() : nullptr, x, y, w, h);
}

// The picture is composed in a buffer B holding a copy of the destination:
// B ^= image; B &= mask (white where transparent, black elsewhere); B ^= image.
// Where the mask is white the two inversions cancel and the destination stays;
// where it is black B is cleared and then holds the image.
void CTransBmp::Draw(HDC dc, int x, int y, int w, int h, bool stretch) const {
    const SIZE size = GetSize();
    if (!dc || size.cx <= 0 || size.cy <= 0 || w <= 0 || h <= 0) return;

    vx::Bitmap mask = CreateMask(dc);
    vx::MemoryDc bufferDc(dc);
    vx::Bitmap buffer = vx::Bitmap::CreateCompatible(dc, w, h);
    vx::MemoryDc imageDc(dc);
    vx::MemoryDc maskDc(dc);
    if (!mask || !bufferDc.Get() || !buffer || !imageDc.Get() || !maskDc.Get()) return;

    vx::SelectGuard bufferSelected(bufferDc, buffer);
    vx::SelectGuard imageSelected(imageDc, Get());
    vx::SelectGuard maskSelected(maskDc, mask);
    if (!bufferSelected.Selected() || !imageSelected.Selected() || !maskSelected.Selected())
        return;

    BitBlt(bufferDc, 0, 0, w, h, dc, x, y, SRCCOPY);
    // Monochrome to colour: 1 becomes the background colour, 0 the text colour.
    SetBkColor(bufferDc, RGB(255, 255, 255));
    SetTextColor(bufferDc, RGB(0, 0, 0));
    if (stretch) {
        SetStretchBltMode(bufferDc, HALFTONE);
        StretchBlt(bufferDc, 0, 0, w, h, imageDc, 0, 0, size.cx, size.cy, SRCINVERT);
        StretchBlt(bufferDc, 0, 0, w, h, maskDc, 0, 0, size.cx, size.cy, SRCAND);
        StretchBlt(bufferDc, 0, 0, w, h, imageDc, 0, 0, size.cx, size.cy, SRCINVERT);
    } else {
        BitBlt(bufferDc, 0, 0, w, h, imageDc, 0, 0, SRCINVERT);
        BitBlt(bufferDc, 0, 0, w, h, maskDc, 0, 0, SRCAND);
        BitBlt(bufferDc, 0, 0, w, h, imageDc, 0, 0, SRCINVERT);
    }
    BitBlt(dc, x, y, w, h, bufferDc, 0, 0, SRCCOPY);
}
