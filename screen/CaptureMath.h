// Plain arithmetic of the captures: sizes of inclusive rectangles and the part of
// a requested rectangle that a source (a bitmap or the screen) can supply.
#pragma once

#include <windows.h>

#include <climits>

// Pixels covered by an inclusive rectangle: (right - left + 1) x (bottom - top + 1).
// Worked out in 64 bits: a span beyond the int range counts as none (0).
inline int InclusiveSpan(LONG first, LONG last)
{
    const long long span = static_cast<long long>(last) - first + 1;
    return span > INT_MAX || span < INT_MIN ? 0 : static_cast<int>(span);
}
inline int InclusiveWidth(const RECT& rect)
{
    return InclusiveSpan(rect.left, rect.right);
}
inline int InclusiveHeight(const RECT& rect)
{
    return InclusiveSpan(rect.top, rect.bottom);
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
