// Between bitmap handles and two-colour masks. Pixels are copied out of the
// bitmap in one GetDIBits call per read (palette bitmaps through their palette),
// through a memory device context; no screen context is needed.
#pragma once

#include "textrecog/GlyphMask.h"

#include <windows.h>

// Ink where red, green and blue each lie within `tolerance` of `ink` (the rule of
// the two-colour filter; a negative tolerance matches nothing). False, with an
// empty mask, for a bitmap without pixels.
bool InkMaskOf(HBITMAP bitmap, COLORREF ink, int tolerance, GlyphMask& out);
// The same for the inclusive rectangle `area` of the bitmap, as a crop of it would
// show it: pixels of the rectangle that lie outside the bitmap are black. False
// for a bitmap without pixels or a rectangle without any.
bool InkMaskOfArea(HBITMAP bitmap, RECT area, COLORREF ink, int tolerance, GlyphMask& out);
// Ink wherever a pixel is not exactly the background colour (how recognition
// classes a glyph's pixels).
bool NonBackgroundMaskOf(HBITMAP bitmap, COLORREF background, GlyphMask& out);

// Whether two colours lie within `tolerance` of each other in every channel.
bool ColoursWithin(COLORREF a, COLORREF b, int tolerance);

// A new 24-bit bitmap of the mask: `ink` where it holds ink, `background`
// elsewhere. The caller deletes it; null for an empty mask.
HBITMAP MakeMaskBitmap(const GlyphMask& mask, COLORREF ink, COLORREF background);
