// Run signature, run-list scoring and acceptance of one glyph.
#include <gtest/gtest.h>

#include "TextRecogTestKit.h"
#include "textrecog/BitmapMask.h"
#include "textrecog/GlyphRecognition.h"
#include "textrecog/TextRecog.h"

#include <random>

using trtest::MaskFromArt;
using trtest::TemplateEntries;

namespace {

// A section of templates made in the test: header, templates, 2000.
std::vector<int32_t> MakeSection(int minScore, const std::vector<std::vector<int32_t>>& templates)
{
    std::vector<int32_t> table = {2001, minScore, 1};
    for (const auto& t : templates) {
        table.insert(table.end(), t.begin(), t.end());
    }
    table.push_back(2000);
    return table;
}

GlyphSection SectionOf(const std::vector<int32_t>& table)
{
    GlyphSection section;
    EXPECT_TRUE(FindGlyphSection(std::span<const int32_t>(table), 2001, section));
    return section;
}

// The score by counting pixels: top-left corners together, background outside.
int BruteForceScore(const GlyphMask& glyph, const GlyphMask& templ)
{
    int overlap = 0, inkG = 0, inkT = 0;
    for (int y = 0; y < std::max(glyph.height, templ.height); ++y) {
        for (int x = 0; x < std::max(glyph.width, templ.width); ++x) {
            const bool g = glyph.At(x, y);
            const bool t = templ.At(x, y);
            inkG += g;
            inkT += t;
            overlap += g && t;
        }
    }
    const int total = std::max(inkG, inkT);
    return total == 0 ? 0 : static_cast<int>(static_cast<double>(overlap) / total * 100.0);
}

GlyphMask RandomMask(std::mt19937& rng, int width, int height, int inkPercent, bool sidesClear)
{
    GlyphMask mask = BlankGlyphMask(width, height);
    std::uniform_int_distribution<int> pct(0, 99);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (sidesClear && (x == 0 || x == width - 1)) continue;
            mask.Set(x, y, pct(rng) < inkPercent);
        }
    }
    return mask;
}

const std::vector<std::string> kOne2002 = {
    "....#.", "..###.", ".####.", "...##.", "...##.", "...##.",
    "...##.", "...##.", "...##.", "...##.", "...##.", "...##.",
};

} // namespace

TEST(RunSignature, RowsOfBackgroundAndInkRuns)
{
    EXPECT_EQ(RunSignature(BuildGlyphRuns(MaskFromArt({"..#.."}))), (std::vector<int32_t>{2, 1, 2, 0, -1}));
    // A row that begins with ink begins with its ink run: no run is 0 long, since a
    // 0 ends a row.
    EXPECT_EQ(RunSignature(BuildGlyphRuns(MaskFromArt({".##.#.", "......", "#....."}))),
              (std::vector<int32_t>{1, 2, 1, 1, 1, 0, 6, 0, 1, 5, 0, -1}));
    EXPECT_EQ(RunSignature(BuildGlyphRuns(MaskFromArt({"###"}))), (std::vector<int32_t>{3, 0, -1}));
    const GlyphRuns runs = BuildGlyphRuns(MaskFromArt({".##.#.", "......"}));
    EXPECT_EQ(runs.inkPixels, 3);
    EXPECT_EQ(runs.Height(), 2);
    EXPECT_EQ(RunSignature(BuildGlyphRuns(GlyphMask())), (std::vector<int32_t>{-1}));
    // A part of a picture: columns 1..3, rows 1..2.
    const GlyphMask picture = MaskFromArt({"#####", "#.#.#", "##..#"});
    EXPECT_EQ(RunSignature(BuildGlyphRuns(picture, 1, 1, 4, 3)), (std::vector<int32_t>{1, 1, 1, 0, 1, 2, 0, -1}));
}

TEST(RunScoring, DividesBeforeMultiplying)
{
    EXPECT_EQ(ScoreFromCounts(29, 100), 28);
    EXPECT_EQ(ScoreFromCounts(57, 100), 56);
    EXPECT_EQ(ScoreFromCounts(100, 100), 100);
    EXPECT_EQ(ScoreFromCounts(0, 0), 0);
    EXPECT_EQ(ScoreFromCounts(9, 10), 90);

    // 29 of 100 on real run lists: the glyph a row of 100 ink pixels, the template
    // 29 of them plus 71 in a row the glyph does not have.
    GlyphMask glyph = BlankGlyphMask(102, 1);
    for (int x = 1; x <= 100; ++x) glyph.Set(x, 0, true);
    GlyphMask templ = BlankGlyphMask(102, 2);
    for (int x = 1; x <= 29; ++x) templ.Set(x, 0, true);
    for (int x = 1; x <= 71; ++x) templ.Set(x, 1, true);
    EXPECT_EQ(ScoreTemplate(BuildGlyphRuns(glyph), TemplateEntries(templ, -1)), 28);
    for (int x = 30; x <= 57; ++x) templ.Set(x, 0, true);
    for (int x = 1; x <= 71; ++x) templ.Set(x, 1, x <= 43);
    EXPECT_EQ(ScoreTemplate(BuildGlyphRuns(glyph), TemplateEntries(templ, -1)), 56);
}

// Run-list scoring against counting pixels, on random glyphs and templates of
// different sizes (glyph rows may even begin or end with ink).
TEST(RunScoring, AgreesWithPixelCounting)
{
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> size(1, 16);
    std::uniform_int_distribution<int> density(0, 100);
    for (int i = 0; i < 3000; ++i) {
        const GlyphMask glyph = RandomMask(rng, size(rng), size(rng), density(rng), i % 3 != 0);
        const GlyphMask templ = RandomMask(rng, size(rng) + 2, size(rng), density(rng), true);
        const int expected = BruteForceScore(glyph, templ);
        ASSERT_EQ(ScoreTemplate(BuildGlyphRuns(glyph), TemplateEntries(templ, -1)), expected)
            << "case " << i;
    }
}

TEST(GlyphAcceptance, ScoreEqualToTheMinimumIsAccepted)
{
    // Glyph 10 ink pixels; template A holds 9 of them (90), template B all but 2 (80).
    const GlyphMask glyph = MaskFromArt({".##########."});
    const auto a = TemplateEntries(MaskFromArt({".#########.."}), -1);
    const auto b = TemplateEntries(MaskFromArt({".########..."}), -2);
    const auto table = MakeSection(90, {b, a});
    const GlyphMatch match = MatchGlyph(BuildGlyphRuns(glyph), SectionOf(table), false);
    EXPECT_EQ(match.character, '1');
    EXPECT_EQ(match.score, 90);
    EXPECT_EQ(match.templateIndex, 1);
    // One point less is refused.
    const auto table91 = MakeSection(91, {b, a});
    EXPECT_EQ(MatchGlyph(BuildGlyphRuns(glyph), SectionOf(table91), false).character, '.');
}

TEST(GlyphAcceptance, EqualScoresKeepTheEarlierTemplate)
{
    const GlyphMask glyph = MaskFromArt({".####."});
    const auto three = TemplateEntries(MaskFromArt({".####."}), -3);
    const auto seven = TemplateEntries(MaskFromArt({".####."}), -7);
    const auto zero = TemplateEntries(MaskFromArt({".####....."}), kZeroCode);
    const auto weaker = TemplateEntries(MaskFromArt({".###.."}), -5);
    {
        const auto table = MakeSection(50, {weaker, three, seven, zero});
        const GlyphMatch match = MatchGlyph(BuildGlyphRuns(glyph), SectionOf(table), false);
        EXPECT_EQ(match.character, '3'); // a 100 does not stop the search; later 100s cannot replace it
        EXPECT_EQ(match.score, 100);
        EXPECT_EQ(match.templateIndex, 1);
    }
    {
        const auto table = MakeSection(50, {zero, seven, three});
        EXPECT_EQ(MatchGlyph(BuildGlyphRuns(glyph), SectionOf(table), false).character, '0');
    }
    {
        // A later, strictly better template does replace an earlier accepted one.
        const auto table = MakeSection(50, {weaker, seven});
        const GlyphMatch match = MatchGlyph(BuildGlyphRuns(glyph), SectionOf(table), false);
        EXPECT_EQ(match.character, '7');
    }
}

TEST(GlyphAcceptance, LearningModeAcceptsOnlyAPerfectMatch)
{
    const auto templ = TemplateEntries(MaskFromArt({".##.", ".#..", ".##."}), -4);
    const auto table = MakeSection(60, {templ});
    // Same ink at the same places; trailing background rows and columns do not matter.
    const GlyphMask same = MaskFromArt({".##...", ".#....", ".##...", "......"});
    const GlyphMatch learned = MatchGlyph(BuildGlyphRuns(same), SectionOf(table), true);
    EXPECT_EQ(learned.character, '4');
    EXPECT_EQ(learned.score, 100);
    // One pixel more: accepted normally (83), refused in learning mode.
    const GlyphMask oneMore = MaskFromArt({".##.", ".##.", ".##."});
    EXPECT_EQ(MatchGlyph(BuildGlyphRuns(oneMore), SectionOf(table), false).character, '4');
    EXPECT_EQ(MatchGlyph(BuildGlyphRuns(oneMore), SectionOf(table), true).character, '.');
}

TEST(GlyphAcceptance, GlyphsWithoutInkOrLargerThanEveryTemplate)
{
    EXPECT_EQ(MatchGlyph(BuildGlyphRuns(BlankGlyphMask(8, 12)), 2002, false).character, '.');
    EXPECT_EQ(MatchGlyph(BuildGlyphRuns(GlyphMask()), 2002, false).character, '.');

    // The 2002 "1" with extra ink below and to the right: still scored, the extra
    // ink only enlarges the total (26 of 26 + 6).
    std::vector<std::string> big;
    for (const std::string& row : kOne2002) big.push_back(row + "..........");
    big.push_back("...##...........");
    big.push_back("...##...........");
    big[5][14] = '#';
    big[6][14] = '#';
    const GlyphMask glyph = MaskFromArt(big);
    const auto table = MakeSection(0, {TemplateEntries(MaskFromArt(kOne2002), -1)});
    const GlyphMatch match = MatchGlyph(BuildGlyphRuns(glyph), SectionOf(table), false);
    EXPECT_EQ(match.score, ScoreFromCounts(26, 32));
    EXPECT_EQ(match.character, '1');
    EXPECT_EQ(MatchGlyph(BuildGlyphRuns(glyph), 2002, false).character, '.'); // 81 < 90
}

TEST(GlyphAcceptance, UnknownFontReadsNothing)
{
    const GlyphRuns one = BuildGlyphRuns(MaskFromArt(kOne2002));
    EXPECT_EQ(MatchGlyph(one, 2002, false).character, '1');
    for (int font : {0, 1, 1999, 2000, 2007, -2002}) {
        EXPECT_EQ(MatchGlyph(one, font, false).character, '.') << font;
    }
}

// The first template of font 2002, cut with its background columns and handed
// over as a bitmap, is a "1" with score 100.
TEST(RecogniseGlyph, ReadsTheBitmapOfOneCutGlyph)
{
    const COLORREF ink = RGB(4, 4, 4);
    const COLORREF background = RGB(255, 255, 255);
    HBITMAP glyph = MakeMaskBitmap(MaskFromArt(kOne2002), ink, background);
    ASSERT_NE(glyph, nullptr);
    TextRecog reader;
    reader.SetParams(trtest::FakeGameWindow(), 10, 20, 2002);
    EXPECT_EQ(reader.RecogniseGlyph(glyph, ink, background, 20, false), '1');
    EXPECT_EQ(reader.RecogniseGlyph(glyph, ink, background, 20, true), '1');
    // Every pixel that is not exactly the background is ink, whatever the ink colour.
    HBITMAP other = MakeMaskBitmap(MaskFromArt(kOne2002), RGB(200, 10, 10), background);
    EXPECT_EQ(reader.RecogniseGlyph(other, ink, background, 0, false), '1');
    // Against another background the whole bitmap is ink.
    EXPECT_EQ(reader.RecogniseGlyph(glyph, ink, RGB(254, 255, 255), 20, false), '.');
    // Another font, no font, no bitmap.
    reader.SetParams(trtest::FakeGameWindow(), 10, 20, 2004);
    EXPECT_EQ(reader.RecogniseGlyph(glyph, ink, background, 20, false), '.');
    TextRecog fresh;
    EXPECT_EQ(fresh.FontId(), 0);
    EXPECT_EQ(fresh.Window(), nullptr);
    EXPECT_EQ(fresh.RecogniseGlyph(glyph, ink, background, 20, false), '.');
    EXPECT_EQ(reader.RecogniseGlyph(nullptr, ink, background, 20, false), '.');
    DeleteObject(glyph);
    DeleteObject(other);
}

TEST(RecogniseGlyph, ReadsEveryTemplateOfEveryFontAsABitmap)
{
    const COLORREF ink = RGB(0x31, 0x16, 0x06);
    const COLORREF background = RGB(255, 255, 255);
    for (int font = kFirstFontId; font <= kLastFontId; ++font) {
        TextRecog reader;
        reader.SetParams(trtest::FakeGameWindow(), 0, 0, font);
        for (const GlyphTemplate& t : trtest::FontTemplates(font)) {
            HBITMAP glyph = MakeMaskBitmap(TemplateMask(t.runs), ink, background);
            EXPECT_EQ(reader.RecogniseGlyph(glyph, ink, background, 0, false), t.character) << font;
            DeleteObject(glyph);
        }
    }
}
