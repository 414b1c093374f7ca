/*
 * Finds font sections in the glyph table and steps through their templates. The table-taking
 * FindGlyphSection scans headers up to each closing 2000. The id-only overload fills a static
 * array with the results for every built-in font on its first call and answers from it afterwards.
 * GlyphTemplateReader takes one template per Next from the front of its remaining span, and
 * DecodeGlyphChar decodes the template's closing code.
 */
#include "textrecog/GlyphTable.h"

#include <array>

bool FindGlyphSection(std::span<const int32_t> table, int fontId, GlyphSection& out)
{
    // Walk section by section: id, minimum score, 1, templates, 2000. Run lengths
    // never equal 2000, so the first 2000 after a header closes its section.
    size_t pos = 0;
    // A header takes three entries. The search for the end begins after them, so neither the
    // minimum score nor the 1 is ever taken for a 2000.
    while (pos + 3 <= table.size()) {
        size_t end = pos + 3;
        while (end < table.size() && table[end] != kSectionEnd) {
            ++end;
        }
        if (end >= table.size()) {
            return false; // a section without its end: the table is cut short
        }
        if (table[pos] == fontId) {
            out.fontId = fontId;
            out.minScore = table[pos + 1];
            out.templates = table.subspan(pos + 3, end - (pos + 3));
            return true;
        }
        // Moves past the 2000 to the next section's header.
        pos = end + 1;
    }
    return false;
}

bool FindGlyphSection(int fontId, GlyphSection& out)
{
    struct Known {
        bool found = false;
        GlyphSection section;
    };
    // The lambda runs once, when the static is first initialised. The cached spans point into
    // g_glyphTable.
    static const std::array<Known, kLastFontId - kFirstFontId + 1> known = [] {
        std::array<Known, kLastFontId - kFirstFontId + 1> all{};
        for (int id = kFirstFontId; id <= kLastFontId; ++id) {
            Known& k = all[static_cast<size_t>(id - kFirstFontId)];
            k.found = FindGlyphSection(std::span<const int32_t>(g_glyphTable), id, k.section);
        }
        return all;
    }();
    if (fontId < kFirstFontId || fontId > kLastFontId) {
        return false;
    }
    const Known& k = known[static_cast<size_t>(fontId - kFirstFontId)];
    if (k.found) {
        // When the font is missing, `out` is left unchanged.
        out = k.section;
    }
    return k.found;
}

char DecodeGlyphChar(int32_t code)
{
    if (code == kZeroCode) {
        return '0';
    }
    if (code <= -1 && code >= -9) {
        // Example: -3 gives '0' - (-3), which is '3'.
        return static_cast<char>('0' - code);
    }
    if (code < -9 && code >= -255) {
        // Example: -65 gives the char whose code is 65.
        return static_cast<char>(-code);
    }
    return '.';
}

bool GlyphTemplateReader::Next(GlyphTemplate& out)
{
    size_t pos = 0;
    int width = -1;
    int height = 0;
    // Rows continue while entries are not negative. A template ends at its first negative entry.
    while (pos < m_rest.size() && m_rest[pos] >= 0) {
        // One row: positive runs up to its 0.
        int rowWidth = 0;
        while (pos < m_rest.size() && m_rest[pos] > 0) {
            rowWidth += m_rest[pos++];
        }
        if (pos >= m_rest.size()) {
            m_rest = {};
            return false; // a row without its end
        }
        ++pos; // the row's 0
        if (width < 0) {
            width = rowWidth;
        } else if (width != rowWidth) {
            m_rest = {};
            return false;
        }
        ++height;
    }
    // A template needs at least one row and a code after it. When this fails, or after any earlier
    // error, m_rest is emptied so that every later call returns false at once.
    if (pos >= m_rest.size() || height == 0) {
        m_rest = {};
        return false;
    }
    out.runs = m_rest.first(pos);
    out.width = width;
    out.height = height;
    out.character = DecodeGlyphChar(m_rest[pos]);
    // Consumes the rows and the code, which leaves m_rest at the next template.
    m_rest = m_rest.subspan(pos + 1);
    return true;
}
