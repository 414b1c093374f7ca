// Plain arithmetic of the captures: sizes of inclusive rectangles and the part of
// a requested rectangle that a source (a bitmap or the screen) can supply.
#pragma once

#include <windows.h>

#include <algorithm>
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

// A copy split into horizontal bands of at most `bandRows` rows, top band
// first: how many there are for `rows` rows, and band `index` of `area` (the
// same columns; the last band holds what is left). A band size below 1 keeps
// the copy in one piece.
//
// The rows of a band that holds at most `bandPixels` pixels of a copy `width`
// pixels wide: at least one row; 0 (one piece) for a budget below 1 or no width.
inline int BandRowsFor(int width, int bandPixels)
{
    if (bandPixels <= 0 || width <= 0) {
        return 0;
    }
    return std::max(1, bandPixels / width);
}
inline int BandCount(int rows, int bandRows)
{
    if (rows <= 0) {
        return 0;
    }
    if (bandRows <= 0 || bandRows >= rows) {
        return 1;
    }
    return rows / bandRows + (rows % bandRows != 0 ? 1 : 0);
}
inline CopyArea BandOf(const CopyArea& area, int index, int bandRows)
{
    if (bandRows <= 0 || bandRows >= area.height) {
        return index == 0 ? area : CopyArea{};
    }
    const long long first = static_cast<long long>(index) * bandRows;
    if (index < 0 || first >= area.height) {
        return CopyArea{};
    }
    CopyArea band = area;
    band.sourceY = area.sourceY + static_cast<int>(first);
    band.destY = area.destY + static_cast<int>(first);
    band.height = std::min(bandRows, area.height - static_cast<int>(first));
    return band;
}
