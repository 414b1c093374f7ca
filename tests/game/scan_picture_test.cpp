// The screenshot in memory that a scan binds: the template searches, colour
// counts and text reads on it, every detector and the card, board and counter
// readers give exactly what the window functions of screen/Capture.h give on
// the same screenshot, near and beyond its edges too; and a binding never
// answers from a picture that g_gameWindowShot no longer shows.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "DetectorArtCases.h"
#include "game/DetectorTable.h"
#include "game/GameScreen.h"
#include "game/NumberReaders.h"
#include "game/ScanPicture.h"
#include "game/ScreenLayout.h"
#include "game/ShotTextReader.h"
#include "screen/Capture.h"
#include "screen/PixelSearch.h"
#include "settings/Settings.h"
#include "textrecog/TextRecog.h"
#include "BothWays.h"
#include "GamePicture.h"

using synth::kAx;
using synth::kAy;
using synth::kHeight;
using synth::kWidth;
using synth::SquareLook;

namespace {

constexpr WORD kMissingTemplate = 4321; // no such bitmap resource

// Every template a detector searches, and one that does not exist.
std::vector<WORD> DetectorTemplateIds()
{
    // A set, so that templates shared by several detector steps, or used by both arts, are
    // searched only once. The list comes back in ascending id order.
    std::set<WORD> ids = {kPlayAgainSmallTemplate, kMissingTemplate};
    ids.insert(kPlayAgainBarTemplates.begin(), kPlayAgainBarTemplates.end());
    for (const expected::Detector& d : expected::Detectors()) {
        for (const expected::Step& step : d.steps) {
            ids.insert(step.normal);
            ids.insert(step.alternative);
        }
    }
    return std::vector<WORD>(ids.begin(), ids.end());
}

// Rectangles inside the picture, across each of its edges, beyond them, of
// one pixel and turned inside out.
const RECT kEdgeRects[] = {
    {0, 0, kWidth - 1, kHeight - 1},
    {-20, -20, 30, 30},
    {kWidth - 45, 100, kWidth + 40, 160},
    {300, kHeight - 30, 420, kHeight + 30},
    {-40, 300, 60, 330},
    {200, -15, 320, 12},
    {kWidth - 11, kHeight - 11, kWidth - 1, kHeight - 1},
    {kWidth, 0, kWidth + 50, 50},
    {-60, -60, -1, -1},
    {5, 5, 5, 5},
    {10, 10, 5, 40},
};

std::string Show(const RECT& r)
{
    return synth::Show(r);
}

class ScanPictureTest : public synth::GameFixture {
protected:
    void SetUp() override
    {
        synth::GameFixture::SetUp();
        savedAllSquares = allsquares.load();
    }
    void TearDown() override
    {
        allsquares = savedAllSquares;
        synth::GameFixture::TearDown();
    }

    // Art in the middle, in the corners and cut by every edge, a black patch
    // in a corner, numbers in both square inks and one cut by the left edge.
    void PaintEdges()
    {
        // The art is placed at the origin, in the corners, and across the left, top and bottom
        // edges. A later test expects 169, placed 20 pixels from the right edge, to be cut there.
        canvas->DrawArt(185, 0, 0);
        canvas->DrawArt(169, kWidth - 20, 120);
        canvas->DrawArt(204, 340, kHeight - 8);
        canvas->DrawArt(211, kWidth - 11, kHeight - 11);
        canvas->DrawArt(173, -10, 305);
        canvas->DrawArt(190, 250, -4);
        canvas->DrawArt(998, 450, 300);
        canvas->DrawArt(216, 600, 400);
        // This is a black patch in the bottom-left corner, 41 by 40 pixels inclusive.
        canvas->Fill(RECT{0, kHeight - 40, 40, kHeight - 1}, 0x000000);
        canvas->Fill(RECT{100, 100, 160, 130}, synth::kCard);
        synth::DrawNumber(*canvas, RECT{100, 100, 160, 130}, 47, 2002, 0x040404);
        canvas->Fill(RECT{100, 140, 160, 170}, synth::kCard);
        synth::DrawNumber(*canvas, RECT{100, 140, 160, 170}, 63, 2004, 0x4E4F4F);
        canvas->Fill(RECT{0, 200, 40, 230}, synth::kCard);
        // The digit area starts at x = -12, so the left edge cuts the number 58.
        synth::DrawNumber(*canvas, RECT{-12, 200, 40, 230}, 58, 2005, 0x000000);
        // Black digits by the top and the bottom edge.
        canvas->Fill(RECT{600, 0, 662, 20}, synth::kCard);
        // The digit areas run from 2 to 19, and from kHeight - 20 to kHeight - 3, close to the top
        // and bottom edges.
        synth::DrawNumber(*canvas, RECT{600, 2, 662, 19}, 91, 2005, 0x000000);
        canvas->Fill(RECT{200, kHeight - 22, 262, kHeight - 1}, synth::kCard);
        synth::DrawNumber(*canvas, RECT{200, kHeight - 20, 262, kHeight - 3}, 36, 2005, 0x000000);
    }

    bool savedAllSquares = true;
};

// --- the searches under the detectors and readers ---

TEST_F(ScanPictureTest, TemplateSearchesGiveTheWindowFunctionsAnswers)
{
    PaintEdges();
    const std::vector<WORD> ids = DetectorTemplateIds();
    // The negative tolerance checks that both paths treat an out-of-range value alike.
    for (const int tolerance : {0, 25, -1}) {
        for (const RECT& rect : kEdgeRects) {
            for (const WORD id : ids) {
                SCOPED_TRACE(testing::Message() << "template " << id << " in " << Show(rect)
                                                << " within " << tolerance);
                // Both hits start at the same value, so a miss that leaves its point untouched
                // still compares equal.
                POINT windowHit{-5, -5};
                POINT memoryHit{-5, -5};
                // g_colourTolerance is global and read by both searches. It is set before each
                // search and put back to 0 afterwards, so later code starts from 0.
                g_colourTolerance = tolerance;
                // No binding is alive here, so this GamePixels answers through the window
                // functions.
                const bool windowFound =
                    GamePixels(window.hwnd()).FindTemplate(id, rect, windowHit);
                bool memoryFound = false;
                {
                    // This passes the current generation, meaning no conversion has happened since
                    // the scan began, so the binding converts the screenshot itself. The binding
                    // ends with the braces, before the results are compared.
                    const ScanPicture picture(window.hwnd(), GameShotGeneration());
                    const GamePixels pixels(window.hwnd());
                    ASSERT_NE(pixels.Shot(), nullptr);
                    memoryFound = pixels.FindTemplate(id, rect, memoryHit);
                }
                g_colourTolerance = 0;
                EXPECT_EQ(memoryFound, windowFound);
                EXPECT_EQ(memoryHit.x, windowHit.x);
                EXPECT_EQ(memoryHit.y, windowHit.y);
            }
        }
    }
}

TEST_F(ScanPictureTest, TheDrawnArtIsFoundBothWaysWhereverTheEdgeLeavesItWhole)
{
    // A check that the comparison above compares finds, not only misses.
    PaintEdges();
    const ScanPicture picture(window.hwnd(), GameShotGeneration());
    const GamePixels pixels(window.hwnd());
    POINT hit{};
    // Art drawn at the origin, inside a rectangle that reaches past the corner, is still found,
    // and the reported hit is (5, 5).
    EXPECT_TRUE(pixels.FindTemplate(185, RECT{-20, -20, 30, 30}, hit));
    EXPECT_EQ(hit.x, 5);
    EXPECT_EQ(hit.y, 5);
    // A rectangle touching the bottom-right corner still finds the art drawn there whole.
    EXPECT_TRUE(pixels.FindTemplate(211, RECT{kWidth - 11, kHeight - 11, kWidth - 1, kHeight - 1},
                                    hit));
    EXPECT_FALSE(pixels.FindTemplate(169, RECT{kWidth - 45, 100, kWidth + 40, 160}, hit))
        << "cut by the right edge";
    // A template id with no bitmap resource is never found.
    EXPECT_FALSE(pixels.FindTemplate(kMissingTemplate, RECT{0, 0, kWidth - 1, kHeight - 1}, hit));
}

TEST_F(ScanPictureTest, ColourCountsGiveTheWindowFunctionsAnswers)
{
    PaintEdges();
    // The colours include the page, the inks used by PaintEdges and black, so both matches and
    // near misses are counted.
    const COLORREF colours[] = {0x000000, 0xFFFFFF, synth::kPage, 0x212121, 0x0096FF,
                                0x040404, 0x4E4F4F, 0x02F566,     0x0A0A0A};
    for (const RECT& rect : kEdgeRects) {
        for (const COLORREF colour : colours) {
            for (const int tolerance : {0, 5, 20, 35, -1}) {
                const int windowCount = GamePixels(window.hwnd()).CountColour(colour, rect, tolerance);
                // Starting at -1 means an in-memory count that never ran shows up as a mismatch.
                int memoryCount = -1;
                {
                    const ScanPicture picture(window.hwnd(), GameShotGeneration());
                    const GamePixels pixels(window.hwnd());
                    ASSERT_NE(pixels.Shot(), nullptr);
                    memoryCount = pixels.CountColour(colour, rect, tolerance);
                }
                EXPECT_EQ(memoryCount, windowCount)
                    << std::hex << colour << std::dec << " within " << tolerance << " in "
                    << Show(rect);
            }
        }
    }
}

TEST_F(ScanPictureTest, TextReadsGiveTheTextReadersAnswers)
{
    PaintEdges();
    for (int i = 0; i < kCardSquares; ++i) {
        // The squares alternate between the two arts by index parity (the last argument), and
        // between the grey and dark inks by index % 3.
        synth::DrawSquare(*canvas, i, i % 3 == 1 ? SquareLook::Grey : SquareLook::Dark,
                          1 + (i * 7) % 75, i % 2 == 0);
    }
    // The rectangles are the edge rectangles, every fourth square's read box, and boxes 5 pixels
    // wider than the PaintEdges numbers, some of them crossing the top or bottom edge. The score
    // rectangle of layout 1 and the tokens rectangle of layout 2 are added too.
    std::vector<RECT> rects(std::begin(kEdgeRects), std::end(kEdgeRects));
    for (int i = 0; i < kCardSquares; i += 4) {
        rects.push_back(SquareReadBox(kAx, kAy, i));
    }
    rects.push_back(RECT{95, 100, 165, 130});
    rects.push_back(RECT{95, 140, 165, 170});
    rects.push_back(RECT{-5, 200, 40, 230});
    rects.push_back(RECT{595, 0, 667, 19});
    rects.push_back(RECT{595, -3, 667, 19});
    rects.push_back(RECT{195, kHeight - 22, 267, kHeight - 2});
    rects.push_back(RECT{195, kHeight - 22, 267, kHeight + 3});
    rects.push_back(ScoreRect(kAx, kAy, false));
    rects.push_back(ResultTokensRect(kAx, kAy, true));
    struct Style {
        int fontId;
        COLORREF ink;
        COLORREF background;
        int tolerance;
    };
    // Each style pairs a font with an ink, a background and a tolerance. One style has its ink
    // equal to its background, one has a negative tolerance, and one differs from another only by
    // its font id.
    const Style styles[] = {
        {2002, 0x040404, 0xFFFFFF, 20}, {2004, 0x4E4F4F, 0xFFFFFF, 10},
        {2005, 0x000000, 0xFFFFFF, 15}, {2006, 0x444444, 0xFFFFFF, 1},
        {2001, 0xFFFFFF, 0x000000, 25}, {2003, 0xEEFBFD, 0x000000, 20},
        {2002, 0x040404, 0x040404, 20}, {2002, 0x040404, 0xFFFFFF, -1},
        {1999, 0x040404, 0xFFFFFF, 20},
    };
    TextRecog reader;
    // The shared tolerance takes part in the trimming: resting, wide enough to
    // take the background in, and negative.
    for (const int shared : {0, 300, -1}) {
        for (const Style& style : styles) {
            for (const RECT& rect : rects) {
                SCOPED_TRACE(testing::Message() << "font " << style.fontId << " ink " << std::hex
                                                << style.ink << std::dec << " in " << Show(rect)
                                                << ", shared tolerance " << shared);
                // The reader is bound to the window, the anchor and the font before each read.
                reader.SetParams(window.hwnd(), kAx, kAy, style.fontId);
                g_colourTolerance = shared;
                const std::string windowText = reader.ReadText(
                    rect, style.ink, style.background, false, style.tolerance, 1, true);
                // Starting at "-" means a read that never ran differs from an empty result.
                std::string memoryText = "-";
                {
                    const ScanPicture picture(window.hwnd(), GameShotGeneration());
                    const GamePixels pixels(window.hwnd());
                    ASSERT_NE(pixels.Shot(), nullptr);
                    // This reads the bound shot directly rather than through the GamePixels
                    // searches. It gets the same rectangle, font, ink, background, tolerance and
                    // trailing arguments as the window read.
                    memoryText = ReadShotText(*pixels.Shot(), rect, style.fontId, style.ink,
                                              style.background, style.tolerance, 1, true);
                }
                g_colourTolerance = 0;
                EXPECT_EQ(memoryText, windowText);
            }
        }
    }
    // Not only empty reads were compared.
    reader.SetParams(window.hwnd(), kAx, kAy, 2002);
    // These are the numbers PaintEdges drew: 47 in font 2002, and 91 and 36 by the top and bottom
    // edges in font 2005.
    EXPECT_EQ(reader.ReadText(RECT{95, 100, 165, 130}, 0x040404, 0xFFFFFF, false, 20, 1, true),
              "47");
    reader.SetParams(window.hwnd(), kAx, kAy, 2005);
    EXPECT_EQ(reader.ReadText(RECT{595, 0, 667, 19}, 0x000000, 0xFFFFFF, false, 15, 1, true),
              "91");
    EXPECT_EQ(reader.ReadText(RECT{195, kHeight - 22, 267, kHeight - 2}, 0x000000, 0xFFFFFF,
                              false, 15, 1, true),
              "36");
}

TEST_F(ScanPictureTest, PicturesOfRectanglesAreTheBitmapsTheWindowFunctionsCut)
{
    PaintEdges();
    std::vector<RECT> rects(std::begin(kEdgeRects), std::end(kEdgeRects));
    rects.push_back(CardsSnapshotRect(kAx, kAy));
    // A second anchor shows the cards snapshot rectangle at another place.
    rects.push_back(CardsSnapshotRect(100, 600));
    for (const RECT& rect : rects) {
        SCOPED_TRACE(Show(rect));
        HBITMAP cut = nullptr;
        const bool cutCaptured = GamePixels(window.hwnd()).Capture(rect, cut);
        HBITMAP copy = nullptr;
        bool copyCaptured = false;
        {
            const ScanPicture picture(window.hwnd(), GameShotGeneration());
            const GamePixels pixels(window.hwnd());
            ASSERT_NE(pixels.Shot(), nullptr);
            // The fixture's screenshot must allow copying, so the in-memory Capture path is the
            // one exercised.
            ASSERT_TRUE(pixels.Shot()->CanCopyToBitmap());
            copyCaptured = pixels.Capture(rect, copy);
        }
        // Success must agree. The bitmaps are compared only when both calls succeeded.
        EXPECT_EQ(copyCaptured, cutCaptured);
        if (copyCaptured && cutCaptured) {
            bothways::ExpectSameBitmap(copy, cut);
        }
        // The test owns both bitmaps and deletes whichever were made. Null handles are skipped.
        for (HBITMAP bitmap : {copy, cut}) {
            if (bitmap != nullptr) {
                DeleteObject(bitmap);
            }
        }
    }
}

TEST_F(ScanPictureTest, AScreenshotOfAnotherFormatIsSearchedInMemoryButCutAsABitmap)
{
    // A 24-bit picture with its own pixel block: searched in memory, while its
    // pictures are cut by the window functions, which keep its format.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    // The art is drawn on the canvas, and the whole canvas is then copied into the 24-bit section.
    canvas->DrawArtIn(204, screen->regions[76]);
    {
        synth::BitmapDC target(section);
        synth::BitmapDC source(canvas->bitmap());
        BitBlt(target.get(), 0, 0, kWidth, kHeight, source.get(), 0, 0, SRCCOPY);
    }
    // The previous screenshot is saved and restored at the end of the test, and the section is
    // then deleted.
    const HBITMAP shot = g_gameWindowShot;
    g_gameWindowShot = section;
    bothways::ExpectAllDetectorsSameBothWays(*screen);
    {
        const ScanPicture picture(window.hwnd(), GameShotGeneration());
        const GamePixels pixels(window.hwnd());
        ASSERT_NE(pixels.Shot(), nullptr);
        // The in-memory copy of this shot cannot be copied to a bitmap, yet detection in memory
        // still finds the art in region 76.
        EXPECT_FALSE(pixels.Shot()->CanCopyToBitmap());
        EXPECT_EQ(screen->DetectRegion76(), 'X');
    }
    bothways::ExpectPicturesSameBothWays(*screen);
    g_gameWindowShot = shot;
    DeleteObject(section);
}

// --- the detectors ---

class EveryDetectorArt : public synth::GameFixture,
                         public ::testing::WithParamInterface<ArtCase> {};

TEST_P(EveryDetectorArt, AllDetectorsAnswerAlikeBothWays)
{
    const ArtCase c = GetParam();
    g_altArt = c.alt;
    const RECT area = AreaOf(c, kAx, kAy);
    const SIZE size = synth::Canvas::ArtSize(c.id);
    // The art is centred in its area. For example, an area 100 wide with art 40 wide puts left at
    // area.left + 30. The rectangle `art` is inclusive.
    const int left = area.left + (synth::Width(area) - size.cx) / 2;
    const int top = area.top + (synth::Height(area) - size.cy) / 2;
    const RECT art{left, top, left + size.cx - 1, top + size.cy - 1};

    canvas->DrawArt(c.id, left, top);
    // Only this art is drawn, so the status shows its position alone.
    EXPECT_EQ(bothways::ExpectAllDetectorsSameBothWays(*screen), synth::StatusWith({c.position}));

    // As far off as the tolerance allows, then one channel of one pixel further.
    canvas->ShiftColours(art, c.tolerance);
    EXPECT_EQ(bothways::ExpectDetectorSameBothWays(*screen, c.position), 'X');
    const int x = left + size.cx / 2;
    const int y = top + size.cy / 2;
    const COLORREF p = canvas->Get(x, y);
    // The green channel of the centre pixel is pushed to 0 or 255, past the tolerance. No answer
    // is asserted, only that both paths agree.
    canvas->Set(x, y, RGB(GetRValue(p), GetGValue(p) >= 128 ? 0 : 255, GetBValue(p)));
    bothways::ExpectDetectorSameBothWays(*screen, c.position);

    // Half outside its area.
    synth::Canvas moved;
    // A new Canvas becomes g_gameWindowShot, so the only art is this copy, drawn half past the
    // right side of its area.
    moved.DrawArt(c.id, area.right - size.cx / 2, top);
    EXPECT_EQ(bothways::ExpectDetectorSameBothWays(*screen, c.position), '.');
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, EveryDetectorArt, ::testing::ValuesIn(AllArtCases()),
                         [](const ::testing::TestParamInfo<ArtCase>& param) {
                             // Names take the form p<position>_t<id>_alt or
                             // p<position>_t<id>_normal.
                             std::string name("p");
                             name += std::to_string(param.param.position);
                             name += "_t";
                             name += std::to_string(param.param.id);
                             name += param.param.alt ? "_alt" : "_normal";
                             return name;
                         });

TEST_F(ScanPictureTest, PlayAgainBothWays)
{
    struct Case {
        const char* what;
        // An orange value of 1 means below, -1 above and 0 none. The "nothing" case uses 2, so it
        // draws no art at all.
        WORD edge; // 0: the small button
        COLORREF text;
        bool withText;
        int orange;
    };
    const Case cases[] = {
        {"small button", 0, 0, false, 0},
        {"998, dark text, orange below", 998, 0x212121, true, 1},
        {"997, dark text, orange above", 997, 0x212121, true, -1},
        {"996, black text, orange below", 996, 0x000000, true, 1},
        {"998 without text", 998, 0x212121, false, 1},
        {"997 without orange", 997, 0x212121, true, 0},
        {"nothing", 0, 0, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fresh canvas becomes the screenshot, so each case starts from a blank picture.
        synth::Canvas fresh;
        screen->LayoutRegions();
        // The small button is drawn only when there is no bar edge and orange is 0.
        if (c.edge == 0 && c.orange == 0) {
            fresh.DrawArtIn(kPlayAgainSmallTemplate, screen->regions[82]);
        } else if (c.edge != 0) {
            synth::DrawPlayAgainBar(fresh, c.edge, kAx + 30, kAy + 20, c.text, c.withText,
                                    c.orange);
        }
        // No answer is asserted, only that the two paths give the same one.
        bothways::ExpectDetectorSameBothWays(*screen, 82);
    }
}

// A game laid out with its anchor near a corner of the picture, so that
// regions, squares and board cells lie across the edges or beyond them.
struct EdgeCase {
    const char* name;
    int ax;
    int ay;
    bool alt;
};

std::ostream& operator<<(std::ostream& os, const EdgeCase& c)
{
    return os << c.name;
}

class GameAtTheEdges : public synth::GameFixture,
                       public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(GameAtTheEdges, DetectorsAndReadersAnswerAlikeBothWays)
{
    const EdgeCase c = GetParam();
    g_altArt = c.alt;
    // The anchor is moved and the regions are laid out again from it, so the board, squares and
    // detector art all follow it.
    screen->anchorX = c.ax;
    screen->anchorY = c.ay;
    screen->LayoutRegions();
    synth::DrawBoard(*canvas, c.ax, c.ay);
    // Every fourth number from 1 is lit, in colour n % 3. For example, 1 uses colour 1, 5 uses
    // colour 2 and 9 uses colour 0.
    for (int n = 1; n <= 75; n += 4) {
        synth::DrawBoardCell(*canvas, n, kBoardLitColours[n % 3], c.ax, c.ay);
    }
    for (int i = 0; i < kCardSquares; ++i) {
        // The first match wins. For example, square 10 has 10 % 7 == 3 and is daubed, even though
        // 10 % 3 == 1 would make it grey.
        const SquareLook look = i == 32   ? SquareLook::LitCentre
                                : i == 37 ? SquareLook::GreyCentre
                                : i % 7 == 3 ? SquareLook::Daubed
                                : i % 3 == 1 ? SquareLook::Grey
                                             : SquareLook::Dark;
        synth::DrawSquare(*canvas, i, look, 1 + (i * 11) % 75, c.alt, c.ax, c.ay);
    }
    // Each detector's first-step art, for the chosen art, is drawn in its region.
    for (const expected::Detector& d : expected::Detectors()) {
        const expected::Step& step = d.steps[0];
        canvas->DrawArtIn(c.alt ? step.alternative : step.normal, screen->regions[d.position]);
    }
    allsquares = true;
    bothways::ExpectAllDetectorsSameBothWays(*screen);
    bothways::ExpectReadersSameBothWays(*screen);
    bothways::ExpectPicturesSameBothWays(*screen);
}

INSTANTIATE_TEST_SUITE_P(Anchors, GameAtTheEdges,
                         ::testing::Values(EdgeCase{"middle", kAx, kAy, false},
                                           EdgeCase{"middle_alt", kAx, kAy, true},
                                           EdgeCase{"top_left", 120, 60, false},
                                           EdgeCase{"top_left_alt", 120, 60, true},
                                           EdgeCase{"bottom_right", kWidth - 5, kHeight - 200,
                                                    false},
                                           EdgeCase{"bottom_right_alt", kWidth - 5,
                                                    kHeight - 200, true},
                                           EdgeCase{"outside", -600, -400, true}),
                         [](const ::testing::TestParamInfo<EdgeCase>& param) {
                             return std::string(param.param.name);
                         });

// --- the readers ---

struct ReadersCase {
    const char* name;
    bool alt;
    bool allSquares;
    bool remembered; // a remembered number for every square
    bool layout2;
};

std::ostream& operator<<(std::ostream& os, const ReadersCase& c)
{
    return os << c.name;
}

class ReadersBothWays : public synth::GameFixture,
                        public ::testing::WithParamInterface<ReadersCase> {
protected:
    void TearDown() override
    {
        // allsquares is reset to true here rather than restored to a saved value.
        allsquares = true;
        synth::GameFixture::TearDown();
    }
};

TEST_P(ReadersBothWays, CardsBoardAndCountersAlike)
{
    const ReadersCase c = GetParam();
    g_altArt = c.alt;
    g_resultsLayout2 = c.layout2;
    allsquares = c.allSquares;
    synth::DrawBoard(*canvas);
    std::vector<int> numbers;
    for (int i = 0; i < kCardSquares; ++i) {
        // The numbers run 1..75. For example, square 0 holds 6 and square 1 holds 19.
        const int number = 1 + (i * 13 + 5) % 75;
        numbers.push_back(number);
        SquareLook look = i % 3 == 1 ? SquareLook::Grey : SquareLook::Dark;
        if (i == 32) {
            look = SquareLook::LitCentre;
        } else if (i == 37) {
            look = SquareLook::GreyCentre;
        } else if (i == 42 || i % 9 == 4) {
            look = SquareLook::Daubed;
        }
        synth::DrawSquare(*canvas, i, look, number, c.alt);
        // Only every fourth square's number has a lit cell, in colour i % 3.
        if (i % 4 == 0) {
            synth::DrawBoardCell(*canvas, number, kBoardLitColours[i % 3]);
        }
    }
    // One lit pixel in an otherwise dark probe box.
    const POINT probe = BoardProbePoint(kAx, kAy, numbers[9]);
    // Square 9 holds 48, and no other square does. Since 9 % 4 != 0, this pixel, 4 left of the
    // probe point, is the only light on 48's cell.
    canvas->Set(probe.x - 4, probe.y, kBoardLitColours[1]);
    if (c.remembered) {
        // Every square then has a remembered number, so daubed squares can be matched by it.
        g_rememberedNumbers = numbers;
    }
    const ReaderStyle score = ScoreStyle(c.layout2);
    const ReaderStyle tokens = ResultTokensStyle(c.layout2);
    const ReaderStyle count = TokenCountStyle();
    canvas->Fill(ScoreRect(kAx, kAy, c.layout2), score.background);
    synth::DrawNumber(*canvas, synth::DigitArea(ScoreRect(kAx, kAy, c.layout2)), 4321,
                      score.fontId, score.ink);
    canvas->Fill(TokenCountRect(kAx, kAy), count.background);
    synth::DrawNumber(*canvas, synth::DigitArea(TokenCountRect(kAx, kAy)), 77, count.fontId,
                      count.ink);
    // In layout 2 the result-tokens field is not painted.
    if (!c.layout2) {
        canvas->Fill(ResultTokensRect(kAx, kAy, false), tokens.background);
        synth::DrawNumber(*canvas, synth::DigitArea(ResultTokensRect(kAx, kAy, false)), 35,
                          tokens.fontId, tokens.ink);
    }

    const std::vector<cardnum> cards = bothways::ExpectReadersSameBothWays(*screen);
    // The comparison covered squares read in both inks, called and not.
    int dark = 0;
    int called = 0;
    for (const cardnum& square : cards) {
        // A square counts as dark only when it carries bingo ink and has a nonzero number read.
        dark += square.bingoInk != 0 && square.number != 0 ? 1 : 0;
        called += square.called != 0 ? 1 : 0;
    }
    EXPECT_GT(dark, 10);
    EXPECT_GT(called, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadersBothWays,
    ::testing::Values(ReadersCase{"normal", false, true, false, false},
                      ReadersCase{"alt", true, true, false, false},
                      ReadersCase{"not_all_squares", false, false, true, false},
                      ReadersCase{"alt_remembered_layout2", true, false, true, true},
                      ReadersCase{"remembered", false, true, true, false}),
    [](const ::testing::TestParamInfo<ReadersCase>& param) { return std::string(param.param.name); });

// --- when the picture is used, and when not ---

TEST_F(ScanPictureTest, ABindingReadsTheScreenshotAsItIsWhenTheBindingBegins)
{
    canvas->DrawArtIn(204, screen->regions[76]);
    {
        // The binding converts the screenshot at its start, so it sees the art.
        const ScanPicture picture(window.hwnd(), GameShotGeneration());
        ASSERT_TRUE(picture.IsBound());
        EXPECT_EQ(screen->DetectRegion76(), 'X');
    }
    // The region is refilled with the page colour. The next binding converts again and no longer
    // finds the art.
    canvas->Fill(screen->regions[76], synth::kPage);
    {
        const ScanPicture picture(window.hwnd(), GameShotGeneration());
        EXPECT_EQ(screen->DetectRegion76(), '.');
    }
}

TEST_F(ScanPictureTest, AReplacedScreenshotIsNeverAnsweredFromTheOldPicture)
{
    canvas->DrawArtIn(204, screen->regions[76]);
    // This binding is alive for the rest of the test.
    const ScanPicture picture(window.hwnd(), GameShotGeneration());
    ASSERT_NE(GamePixels(window.hwnd()).Shot(), nullptr);

    synth::Canvas other; // now g_gameWindowShot
    // Once the screenshot is replaced, the binding stops serving. Reads go through the window
    // functions on the new canvas, which is why 76 is gone and 77 is found.
    EXPECT_EQ(GamePixels(window.hwnd()).Shot(), nullptr);
    EXPECT_EQ(screen->DetectRegion76(), '.');
    other.DrawArtIn(203, screen->regions[77]);
    EXPECT_EQ(screen->DetectRegion77(), 'X');
}

TEST_F(ScanPictureTest, ANewConversionEndsTheUseOfTheBoundOne)
{
    const ScanPicture picture(window.hwnd(), GameShotGeneration());
    ASSERT_NE(GamePixels(window.hwnd()).Shot(), nullptr);
    // A conversion during a binding ends that binding's service.
    ConvertGameWindowShot();
    EXPECT_EQ(GamePixels(window.hwnd()).Shot(), nullptr);
}

TEST_F(ScanPictureTest, OnlyTheBoundWindowIsServed)
{
    synth::HiddenWindow other;
    const ScanPicture picture(window.hwnd(), GameShotGeneration());
    // Only the bound window gets the in-memory shot, and another window or a null handle does not.
    EXPECT_NE(GamePixels(window.hwnd()).Shot(), nullptr);
    EXPECT_EQ(GamePixels(other.hwnd()).Shot(), nullptr);
    EXPECT_EQ(GamePixels(nullptr).Shot(), nullptr);
}

TEST_F(ScanPictureTest, NothingIsBoundWhereTheWindowFunctionsGiveNoPicture)
{
    canvas->DrawArtIn(204, screen->regions[76]);
    {
        // A window that has gone finds nothing, as the window functions say.
        auto* gone = new synth::HiddenWindow();
        const HWND goneWindow = gone->hwnd();
        delete gone;
        const ScanPicture picture(goneWindow, GameShotGeneration());
        EXPECT_FALSE(picture.IsBound());
        // The screen is pointed at the destroyed window for the check and then pointed back.
        screen->gameWindow = goneWindow;
        EXPECT_EQ(screen->DetectRegion76(), '.');
        EXPECT_EQ(GamePixels(goneWindow).CountColour(synth::kPage, RECT{0, 0, 9, 9}, 0), 0);
        screen->gameWindow = window.hwnd();
    }
    {
        // The desktop is captured from the screen, not cut from the screenshot.
        const ScanPicture picture(GetDesktopWindow(), GameShotGeneration());
        EXPECT_FALSE(picture.IsBound());
        EXPECT_EQ(GamePixels(GetDesktopWindow()).Shot(), nullptr);
    }
    {
        // With no screenshot at all, nothing is bound and the detector finds nothing.
        const HBITMAP shot = g_gameWindowShot;
        g_gameWindowShot = nullptr;
        const ScanPicture picture(window.hwnd(), GameShotGeneration());
        EXPECT_FALSE(picture.IsBound());
        EXPECT_EQ(screen->DetectRegion76(), '.');
        g_gameWindowShot = shot;
    }
    // A null window is never bound.
    const ScanPicture picture(nullptr, GameShotGeneration());
    EXPECT_FALSE(picture.IsBound());
}

TEST_F(ScanPictureTest, APaletteScreenshotIsLeftToTheWindowFunctions)
{
    // An 8-bit picture: the window functions compare its pixels by their own rules.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = kWidth;
    info.header.biHeight = kHeight;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = 256;
    // A 256-entry palette filled by formula, so that every index has a colour.
    for (int i = 0; i < 256; ++i) {
        info.colours[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(255 - i),
                                  static_cast<BYTE>(i / 2), 0};
    }
    void* bits = nullptr;
    const HBITMAP palette = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info),
                                             DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(palette, nullptr);
    const HBITMAP shot = g_gameWindowShot;
    g_gameWindowShot = palette;
    {
        const ScanPicture picture(window.hwnd(), GameShotGeneration());
        // The palette shot is not bound, so every read goes through the window functions.
        EXPECT_FALSE(picture.IsBound());
        EXPECT_EQ(GamePixels(window.hwnd()).Shot(), nullptr);
    }
    g_gameWindowShot = shot;
    DeleteObject(palette);
}

TEST_F(ScanPictureTest, TheLocatorsConversionOfThisScanIsUsedAndNoOther)
{
    const uint64_t scanStart = GameShotGeneration();
    ConvertGameWindowShot(); // as the location step of the scan does
    const uint64_t located = GameShotGeneration();
    EXPECT_EQ(located, scanStart + 1);
    {
        // A conversion has happened since scanStart, so the binding uses it and the generation
        // stays the same.
        const ScanPicture picture(window.hwnd(), scanStart);
        EXPECT_TRUE(picture.IsBound());
        EXPECT_EQ(GameShotGeneration(), located) << "converted again";
    }
    {
        // No conversion since the scan began: the binding makes its own.
        const ScanPicture picture(window.hwnd(), located);
        EXPECT_TRUE(picture.IsBound());
        EXPECT_EQ(GameShotGeneration(), located + 1);
    }
    {
        // A conversion of another bitmap is not this screenshot's.
        const uint64_t start = GameShotGeneration();
        // A new Canvas replaces the shot after this conversion. The binding sees that the
        // conversion was of another bitmap and converts again, which gives start + 2, and then
        // serves the new picture with art 77.
        ConvertGameWindowShot();
        synth::Canvas other;
        other.DrawArtIn(203, screen->regions[77]);
        const ScanPicture picture(window.hwnd(), start);
        EXPECT_TRUE(picture.IsBound());
        EXPECT_EQ(GameShotGeneration(), start + 2);
        EXPECT_NE(GamePixels(window.hwnd()).Shot(), nullptr);
        EXPECT_EQ(screen->DetectRegion77(), 'X');
    }
}

TEST_F(ScanPictureTest, BindingsNestAndEachEndPutsThePreviousOneBack)
{
    const ScanPicture outer(window.hwnd(), GameShotGeneration());
    ASSERT_NE(GamePixels(window.hwnd()).Shot(), nullptr);
    {
        // The inner binding to the desktop is unbound, yet it hides the outer shot until it ends.
        // After that the outer one is served again.
        const ScanPicture inner(GetDesktopWindow(), GameShotGeneration());
        EXPECT_EQ(GamePixels(window.hwnd()).Shot(), nullptr);
    }
    EXPECT_NE(GamePixels(window.hwnd()).Shot(), nullptr);
}

TEST_F(ScanPictureTest, EachScanReadsTheScreenshotAsItIsThen)
{
    // Scans located by a stand-in step that takes no screenshot: whatever the
    // screenshot shows at each scan is what that scan reads.
    screen->gameWindow = nullptr;
    SetScanTestHooks({[this](GameScreen& s) {
                          s.gameWindow = window.hwnd();
                          s.anchorX = kAx;
                          s.anchorY = kAy;
                          s.LayoutRegions();
                          return true;
                      },
                      [] { return false; },
                      {}});
    canvas->DrawArtIn(204, screen->regions[76]);
    // The first scan sees art in region 76 only. The second sees only 77, after region 76 is
    // refilled.
    EXPECT_EQ(screen->Scan(), synth::StatusWith({76}));
    canvas->Fill(screen->regions[76], synth::kPage);
    canvas->DrawArtIn(203, screen->regions[77]);
    EXPECT_EQ(screen->Scan(), synth::StatusWith({77}));
    // The binding made by Scan ends when Scan returns.
    EXPECT_EQ(GamePixels(window.hwnd()).Shot(), nullptr) << "bound after the scan";
}

} // namespace
