/*
 * Turns a rectangle of a mask into per-row run lists and scores them against a font section's
 * templates, without expanding either into pixels. BuildGlyphRuns records the runs, the cumulative
 * row ends and the ink count. RowOverlap walks the ink intervals of a glyph row and a template row
 * side by side. ScoreRows adds this up over all rows and moves a cursor on to the template's code.
 * MatchGlyph drives that cursor through a whole section and keeps the best accepted score.
 */
#include "textrecog/GlyphRecognition.h"

#include <algorithm>

std::span<const int32_t> GlyphRuns::Row(int row) const
{
    // rowEnd holds cumulative ends, so row r spans rowEnd[r - 1] .. rowEnd[r]. `row` must lie in 0
    // .. Height() - 1.
    const int32_t begin = row == 0 ? 0 : rowEnd[static_cast<size_t>(row) - 1];
    const int32_t end = rowEnd[static_cast<size_t>(row)];
    return std::span<const int32_t>(runs).subspan(static_cast<size_t>(begin),
                                                  static_cast<size_t>(end - begin));
}

GlyphRuns BuildGlyphRuns(const GlyphMask& picture, int x0, int y0, int x1, int y1)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, picture.width);
    y1 = std::min(y1, picture.height);
    GlyphRuns out;
    if (x1 <= x0 || y1 <= y0 || !picture.Valid()) {
        return out;
    }
    out.rowEnd.reserve(static_cast<size_t>(y1 - y0));
    out.runs.reserve(static_cast<size_t>(y1 - y0) * 4);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = picture.ink.data() + static_cast<size_t>(y) * picture.width;
        uint8_t current = 0; // every row starts with a background run
        int32_t length = 0;
        for (int x = x0; x < x1; ++x) {
            const uint8_t pixel = row[x] ? 1 : 0;
            // Example: pixels 0 0 1 1 1 0 give runs 2, 3, 1. Pixels 1 1 0 give 0, 2, 1, because
            // the first change pushes a zero-length background run.
            if (pixel != current) {
                out.runs.push_back(length);
                if (current) {
                    out.inkPixels += length;
                }
                current = pixel;
                length = 0;
            }
            ++length;
        }
        // The final run is always pushed. Each row therefore has at least one run, and its lengths
        // add up to x1 - x0.
        out.runs.push_back(length);
        if (current) {
            out.inkPixels += length;
        }
        out.rowEnd.push_back(static_cast<int32_t>(out.runs.size()));
    }
    return out;
}

GlyphRuns BuildGlyphRuns(const GlyphMask& glyph)
{
    return BuildGlyphRuns(glyph, 0, 0, glyph.width, glyph.height);
}

std::vector<int32_t> RunSignature(const GlyphRuns& glyph)
{
    std::vector<int32_t> out;
    out.reserve(glyph.runs.size() + glyph.rowEnd.size() + 1);
    for (int row = 0; row < glyph.Height(); ++row) {
        for (const int32_t run : glyph.Row(row)) {
            if (run > 0) {
                out.push_back(run);
            }
        }
        out.push_back(0);
    }
    out.push_back(-1);
    return out;
}

int ScoreFromCounts(int overlap, int total)
{
    // A total of zero means neither side has ink, and 0 is returned instead of dividing by zero.
    if (total <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<double>(overlap) / static_cast<double>(total) * 100.0);
}

namespace {

// The ink intervals [begin, end) of one row's runs, background first.
class InkIntervals {
public:
    InkIntervals(const int32_t* runs, const int32_t* end) : m_next(runs), m_end(end) {}
    bool Next(int& begin, int& end)
    {
        if (m_next >= m_end) {
            return false;
        }
        // Runs come in background/ink pairs. A trailing background run with no ink after it ends
        // the walk. Example: runs 2, 3, 1 give only the interval [2, 5).
        m_pos += *m_next++; // background
        if (m_next >= m_end) {
            return false;
        }
        begin = m_pos;
        m_pos += *m_next++; // ink
        end = m_pos;
        return true;
    }

private:
    const int32_t* m_next;
    const int32_t* m_end;
    int m_pos = 0;
};

// Ink pixels two rows have at the same columns, both rows read from the left.
int RowOverlap(const int32_t* a, const int32_t* aEnd, const int32_t* b, const int32_t* bEnd)
{
    InkIntervals left(a, aEnd);
    InkIntervals right(b, bEnd);
    int aBegin = 0, aStop = 0, bBegin = 0, bStop = 0;
    bool haveA = left.Next(aBegin, aStop);
    bool haveB = right.Next(bBegin, bStop);
    int overlap = 0;
    while (haveA && haveB) {
        const int lo = std::max(aBegin, bBegin);
        const int hi = std::min(aStop, bStop);
        if (hi > lo) {
            overlap += hi - lo;
        }
        // Whichever interval ends first is advanced. On equal ends the right one moves. Example: a
        // [2, 5) and b [4, 8) overlap at column 4 only (1 pixel), and a is advanced.
        if (aStop < bStop) {
            haveA = left.Next(aBegin, aStop);
        } else {
            haveB = right.Next(bBegin, bStop);
        }
    }
    return overlap;
}

} // namespace

namespace {

// Scores the template rows starting at `p` (each closed by 0) against the glyph
// and leaves `p` at the first entry after them: the template's code.
int ScoreRows(const GlyphRuns& glyph, const int32_t*& p, const int32_t* end)
{
    const int32_t* glyphRuns = glyph.runs.data();
    const int glyphRows = glyph.Height();
    int overlap = 0;
    int templateInk = 0;
    int row = 0;
    // The outer loop stops at the first entry that is not positive. After a row's 0 that entry is
    // the template's negative code.
    while (p < end && *p > 0) {
        // One template row: its runs up to the closing 0.
        const int32_t* rowStart = p;
        bool ink = false;
        while (p < end && *p > 0) {
            // Template rows begin with background, so the 2nd, 4th, ... runs are ink and are added
            // to templateInk.
            if (ink) {
                templateInk += *p;
            }
            ink = !ink;
            ++p;
        }
        // Template rows below the glyph's height still add their ink but no overlap. Glyph rows
        // below the template's height are never compared, yet their ink is part of inkPixels. So a
        // height mismatch lowers the score through the larger ink count.
        if (row < glyphRows) {
            const int32_t begin = row == 0 ? 0 : glyph.rowEnd[static_cast<size_t>(row) - 1];
            const int32_t stop = glyph.rowEnd[static_cast<size_t>(row)];
            overlap += RowOverlap(glyphRuns + begin, glyphRuns + stop, rowStart, p);
        }
        ++row;
        if (p < end && *p == 0) {
            ++p; // the row's 0
        }
    }
    // Example: glyph ink 20, template ink 25, shared 18: 18 of 25 gives 72.
    return ScoreFromCounts(overlap, std::max(glyph.inkPixels, templateInk));
}

} // namespace

int ScoreTemplate(const GlyphRuns& glyph, std::span<const int32_t> templateRows)
{
    const int32_t* p = templateRows.data();
    return ScoreRows(glyph, p, p + templateRows.size());
}

GlyphMatch MatchGlyph(const GlyphRuns& glyph, const GlyphSection& section, bool learn)
{
    // In learning mode only a perfect 100 is accepted. Anything less leaves the default match, '.'
    // with score 0.
    const int minScore = learn ? 100 : section.minScore;
    GlyphMatch best;
    const int32_t* p = section.templates.data();
    const int32_t* const end = p + section.templates.size();
    for (int index = 0; p < end; ++index) {
        // ScoreRows leaves p on this template's code. After the code is read, p sits on the next
        // template's first row.
        const int score = ScoreRows(glyph, p, end);
        if (p >= end || *p >= 0) {
            break; // a template without its closing code
        }
        const int32_t code = *p++;
        // The comparison is strictly greater, so a later equal score does not replace an earlier
        // one. A score of 0 is never accepted, because best.score starts at 0.
        if (score >= minScore && score > best.score) {
            best.character = DecodeGlyphChar(code);
            best.score = score;
            best.templateIndex = index;
        }
    }
    return best;
}

GlyphMatch MatchGlyph(const GlyphRuns& glyph, int fontId, bool learn)
{
    GlyphSection section;
    // For an unknown font the result is the default GlyphMatch: '.', score 0, index -1.
    if (!FindGlyphSection(fontId, section)) {
        return GlyphMatch{};
    }
    return MatchGlyph(glyph, section, learn);
}
