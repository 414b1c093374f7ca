// Recognition of one cut glyph against a font section of the glyph template
// table, on run lists: neither the glyph nor the templates are expanded into
// pixels for the comparison.
#pragma once

#include "textrecog/GlyphMask.h"
#include "textrecog/GlyphTable.h"

#include <cstdint>
#include <span>
#include <vector>

// The runs of a glyph's pixel rows, from the top row down. Each row's runs
// alternate background and ink, background first; a row that begins with ink
// (never one of a glyph cut by the text reader) has a first run of length 0.
struct GlyphRuns {
    std::vector<int32_t> runs;
    std::vector<int32_t> rowEnd; // per row: index in runs just after its last run
    int inkPixels = 0;

    int Height() const { return static_cast<int>(rowEnd.size()); }
    std::span<const int32_t> Row(int row) const;
};

// The runs of the columns x0 .. x1 - 1 and rows y0 .. y1 - 1 of `picture`
// (clipped to it).
GlyphRuns BuildGlyphRuns(const GlyphMask& picture, int x0, int y0, int x1, int y1);
GlyphRuns BuildGlyphRuns(const GlyphMask& glyph);

// The run signature: per row its runs then 0, and -1 after the last row. Every
// run in it is at least 1 long: a row that begins with ink begins with its ink
// run (the 0-length background run is left out, as 0 would end the row).
std::vector<int32_t> RunSignature(const GlyphRuns& glyph);

// Score of the glyph against one template (its rows, each closed by 0, as in the
// table): the ink pixels both have at the same place from the top-left corner,
// as a truncated percentage of the larger ink count. 0 when neither has ink.
int ScoreTemplate(const GlyphRuns& glyph, std::span<const int32_t> templateRows);
// overlap / total in double precision, times 100, truncated: 29 of 100 gives 28.
int ScoreFromCounts(int overlap, int total);

struct GlyphMatch {
    char character = '.';
    int score = 0;          // the best accepted score, 0 when none was accepted
    int templateIndex = -1; // in table order within the section
};

// Scores every template of the section in table order. A template is accepted
// when its score reaches the minimum score (100 in learning mode) and beats the
// best so far, so the earliest of equal best scores wins.
GlyphMatch MatchGlyph(const GlyphRuns& glyph, const GlyphSection& section, bool learn);
// The same for a font of the built-in table; an unknown font id gives '.'.
GlyphMatch MatchGlyph(const GlyphRuns& glyph, int fontId, bool learn);
