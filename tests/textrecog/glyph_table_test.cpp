// The built-in glyph template table, as compiled into the program: section
// layout, template shapes, and fonts kept apart from one another.
#include <gtest/gtest.h>

#include "TextRecogTestKit.h"
#include "textrecog/GlyphRecognition.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Expected layout of one section of g_glyphTable. first is the index of the font id that opens the
// three-entry header, and last is the index of the section's kSectionEnd marker. The row and
// column ranges bound the templates' heights and widths.
struct SectionSpec {
    int fontId;
    int first;
    int last;
    int minScore;
    std::string characters; // empty: the digit counts of font 2001
    int minRows, maxRows, minCols, maxCols;
};

// Sections are listed in table order with no gaps: each first is the previous last plus one
// (545+1=546, 4550+1=4551). HoldsSixSectionsAtTheirEntries relies on this when it advances pos.
const std::vector<SectionSpec> kSections = {
    {2002, 0, 545, 90, "1739462058", 12, 12, 6, 12},
    {2001, 546, 4550, 70, "", 9, 13, 6, 12},
    {2003, 4551, 8771, 60, "", 9, 15, 6, 14},
    {2004, 8772, 9355, 90, "2954173806", 12, 12, 7, 12},
    {2005, 9356, 10443, 90, "32649729384857156010", 11, 12, 5, 11},
    {2006, 10444, 11531, 90, "30457274150966923818", 11, 12, 5, 11},
};

// Wraps the whole compiled array as a span, so the lookup tests can cut it short with first(n).
std::span<const int32_t> Table() { return std::span<const int32_t>(g_glyphTable); }

// Joins the template characters in table order, so a section can be compared with one expected
// string.
std::string Characters(const std::vector<GlyphTemplate>& templates)
{
    std::string out;
    for (const GlyphTemplate& t : templates) {
        out += t.character;
    }
    return out;
}

} // namespace

TEST(GlyphTable, HoldsSixSectionsAtTheirEntries)
{
    // 11532 is one past the last end marker at index 11531, so nothing follows the six sections.
    static_assert(sizeof(g_glyphTable) / sizeof(g_glyphTable[0]) == 11532);
    // pos steps from section to section. The ASSERT on first ends the loop early, because every
    // later check would read the wrong entries if a section began elsewhere.
    size_t pos = 0;
    for (const SectionSpec& spec : kSections) {
        SCOPED_TRACE(spec.fontId);
        ASSERT_EQ(pos, static_cast<size_t>(spec.first));
        EXPECT_EQ(g_glyphTable[pos], spec.fontId);
        EXPECT_EQ(g_glyphTable[pos + 1], spec.minScore);
        EXPECT_EQ(g_glyphTable[pos + 2], 1);
        EXPECT_EQ(g_glyphTable[spec.last], kSectionEnd);
        // No entry between the header and the end is a section end or a font id.
        for (int i = spec.first + 3; i < spec.last; ++i) {
            ASSERT_NE(g_glyphTable[i], kSectionEnd) << i;
            ASSERT_FALSE(g_glyphTable[i] >= kFirstFontId && g_glyphTable[i] <= kLastFontId) << i;
        }
        GlyphSection section;
        ASSERT_TRUE(FindGlyphSection(spec.fontId, section));
        EXPECT_EQ(section.minScore, spec.minScore);
        // The templates span points into the table itself, from just after the three header
        // entries to just before the end marker. For 2002 that is entries 3 to 544, which is 545 -
        // 0 - 3 = 542 entries.
        EXPECT_EQ(section.templates.data(), g_glyphTable + spec.first + 3);
        EXPECT_EQ(section.templates.size(), static_cast<size_t>(spec.last - spec.first - 3));
        // The next section must start right after this section's end marker.
        pos = static_cast<size_t>(spec.last) + 1;
    }
    // After the last section pos is 11532, the table size, so kSections leaves no section out.
    EXPECT_EQ(pos, Table().size());
}

TEST(GlyphTable, TellingRows)
{
    // The header 2002, 90, 1 is followed by three rows, each closed by a 0: 4,1,1 then 2,3,1 then
    // 1,4,1. Each of these rows sums to 6, the width of the first "1" of 2002.
    const std::vector<int32_t> first = {2002, 90, 1, 4, 1, 1, 0, 2, 3, 1, 0, 1, 4, 1, 0};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), g_glyphTable));
    // The nine rows of 3,2,1 also sum to 6, which makes twelve rows in all, the fixed height of
    // font 2002.
    for (int row = 0; row < 9; ++row) {
        const int32_t* r = g_glyphTable + 15 + 4 * row;
        EXPECT_EQ(std::vector<int32_t>(r, r + 4), (std::vector<int32_t>{3, 2, 1, 0})) << row;
    }
    // Entry 51 closes the first template with its character code. DecodeGlyphChar(-1) gives '1',
    // the first character of "1739462058".
    EXPECT_EQ(g_glyphTable[51], -1);
    EXPECT_EQ(std::vector<int32_t>(g_glyphTable + 52, g_glyphTable + 56), (std::vector<int32_t>{1, 8, 1, 0}));
    // The end markers of the first and last sections hold 2000, the value the first test reads as
    // kSectionEnd at 545.
    EXPECT_EQ(g_glyphTable[545], 2000);
    EXPECT_EQ(std::vector<int32_t>(g_glyphTable + 546, g_glyphTable + 549), (std::vector<int32_t>{2001, 70, 1}));
    EXPECT_EQ(g_glyphTable[11531], 2000);
}

TEST(GlyphTable, TemplatesHaveTheAgreedCharactersAndSizes)
{
    for (const SectionSpec& spec : kSections) {
        SCOPED_TRACE(spec.fontId);
        const std::vector<GlyphTemplate> templates = trtest::FontTemplates(spec.fontId);
        // The reader walks the whole section: nothing is left over after the last template.
        GlyphSection section;
        ASSERT_TRUE(FindGlyphSection(spec.fontId, section));
        ASSERT_FALSE(templates.empty());
        // Exactly one entry, the character code, lies between the last template's runs and the end
        // of the section's templates.
        EXPECT_EQ(templates.back().runs.data() + templates.back().runs.size() + 1,
                  section.templates.data() + section.templates.size());

        const std::string chars = Characters(templates);
        if (!spec.characters.empty()) {
            EXPECT_EQ(chars, spec.characters);
        } else {
            // 73 templates are seven digits with 7 templates each plus three digits with 8 each:
            // 49 + 24 = 73.
            EXPECT_EQ(templates.size(), 73u);
            for (char d : std::string("0234678")) {
                EXPECT_EQ(std::count(chars.begin(), chars.end(), d), 7) << d;
            }
            for (char d : std::string("159")) {
                EXPECT_EQ(std::count(chars.begin(), chars.end(), d), 8) << d;
            }
        }
        // Starting at 99 and 0 lets the first template set all four bounds.
        int minRows = 99, maxRows = 0, minCols = 99, maxCols = 0;
        for (const GlyphTemplate& t : templates) {
            minRows = std::min(minRows, t.height);
            maxRows = std::max(maxRows, t.height);
            minCols = std::min(minCols, t.width);
            maxCols = std::max(maxCols, t.width);
        }
        EXPECT_EQ(minRows, spec.minRows);
        EXPECT_EQ(maxRows, spec.maxRows);
        EXPECT_EQ(minCols, spec.minCols);
        EXPECT_EQ(maxCols, spec.maxCols);
    }
}

TEST(GlyphTable, EveryTemplateIsACleanlyCutGlyph)
{
    for (const SectionSpec& spec : kSections) {
        for (const GlyphTemplate& t : trtest::FontTemplates(spec.fontId)) {
            SCOPED_TRACE(testing::Message() << spec.fontId << " '" << t.character << "' at entry "
                                            << (t.runs.data() - g_glyphTable));
            // Rows: runs of at least 1, an odd count (background first and last), one width.
            int rowRuns = 0;
            int rowWidth = 0;
            for (const int32_t v : t.runs) {
                // A 0 closes a row. The runs counted since the previous 0 must be odd and must add
                // up to the template width.
                if (v == 0) {
                    EXPECT_EQ(rowRuns % 2, 1);
                    EXPECT_EQ(rowWidth, t.width);
                    rowRuns = 0;
                    rowWidth = 0;
                } else {
                    ASSERT_GE(v, 1);
                    ++rowRuns;
                    rowWidth += v;
                }
            }
            // Expanding the runs back into pixels must give the declared width and height.
            const GlyphMask mask = TemplateMask(t.runs);
            ASSERT_EQ(mask.width, t.width);
            ASSERT_EQ(mask.height, t.height);
            for (int y = 0; y < mask.height; ++y) {
                // Both side columns are background in every row, because each row starts and ends
                // with a background run.
                EXPECT_FALSE(mask.At(0, y));
                EXPECT_FALSE(mask.At(mask.width - 1, y));
            }
            // Ink in the top and bottom rows and in every column between the sides:
            // a drawn glyph is cut and trimmed back to exactly this template.
            bool top = false, bottom = false;
            for (int x = 0; x < mask.width; ++x) {
                top = top || mask.At(x, 0);
                bottom = bottom || mask.At(x, mask.height - 1);
            }
            EXPECT_TRUE(top);
            EXPECT_TRUE(bottom);
            for (int x = 1; x + 1 < mask.width; ++x) {
                bool ink = false;
                for (int y = 0; y < mask.height; ++y) {
                    ink = ink || mask.At(x, y);
                }
                EXPECT_TRUE(ink) << "column " << x;
            }
        }
    }
}

TEST(GlyphTable, NoTwoCharactersShareAnInkSetWithinAFont)
{
    for (const SectionSpec& spec : kSections) {
        std::map<std::string, char> seen; // ink of the mask up to its last inked column
        for (const GlyphTemplate& t : trtest::FontTemplates(spec.fontId)) {
            // The ink set from the top-left corner: trailing background does not count.
            GlyphMask mask = TemplateMask(t.runs);
            // Ends as the rightmost column holding ink. The key stops there, so ".#." and ".#.."
            // both give the key ".#/".
            int lastInkColumn = 0;
            for (int x = 0; x < mask.width; ++x) {
                for (int y = 0; y < mask.height; ++y) {
                    if (mask.At(x, y)) lastInkColumn = x;
                }
            }
            std::string key;
            for (int y = 0; y < mask.height; ++y) {
                for (int x = 0; x <= lastInkColumn; ++x) key += mask.At(x, y) ? '#' : '.';
                key += '/';
            }
            // emplace keeps the first character seen for a key. A later template with the same key
            // passes only if it names the same character.
            auto [it, fresh] = seen.emplace(key, t.character);
            EXPECT_TRUE(fresh || it->second == t.character)
                << spec.fontId << ": '" << t.character << "' has the ink of '" << it->second << "'";
        }
    }
}

TEST(GlyphTable, Font2003IsFont2001WithTallerFirstTen)
{
    const std::vector<GlyphTemplate> base = trtest::FontTemplates(2001);
    const std::vector<GlyphTemplate> tall = trtest::FontTemplates(2003);
    ASSERT_EQ(base.size(), 73u);
    ASSERT_EQ(tall.size(), 73u);
    EXPECT_EQ(Characters(base), Characters(tall));
    for (size_t i = 0; i < base.size(); ++i) {
        SCOPED_TRACE(i);
        // Only the first ten templates differ in height, 11 rows in 2001 against 15 in 2003.
        if (i < 10) {
            EXPECT_EQ(base[i].height, 11);
            EXPECT_EQ(tall[i].height, 15);
        } else {
            EXPECT_TRUE(std::equal(base[i].runs.begin(), base[i].runs.end(), tall[i].runs.begin(),
                                   tall[i].runs.end()));
        }
    }
    // Entry for entry from the eleventh template on, character codes included.
    const size_t baseRest = static_cast<size_t>(base[10].runs.data() - g_glyphTable);
    const size_t tallRest = static_cast<size_t>(tall[10].runs.data() - g_glyphTable);
    // Both tails must have the same length, from the eleventh template's entry up to the section's
    // end marker (4550 for 2001, 8771 for 2003). std::equal then compares them entry by entry, end
    // marker excluded.
    EXPECT_EQ(4550 - baseRest, 8771 - tallRest);
    EXPECT_TRUE(std::equal(g_glyphTable + baseRest, g_glyphTable + 4550, g_glyphTable + tallRest));
}

// Each reader reads its own font: a glyph of another font is not accepted by
// the strict readers (2002, 2004, 2005, 2006), and no reader takes it for a
// different digit. (2001 and 2003 share most templates.)
TEST(GlyphTable, FontsStayApart)
{
    // The strict readers must return '.' for every glyph of another font. The others may accept a
    // foreign glyph, but only as the character it was drawn as.
    const std::set<int> strict = {2002, 2004, 2005, 2006};
    for (int reader = kFirstFontId; reader <= kLastFontId; ++reader) {
        for (int drawn = kFirstFontId; drawn <= kLastFontId; ++drawn) {
            // 2001 and 2003 are not tried against each other, since from their eleventh template
            // on they hold the same entries.
            if (reader == drawn || (reader == 2001 && drawn == 2003) || (reader == 2003 && drawn == 2001)) {
                continue;
            }
            for (const GlyphTemplate& t : trtest::FontTemplates(drawn)) {
                // Each template goes from runs to a mask and back to runs before it is matched by
                // the reading font.
                const GlyphMatch match = MatchGlyph(BuildGlyphRuns(TemplateMask(t.runs)), reader, false);
                if (strict.count(reader)) {
                    EXPECT_EQ(match.character, '.')
                        << "reader " << reader << " accepts '" << t.character << "' of font " << drawn
                        << " with " << match.score;
                } else if (match.character != '.') {
                    EXPECT_EQ(match.character, t.character)
                        << "reader " << reader << " misreads font " << drawn;
                }
            }
        }
    }
}

TEST(GlyphTable, EveryTemplateReadsAsItsOwnCharacter)
{
    for (int font = kFirstFontId; font <= kLastFontId; ++font) {
        const std::vector<GlyphTemplate> templates = trtest::FontTemplates(font);
        for (size_t i = 0; i < templates.size(); ++i) {
            // The template passes through mask and runs unchanged, so it must match in full with a
            // score of 100.
            const GlyphMatch match = MatchGlyph(BuildGlyphRuns(TemplateMask(templates[i].runs)), font, false);
            EXPECT_EQ(match.character, templates[i].character) << font << " template " << i;
            EXPECT_EQ(match.score, 100);
            // The first template of the same ink set wins: never a later one.
            EXPECT_LE(match.templateIndex, static_cast<int>(i));
        }
    }
}

TEST(GlyphSectionLookup, StopsAtTheTableEnd)
{
    GlyphSection section;
    // Ids that open no section fail: 0, the end marker value 2000, 2007 above every section's id,
    // and -1.
    EXPECT_FALSE(FindGlyphSection(0, section));
    EXPECT_FALSE(FindGlyphSection(2000, section));
    EXPECT_FALSE(FindGlyphSection(2007, section));
    EXPECT_FALSE(FindGlyphSection(-1, section));
    // The span overload searches only the table it is given. The one-argument calls above search
    // the whole compiled table.
    EXPECT_FALSE(FindGlyphSection(Table(), 1999, section));
    // A row end (0) or a run length is never taken for a font id.
    EXPECT_FALSE(FindGlyphSection(Table(), 0, section));
    EXPECT_FALSE(FindGlyphSection(Table(), 3, section));
    // A table cut inside a section finds nothing past the cut, and never reads beyond it.
    EXPECT_TRUE(FindGlyphSection(Table().first(546), 2002, section));
    EXPECT_FALSE(FindGlyphSection(Table().first(545), 2002, section));
    EXPECT_FALSE(FindGlyphSection(Table().first(4000), 2001, section));
    // Two entries are fewer than the three-entry header.
    EXPECT_FALSE(FindGlyphSection(Table().first(2), 2002, section));
    EXPECT_FALSE(FindGlyphSection(std::span<const int32_t>(), 2002, section));
    // The last section is found in the whole table.
    ASSERT_TRUE(FindGlyphSection(Table(), 2006, section));
    // The last section's templates end at entry 11531, its end marker.
    EXPECT_EQ(section.templates.data() + section.templates.size(), g_glyphTable + 11531);
}

TEST(GlyphSectionLookup, DecodesCharacterCodes)
{
    // Character codes are the negative entries that close templates, as entry 51 does in the first
    // template.
    EXPECT_EQ(DecodeGlyphChar(-9999), '0');
    EXPECT_EQ(DecodeGlyphChar(-1), '1');
    EXPECT_EQ(DecodeGlyphChar(-9), '9');
    EXPECT_EQ(DecodeGlyphChar(-65), 'A');
}
