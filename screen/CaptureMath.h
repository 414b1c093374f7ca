// Plain arithmetic of the captures: sizes of inclusive rectangles and the part of
// a requested rectangle that a source (a bitmap or the screen) can supply.
#pragma once

#include <windows.h>

// Pixels covered by an inclusive rectangle: (right - left + 1) x (bottom - top + 1).
inline int InclusiveWidth(const RECT& rect)
{
    return rect.right - rect.left + 1;
}
inline int InclusiveHeight(const RECT& rect)
{
    return rect.bottom - rect.top + 1;
}

// One block copy: `width` x `height` pixels from (sourceX, sourceY) of the source
// to (destX, destY) of the new bitmap. Empty when width or height is 0.
struct CopyArea {
    int sourceX = 0;
    int sourceY = 0;
    int destX = 0;
    int destY = 0;
    int width = 0;
    int height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// The part of the inclusive rectangle `request` that lies inside the inclusive
// rectangle `bounds` (both in the source's coordinates), placed in a bitmap
// whose pixel (0, 0) is the request's top-left corner.
CopyArea ClipCopyArea(const RECT& request, const RECT& bounds);
