// The built-in digit fonts of the text reader: six font sections of templates in
// run-list form, one directly after the other.
//
// A section is: font id, minimum score, 1, its templates, 2000. A template is a
// run signature (per pixel row the lengths of its background and ink runs from
// the left, background first, then 0) whose end is a negative character code:
// -9999 for '0', -1 to -9 for '1' to '9', -n for the character n otherwise.
//
// The table is generated from the ASCII-art fonts in textrecog/fonts/ by
// textrecog/fonts/make_glyph_table.py.
#pragma once

#include <cstdint>
#include <span>
#include <string>

inline constexpr int kGlyphTableSize = 11532;
inline constexpr int32_t kSectionEnd = 2000;
inline constexpr int32_t kZeroCode = -9999;
inline constexpr int kFirstFontId = 2001;
inline constexpr int kLastFontId = 2006;

extern const int32_t g_glyphTable[kGlyphTableSize];

// One font section of a table: its minimum score and its templates (the entries
// from the first template up to, not including, the closing 2000).
struct GlyphSection {
    int fontId = 0;
    int minScore = 0;
    std::span<const int32_t> templates;
};

// Finds the section of `fontId` in `table` by walking its section headers. Never
// reads past the table's end: an unknown id, or a table that is cut short, gives
// false.
bool FindGlyphSection(std::span<const int32_t> table, int fontId, GlyphSection& out);
// The same on g_glyphTable; the sections are looked up once and remembered.
bool FindGlyphSection(int fontId, GlyphSection& out);

// The character of a template's closing code: -9999 is '0', -1 to -9 are '1' to '9',
// any other -n is the character whose code is n.
char DecodeGlyphChar(int32_t code);

// One template of a section, split into its rows.
struct GlyphTemplate {
    std::span<const int32_t> runs; // the rows, each ending in 0
    int width = 0;
    int height = 0;
    char character = 0;
};

// Steps through the templates of a section in table order.
class GlyphTemplateReader {
public:
    explicit GlyphTemplateReader(std::span<const int32_t> templates) : m_rest(templates) {}
    // The next template, or false at the section's end or at a template that is cut
    // short or malformed.
    bool Next(GlyphTemplate& out);

private:
    std::span<const int32_t> m_rest;
};
