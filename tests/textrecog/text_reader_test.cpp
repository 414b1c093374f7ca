// The text reader: cutting a line into glyphs, reading a rectangle of the game
// window's screenshot, number parsing and the learning mode.
#include <gtest/gtest.h>

#include "TextRecogTestKit.h"
#include "screen/Input.h"
#include "screen/PixelSearch.h"
#include "textrecog/BitmapMask.h"
#include "textrecog/GlyphCutting.h"
#include "textrecog/GlyphDump.h"
#include "textrecog/TextRecog.h"

#include <climits>
#include <fstream>
#include <sstream>

using trtest::MaskFromArt;
using trtest::Picture;

namespace {

std::vector<std::pair<int, int>> Columns(const std::vector<GlyphCut>& cuts)
{
    std::vector<std::pair<int, int>> out;
    for (const GlyphCut& c : cuts) out.emplace_back(c.start, c.end);
    return out;
}

constexpr COLORREF kDark = 0x040404;
constexpr COLORREF kWhite = 0xFFFFFF;

// Reads `area` of the picture as the game window's screenshot with the dark
// square reader's font and colours.
std::string Read(Picture& picture, RECT area, int gap = 1, bool trim = true, COLORREF ink = kDark,
                 int tol = 20, int font = 2002, bool learn = false)
{
    Picture::AsShot shot(picture);
    TextRecog reader;
    reader.SetParams(trtest::FakeGameWindow(), 0, 0, font);
    return reader.ReadText(area, ink, kWhite, learn, tol, gap, trim);
}

bool FileExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

// ---- cutting on a two-colour picture -----------------------------------------

TEST(GlyphCutting, ColumnsOfEachGlyph)
{
    struct Case {
        std::string row;
        std::vector<std::pair<int, int>> glyphs;
    };
    const std::vector<Case> cases = {
        {"..#..#..", {{1, 3}, {4, 6}}},
        {".#.#.", {{0, 2}, {2, 4}}},      // one ink-free column ends one glyph and begins the next
        {".##.", {{0, 3}}},               // touching ink is one glyph
        {"#.#.", {{1, 3}}},               // ink in column 0 is skipped
        {"##..#.", {{3, 5}}},
        {".#..#", {{0, 2}}},              // the glyph reaching the right edge is dropped
        {".####", {}},
        {"......", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Columns(CutGlyphs(MaskFromArt({c.row}), CutOptions{})), c.glyphs) << c.row;
    }
}

TEST(GlyphCutting, StartAndEndSearches)
{
    const GlyphMask picture = MaskFromArt({"#..##...#.#."});
    EXPECT_EQ(FindGlyphStartIn(picture, 12, 1, 0), 2);
    EXPECT_EQ(FindGlyphStartIn(picture, 12, 1, 3), 7);   // from inside ink: past it first
    EXPECT_EQ(FindGlyphStartIn(picture, 12, 1, 9), 9);
    EXPECT_EQ(FindGlyphStartIn(picture, 12, 1, 11), -1);
    EXPECT_EQ(FindGlyphStartIn(picture, 12, 1, -5), 2);
    EXPECT_EQ(FindGlyphEndIn(picture, 12, 1, 3), 5);
    EXPECT_EQ(FindGlyphEndIn(picture, 12, 1, 5), 5);
    EXPECT_EQ(FindGlyphEndIn(picture, 11, 1, 10), -1);
    EXPECT_EQ(FindGlyphEndIn(picture, 12, 1, 12), -1);
    // Columns beyond the picture hold no ink.
    EXPECT_EQ(FindGlyphEndIn(picture, 14, 1, 10), 11);
    EXPECT_EQ(FindGlyphEndIn(MaskFromArt({"##"}), 4, 1, 0), 2);
    // Only rows below the given height count.
    const GlyphMask twoRows = MaskFromArt({"....", ".#.."});
    EXPECT_EQ(FindGlyphStartIn(twoRows, 4, 1, 0), -1);
    EXPECT_EQ(FindGlyphStartIn(twoRows, 4, 2, 0), 0);
}

TEST(GlyphCutting, TrimsToTheInkedRowsAboveTheLastRow)
{
    const GlyphMask picture = MaskFromArt({
        "......",
        "..#...",
        "..#.#.",
        "......",
        "....#.",
    });
    std::vector<GlyphCut> cuts = CutGlyphs(picture, CutOptions{});
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0].top, 1);
    EXPECT_EQ(cuts[0].bottom, 2);
    EXPECT_EQ(cuts[1].top, 2);
    EXPECT_EQ(cuts[1].bottom, 2); // the ink in the last row is not part of it

    CutOptions untrimmed;
    untrimmed.trim = false;
    cuts = CutGlyphs(picture, untrimmed);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[1].top, 0);
    EXPECT_EQ(cuts[1].bottom, 4);

    // Ink only in the last row: the glyph gets no rows.
    cuts = CutGlyphs(MaskFromArt({"....", "....", ".#.."}), CutOptions{});
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_FALSE(cuts[0].HasRows());

    // When the trim's colour test takes in the background, every row counts.
    CutOptions loose;
    loose.backgroundCountsAsInk = true;
    cuts = CutGlyphs(picture, loose);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0].top, 0);
    EXPECT_EQ(cuts[0].bottom, 3);

    // When it matches nothing (a negative tolerance), not even the ink: no rows.
    CutOptions none;
    none.trimMatchesNothing = true;
    cuts = CutGlyphs(picture, none);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_FALSE(cuts[0].HasRows());
    EXPECT_FALSE(cuts[1].HasRows());
    none.trim = false; // without trim the colour test is not asked
    cuts = CutGlyphs(picture, none);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0].top, 0);
    EXPECT_EQ(cuts[0].bottom, 4);
}

TEST(GlyphCutting, EveryGapEndsTheSearch)
{
    const GlyphMask picture = MaskFromArt({".#.#..##.#."});
    EXPECT_EQ(Columns(CutGlyphs(picture, CutOptions{})),
              (std::vector<std::pair<int, int>>{{0, 2}, {2, 4}, {5, 8}, {8, 10}}));
    for (int gap : {0, -1, -100, INT_MIN}) {
        CutOptions options;
        options.gap = gap;
        const auto cuts = CutGlyphs(picture, options);
        EXPECT_EQ(cuts.size(), 4u) << gap;
    }
    CutOptions wide;
    wide.gap = 3; // the search starts inside the next glyph, which is skipped
    EXPECT_EQ(Columns(CutGlyphs(picture, wide)), (std::vector<std::pair<int, int>>{{0, 2}, {5, 8}}));
    wide.gap = INT_MAX;
    EXPECT_EQ(CutGlyphs(picture, wide).size(), 1u);
}

TEST(GlyphCutting, BitmapColumnSearchesMatchTheInkExactly)
{
    const COLORREF ink = RGB(10, 20, 30);
    GlyphMask mask = MaskFromArt({"#..##...", "......#."});
    HBITMAP picture = MakeMaskBitmap(mask, ink, kWhite);
    ASSERT_NE(picture, nullptr);
    const RECT area{100, 50, 107, 51}; // only its size counts
    EXPECT_EQ(TextRecog::FindGlyphStart(picture, area, 0, ink), 2);
    EXPECT_EQ(TextRecog::FindGlyphEnd(picture, area, 3, ink), 5);
    EXPECT_EQ(TextRecog::FindGlyphStart(picture, area, 3, ink), 5);
    EXPECT_EQ(TextRecog::FindGlyphEnd(picture, area, 6, ink), 7);
    EXPECT_EQ(TextRecog::FindGlyphStart(picture, area, 6, ink), -1);
    // One row high: the second row's ink is not seen.
    EXPECT_EQ(TextRecog::FindGlyphStart(picture, RECT{0, 0, 7, 0}, 3, ink), -1);
    // A colour one step off is no ink.
    EXPECT_EQ(TextRecog::FindGlyphStart(picture, area, 0, RGB(10, 20, 31)), -1);
    EXPECT_EQ(TextRecog::FindGlyphEnd(picture, area, 0, RGB(10, 20, 31)), 0);
    EXPECT_EQ(TextRecog::FindGlyphEnd(nullptr, area, 0, ink), 0);
    EXPECT_EQ(TextRecog::FindGlyphStart(nullptr, area, 0, ink), -1);
    DeleteObject(picture);
}

// ---- reading the screenshot --------------------------------------------------

TEST(ReadText, GlyphsOneColumnApartTouchingOrAtTheEdges)
{
    Picture picture(120, 40, kWhite);
    const GlyphMask one = RenderText(2002, "1");
    const GlyphMask seven = RenderText(2002, "7");
    const GlyphMask both = RenderText(2002, "17");
    ASSERT_EQ(both.width, one.width + seven.width - 1);

    // One ink-free column between the two: both read.
    picture.Paint(10, 5, both, kDark);
    EXPECT_EQ(Read(picture, RECT{5, 2, 40, 18}), "17");
    // Touching (no ink-free column between): cut as one glyph, not recognised.
    picture.Paint(60, 5, one, kDark);
    picture.Paint(60 + one.width - 2, 5, seven, kDark);
    EXPECT_EQ(Read(picture, RECT{55, 2, 90, 18}), ".");
    // Ink in the area's first column: that glyph is skipped.
    EXPECT_EQ(Read(picture, RECT{11, 2, 40, 18}), "7");
    // The last glyph reaches the area's right edge: it is dropped.
    EXPECT_EQ(Read(picture, RECT{5, 2, 10 + both.width - 2, 18}), "1");
    EXPECT_EQ(Read(picture, RECT{5, 2, 10 + both.width - 1, 18}), "17");
    // A wider gap steps into the "7" and skips it.
    EXPECT_EQ(Read(picture, RECT{5, 2, 40, 18}, 3), "1");
    // No ink at all.
    EXPECT_EQ(Read(picture, RECT{95, 2, 119, 18}), "");
}

TEST(ReadText, TheLastRowIsNotPartOfAGlyph)
{
    Picture picture(60, 30, kWhite);
    const GlyphMask one = RenderText(2002, "1");
    picture.Paint(5, 4, one, kDark);
    // Stray ink under the glyph in the area's last row changes nothing.
    picture.Fill(RECT{7, 20, 9, 20}, kDark);
    EXPECT_EQ(Read(picture, RECT{0, 0, 20, 20}), "1");
    // The same ink above the last row belongs to the glyph: 26 of 29, no longer a "1".
    EXPECT_EQ(Read(picture, RECT{0, 0, 20, 21}), ".");
    // A glyph whose ink lies only in the last row reads as a dot.
    picture.Pixel(30, 25, kDark);
    EXPECT_EQ(Read(picture, RECT{25, 20, 40, 25}), ".");
}

TEST(ReadText, TrimAlignsTheGlyphAtItsTopRow)
{
    Picture picture(40, 30, kWhite);
    picture.Paint(5, 3, RenderText(2002, "4"), kDark);
    EXPECT_EQ(Read(picture, RECT{0, 0, 30, 20}), "4");
    EXPECT_EQ(Read(picture, RECT{0, 0, 30, 20}, 1, false), ".");  // three empty rows above
    EXPECT_EQ(Read(picture, RECT{0, 3, 30, 20}, 1, false), "4");  // trailing rows do not matter
    // The trim looks for the ink with the shared colour tolerance: when that takes in
    // the background as well, the glyph keeps its empty rows above.
    g_colourTolerance = 255;
    const std::string loose = Read(picture, RECT{0, 0, 30, 20});
    g_colourTolerance = 0;
    EXPECT_EQ(loose, ".");
    // A negative shared tolerance matches no pixel, so the trim finds no rows: the
    // glyph is cut but not recognised. The two-colour filter keeps its own `tol`.
    g_colourTolerance = -1;
    const std::string none = Read(picture, RECT{0, 0, 30, 20});
    const std::string untrimmed = Read(picture, RECT{0, 3, 30, 20}, 1, false);
    g_colourTolerance = 0;
    EXPECT_EQ(none, ".");
    EXPECT_EQ(untrimmed, "4");
}

TEST(ReadText, InkWithinTheTolerance)
{
    Picture picture(60, 30, kWhite);
    picture.Paint(5, 4, RenderText(2002, "25"), RGB(24, 24, 24)); // 20 off the ink: still ink
    picture.Paint(35, 4, RenderText(2002, "3"), RGB(25, 4, 4));   // 21 off in red: background
    EXPECT_EQ(Read(picture, RECT{0, 0, 59, 20}), "25");
    EXPECT_EQ(Read(picture, RECT{0, 0, 59, 20}, 1, true, kDark, 21), "253");
    EXPECT_EQ(Read(picture, RECT{0, 0, 59, 20}, 1, true, kDark, -1), "");
}

TEST(ReadText, FallbacksWithoutAPicture)
{
    Picture picture(40, 30, kWhite);
    picture.Paint(5, 4, RenderText(2002, "8"), kDark);
    // Ink and background of one colour: nothing can be cut.
    EXPECT_EQ(Read(picture, RECT{0, 0, 30, 20}, 1, true, kWhite), "");
    // A rectangle turned inside out.
    EXPECT_EQ(Read(picture, RECT{30, 0, 0, 20}), "");
    EXPECT_EQ(Read(picture, RECT{0, 20, 30, 0}), "");
    // A font id that names no section, or a reader used before SetParams.
    EXPECT_EQ(Read(picture, RECT{0, 0, 30, 20}, 1, true, kDark, 20, 2007), ".");
    {
        // Before SetParams there is no window to read and no font to read with.
        Picture::AsShot shot(picture);
        TextRecog unset;
        EXPECT_EQ(unset.ReadText(RECT{0, 0, 30, 20}, kDark, kWhite, false, 20, 1, true), "");
        EXPECT_EQ(unset.ReadText(RECT{0, 0, 30, 20}, RGB(200, 0, 0), kWhite, false, 20, 1, true), "");
    }
    // No screenshot yet.
    const HBITMAP saved = g_gameWindowShot;
    g_gameWindowShot = nullptr;
    TextRecog reader;
    reader.SetParams(trtest::FakeGameWindow(), 0, 0, 2002);
    EXPECT_EQ(reader.ReadText(RECT{0, 0, 30, 20}, RGB(200, 0, 0), kWhite, false, 20, 1, true), "");
    g_gameWindowShot = saved;
}

TEST(ReadText, AreaReachingOutOfTheScreenshotIsBlackThere)
{
    Picture picture(40, 30, kWhite);
    const GlyphMask seven = RenderText(2002, "7");
    picture.Paint(40 - seven.width - 3, 4, seven, kDark);
    // Beyond the right edge the crop is black: ink for the dark reader, ending the
    // line there; background for a reader of a lighter ink.
    EXPECT_EQ(Read(picture, RECT{20, 0, 60, 20}), "7");
    EXPECT_EQ(Read(picture, RECT{-20, 0, 60, 20}), "7");
    // Black rows above the picture put ink in every column: nothing can be cut.
    EXPECT_EQ(Read(picture, RECT{-20, -5, 60, 20}), "");
    EXPECT_EQ(Read(picture, RECT{-20, -5, 60, 20}, 1, true, RGB(200, 0, 0)), "");
    GlyphMask mask;
    ASSERT_TRUE(InkMaskOfArea(picture.bitmap(), RECT{38, 28, 41, 31}, kDark, 20, mask));
    EXPECT_EQ(mask.ink, (std::vector<uint8_t>{0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(InkMaskOfArea(picture.bitmap(), RECT{38, 28, 41, 31}, RGB(200, 0, 0), 20, mask));
    EXPECT_EQ(mask.ink, std::vector<uint8_t>(16, 0));
    ASSERT_TRUE(InkMaskOfArea(picture.bitmap(), RECT{50, 50, 51, 51}, kDark, 20, mask));
    EXPECT_EQ(mask.ink, std::vector<uint8_t>(4, 1));
    EXPECT_FALSE(InkMaskOfArea(nullptr, RECT{0, 0, 5, 5}, kDark, 20, mask));
    EXPECT_FALSE(InkMaskOfArea(picture.bitmap(), RECT{5, 5, 4, 5}, kDark, 20, mask));
}

TEST(ReadText, KeepsTheParameters)
{
    TextRecog reader;
    reader.SetParams(trtest::FakeGameWindow(), -422, 98, 2005);
    EXPECT_EQ(reader.Window(), trtest::FakeGameWindow());
    EXPECT_EQ(reader.AnchorX(), -422);
    EXPECT_EQ(reader.AnchorY(), 98);
    EXPECT_EQ(reader.FontId(), 2005);
}

// ---- numbers -----------------------------------------------------------------

TEST(ParseNumber, DigitsOnlyWithALeadingMinus)
{
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"", 0},
        {".", 0},
        {"1.3", 13},
        {"-12", -12},
        {"a-5", 5},
        {"007", 7},
        {"75", 75},
        {"123456789", 123456789},
        {"-123456789", -123456789},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
        {"9.9.9.9.9.9.9.9.9.9.9", INT_MAX},
        {"-", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseNumber(text), value) << '"' << text << '"';
    }
}

// ---- learning mode -------------------------------------------------------------

class LearningMode : public testing::Test {
protected:
    void SetUp() override
    {
        g_glyphDumpCount = 0;
        g_learnedGlyphCrcs.clear();
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        folder = std::string(temp) + "vx_glyphs_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(folder.c_str(), nullptr);
        glyphA = MakeMaskBitmap(MaskFromArt({"..#.", ".##.", "..#."}), kDark, kWhite);
        glyphB = MakeMaskBitmap(MaskFromArt({".##.", "..#.", ".##."}), kDark, kWhite);
    }
    void TearDown() override
    {
        DeleteObject(glyphA);
        DeleteObject(glyphB);
        for (int i = 1; i <= 5; ++i) {
            DeleteFileA((folder + "\\g_" + std::to_string(i) + ".bmp").c_str());
            DeleteFileA((folder + "\\missing\\g_" + std::to_string(i) + ".bmp").c_str());
        }
        RemoveDirectoryA((folder + "\\missing").c_str());
        RemoveDirectoryA(folder.c_str());
        g_glyphDumpCount = 0;
        g_learnedGlyphCrcs.clear();
    }
    std::string folder;
    HBITMAP glyphA = nullptr;
    HBITMAP glyphB = nullptr;
};

TEST_F(LearningMode, StoresEachGlyphOncePerRunWithConsecutiveNumbers)
{
    const std::string prefix = folder + "\\g_";
    TextRecog::DumpUnknownGlyph(glyphA, kDark, kWhite, 20, prefix);
    EXPECT_TRUE(FileExists(prefix + "1.bmp"));
    EXPECT_EQ(g_glyphDumpCount, 1);
    TextRecog::DumpUnknownGlyph(glyphA, kDark, kWhite, 20, prefix);
    EXPECT_FALSE(FileExists(prefix + "2.bmp"));
    EXPECT_EQ(g_glyphDumpCount, 1);
    TextRecog::DumpUnknownGlyph(glyphB, kDark, kWhite, 20, prefix);
    EXPECT_TRUE(FileExists(prefix + "2.bmp"));
    EXPECT_EQ(g_glyphDumpCount, 2);
    ASSERT_EQ(g_learnedGlyphCrcs.size(), 2u);
    uint32_t hash = 0;
    ASSERT_TRUE(HashBitmapPixels(glyphB, hash));
    EXPECT_EQ(g_learnedGlyphCrcs[1], hash);

    // The log names the hash, the number and the run list of each stored glyph.
    std::ifstream log(DebugLogPath());
    std::stringstream text;
    text << log.rdbuf();
    char expected[128];
    snprintf(expected, sizeof(expected), "case 0x%x: return 'new lett 2' ; ,1,2,1,0,2,1,1,0,1,2,1,0,-1",
             static_cast<unsigned>(hash));
    EXPECT_NE(text.str().find(expected), std::string::npos) << text.str();
}

TEST_F(LearningMode, AGlyphThatCouldNotBeSavedIsNotCountedAsStored)
{
    const std::string missing = folder + "\\missing\\g_";
    TextRecog::DumpUnknownGlyph(glyphA, kDark, kWhite, 20, missing);
    EXPECT_FALSE(FileExists(missing + "1.bmp"));
    EXPECT_EQ(g_glyphDumpCount, 0);
    EXPECT_TRUE(g_learnedGlyphCrcs.empty());
    // Once the folder exists the same glyph is stored, as number 1.
    CreateDirectoryA((folder + "\\missing").c_str(), nullptr);
    TextRecog::DumpUnknownGlyph(glyphA, kDark, kWhite, 20, missing);
    EXPECT_TRUE(FileExists(missing + "1.bmp"));
    EXPECT_EQ(g_glyphDumpCount, 1);
}

TEST_F(LearningMode, ReadTextStoresUnrecognisedGlyphsBesideTheProgram)
{
    const std::string prefix = LearningPrefix();
    const std::string dir = prefix.substr(0, prefix.size() - std::string("new_lett_").size());
    const bool made = CreateDirectoryA(dir.c_str(), nullptr) != 0;
    Picture picture(60, 30, kWhite);
    picture.Paint(5, 4, RenderText(2004, "3"), kDark); // a glyph 2002 does not know
    picture.Paint(20, 4, RenderText(2002, "3"), kDark);
    EXPECT_EQ(Read(picture, RECT{0, 0, 59, 20}, 1, true, kDark, 20, 2002, true), ".3");
    EXPECT_EQ(g_glyphDumpCount, 1);
    EXPECT_TRUE(FileExists(prefix + "1.bmp"));
    // Read again: the same glyph is not stored twice.
    EXPECT_EQ(Read(picture, RECT{0, 0, 59, 20}, 1, true, kDark, 20, 2002, true), ".3");
    EXPECT_EQ(g_glyphDumpCount, 1);
    DeleteFileA((prefix + "1.bmp").c_str());
    if (made) RemoveDirectoryA(dir.c_str());
}

TEST(LearningTexts, PrefixAndRunList)
{
    EXPECT_EQ(LearningPrefix("C:\\Games\\VandRelix\\Run\\app.exe"), "C:\\Games\\VandRelix\\unknown\\new_lett_");
    EXPECT_EQ(LearningPrefix("C:\\Games\\bingo\\app.exe"), "unknown\\new_lett_");
    EXPECT_EQ(LearningPrefix(""), "unknown\\new_lett_");
    EXPECT_EQ(RunListText(BuildGlyphRuns(MaskFromArt({"..#..", "....."}))), ",2,1,2,0,5,0,-1");
    EXPECT_EQ(RunListText(BuildGlyphRuns(MaskFromArt({".#."}))), ",1,1,1,0,-1");
    // A row that begins with ink: its first value is the ink run (a 0 would end the row).
    EXPECT_EQ(RunListText(BuildGlyphRuns(MaskFromArt({"##..", "....", "...#"}))), ",2,2,0,4,0,3,1,0,-1");
    EXPECT_EQ(RunListText(BuildGlyphRuns(MaskFromArt({"#"}))), ",1,0,-1");
}
