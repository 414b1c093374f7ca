// Cutting a two-colour picture of a line of text into glyphs, column by column:
// a glyph runs from the ink-free column before its first inked column to the
// first ink-free column after it, so both its side columns are background.
#pragma once

#include "textrecog/GlyphMask.h"

#include <vector>

// Whether column x holds ink in any of the rows 0 .. height - 1. Pixels outside
// the picture hold none.
bool ColumnHasInk(const GlyphMask& picture, int x, int height);

// From column `from` on, skips to the first column without ink, then returns the
// column just before the next inked one (the ink-free column left of the glyph).
// -1 when the columns (0 .. width - 1) run out in either step.
int FindGlyphStartIn(const GlyphMask& picture, int width, int height, int from);
// The first column at or after `from` without ink, or -1 when there is none
// before `width`.
int FindGlyphEndIn(const GlyphMask& picture, int width, int height, int from);

struct GlyphCut {
    int start = 0;  // the ink-free column left of the glyph
    int end = 0;    // the ink-free column right of the glyph
    int top = 0;    // first row of the glyph
    int bottom = 0; // last row of the glyph (inclusive); bottom < top: no rows
    bool HasRows() const { return bottom >= top; }
};

struct CutOptions {
    int gap = 1;     // the next search starts at end + gap - 1
    bool trim = true; // cut each glyph to its inked rows, not searching the last row
    // Trimming asks whether a pixel matches the ink colour within the shared
    // colour tolerance; when that tolerance also takes in the background colour,
    // every pixel counts as ink for the trim.
    bool backgroundCountsAsInk = false;
    // A negative shared tolerance matches no pixel at all, the ink included: the
    // trim then finds no rows.
    bool trimMatchesNothing = false;
};

// Every glyph of the picture, left to right. A glyph that touches the left edge
// is skipped (no ink-free column before it); one that reaches the right edge ends
// the cutting and is dropped. With trim, a glyph whose ink lies only in the
// picture's last row (or whose trim matches nothing) gets no rows.
std::vector<GlyphCut> CutGlyphs(const GlyphMask& picture, const CutOptions& options);
