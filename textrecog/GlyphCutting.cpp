/*
 * Splits a two-colour picture of a text line into glyph column ranges by scanning columns for ink,
 * then may trim each range to its inked rows. CutGlyphs calls FindGlyphStartIn and then
 * FindGlyphEndIn in turn, and both probe columns through ColumnHasInk. RowHasInk does the row test
 * for the trim, under the switches of CutOptions. Each cut's end plus the gap sets where the next
 * start search begins, so cutting moves strictly left to right.
 */
#include "textrecog/GlyphCutting.h"

#include <algorithm>
#include <cstdint>

bool ColumnHasInk(const GlyphMask& picture, int x, int height)
{
    if (x < 0 || x >= picture.width || !picture.Valid()) {
        return false;
    }
    // Rows past the picture are never read, even when `height` is larger. The pointer moves one
    // full row (picture.width bytes) for each y.
    const int rows = std::min(height, picture.height);
    const uint8_t* pixel = picture.ink.data() + x;
    for (int y = 0; y < rows; ++y, pixel += picture.width) {
        if (*pixel) {
            return true;
        }
    }
    return false;
}

int FindGlyphStartIn(const GlyphMask& picture, int width, int height, int from)
{
    int x = std::max(from, 0);
    // The first step passes over ink at `from`, so a glyph that is already under way there, or
    // touches the left edge, is skipped. Example: columns ink, ink, clear, clear, ink with from 0:
    // x stops at 2, the second loop starts at 3 and stops at 4, and 3 is returned.
    while (x < width && ColumnHasInk(picture, x, height)) {
        ++x;
    }
    if (x >= width) {
        return -1;
    }
    ++x;
    while (x < width && !ColumnHasInk(picture, x, height)) {
        ++x;
    }
    if (x >= width) {
        return -1;
    }
    return x - 1;
}

int FindGlyphEndIn(const GlyphMask& picture, int width, int height, int from)
{
    // The first ink-free column is the glyph's right side column. -1 means the ink runs to the
    // right edge, and CutGlyphs then stops.
    for (int x = std::max(from, 0); x < width; ++x) {
        if (!ColumnHasInk(picture, x, height)) {
            return x;
        }
    }
    return -1;
}

namespace {

bool RowHasInk(const GlyphMask& picture, int y, int x0, int x1, const CutOptions& options)
{
    // Either switch replaces the pixel test completely. With backgroundCountsAsInk, any non-empty
    // column range counts, whatever its pixels hold.
    if (options.trimMatchesNothing) {
        return false;
    }
    if (options.backgroundCountsAsInk) {
        return x1 > x0;
    }
    // The columns tested are x0 .. x1 - 1. CutGlyphs passes start .. end - 1, which includes the
    // ink-free start column.
    const uint8_t* row = picture.ink.data() + static_cast<size_t>(y) * picture.width;
    for (int x = x0; x < x1; ++x) {
        if (row[x]) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<GlyphCut> CutGlyphs(const GlyphMask& picture, const CutOptions& options)
{
    std::vector<GlyphCut> cuts;
    if (!picture.Valid()) {
        return cuts;
    }
    const int width = picture.width;
    const int height = picture.height;
    int from = 0;
    for (;;) {
        const int start = FindGlyphStartIn(picture, width, height, from);
        if (start < 0) {
            break;
        }
        // Column start + 1 holds ink, because FindGlyphStartIn returns the column before an inked
        // one. So `end` is at least start + 2.
        const int end = FindGlyphEndIn(picture, width, height, start + 1);
        if (end < 0) {
            break;
        }
        GlyphCut cut;
        cut.start = start;
        cut.end = end;
        if (!options.trim) {
            cut.top = 0;
            cut.bottom = height - 1;
        } else {
            // Columns start .. end - 1 and rows 0 .. height - 2: the last row is
            // not searched.
            const int lastRow = height - 1;
            // Example for height 1: lastRow is 0, so top stays 0 and bottom begins at -1. The cut
            // then gets no rows.
            int top = 0;
            while (top < lastRow && !RowHasInk(picture, top, start, end, options)) {
                ++top;
            }
            int bottom = lastRow - 1;
            while (bottom >= 0 && !RowHasInk(picture, bottom, start, end, options)) {
                --bottom;
            }
            if (top < lastRow && bottom >= 0) {
                cut.top = top;
                cut.bottom = bottom;
            } else {
                cut.top = 0;
                cut.bottom = -1; // ink only in the last row, or no pixel matches
            }
        }
        cuts.push_back(cut);
        // The next search column; never back to this glyph's start, whatever the gap.
        const int64_t next = static_cast<int64_t>(end) + options.gap - 1;
        // Example: end 10 with gap 1 gives 10. That is the glyph's right ink-free column, and it
        // can also be the next glyph's start. Gap 0 gives 9, raised to start + 1 if lower. The
        // 64-bit sum keeps a huge gap from overflowing, and clamping to width ends the loop on the
        // next search.
        from = static_cast<int>(std::clamp<int64_t>(next, start + 1, width));
    }
    return cuts;
}
