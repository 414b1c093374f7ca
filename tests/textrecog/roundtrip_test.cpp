// Numbers drawn with the renderer in every font and with the colours of every
// reader the game uses read back as drawn.
#include <gtest/gtest.h>

#include "TextRecogTestKit.h"
#include "textrecog/TextRecog.h"

#include <algorithm>

using trtest::Picture;

namespace {

// One reader of the game: its font, colours, tolerance and the size of its box.
struct ReaderInk {
    const char* name;
    int font;
    COLORREF ink;
    COLORREF background;
    int tolerance;
    int boxWidth;
    int boxHeight;
};

const std::vector<ReaderInk> kReaders = {
    {"square, dark ink", 2002, 0x040404, 0xFFFFFF, 20, 24, 17},
    {"square, dark ink, alternative art", 2005, 0x000000, 0xFFFFFF, 15, 24, 17},
    {"square, grey ink", 2004, 0x4E4F4F, 0xFFFFFF, 10, 24, 17},
    {"square, grey ink, alternative art", 2006, 0x444444, 0xFFFFFF, 1, 24, 17},
    {"result tokens", 2001, 0x061631, 0xFFFFFF, 0, 80, 15},
    {"result tokens, second layout", 2001, 0xFFFFFF, 0x000000, 25, 68, 26},
    {"token count", 2001, 0x061631, 0xFFFFFF, 0, 73, 16},
    {"score", 2003, 0xEEFBFD, 0x000000, 20, 120, 23},
    {"score, second layout", 2003, 0xFFFFFF, 0x000000, 25, 68, 26},
};

// The most templates any digit has in the font.
int ShapeCount(int font)
{
    int most = 0;
    const std::vector<GlyphTemplate> templates = trtest::FontTemplates(font);
    for (char d = '0'; d <= '9'; ++d) {
        most = std::max<int>(most, static_cast<int>(std::count_if(templates.begin(), templates.end(),
                                                                    [d](const GlyphTemplate& t) { return t.character == d; })));
    }
    return most;
}

// A colour at the edge of the reader's tolerance: every channel moved by the
// tolerance towards the middle of its range.
COLORREF EdgeOfTolerance(COLORREF colour, int tolerance)
{
    auto move = [tolerance](int c) { return c < 128 ? c + tolerance : c - tolerance; };
    return RGB(move(GetRValue(colour)), move(GetGValue(colour)), move(GetBValue(colour)));
}

// Draws every text in a box of its own (centred, clear of the box's last row),
// reads every box and compares.
void ExpectRoundTrip(const ReaderInk& r, const std::vector<std::string>& texts, int shape, COLORREF paint)
{
    const int perRow = 10;
    const int pitchX = r.boxWidth + 7;
    const int pitchY = r.boxHeight + 5;
    const int rows = (static_cast<int>(texts.size()) + perRow - 1) / perRow;
    Picture picture(perRow * pitchX + 10, rows * pitchY + 10, r.background);
    std::vector<RECT> boxes;
    for (size_t i = 0; i < texts.size(); ++i) {
        const int left = 5 + static_cast<int>(i % perRow) * pitchX;
        const int top = 5 + static_cast<int>(i / perRow) * pitchY;
        const RECT box{left, top, left + r.boxWidth - 1, top + r.boxHeight - 1};
        const GlyphMask mask = RenderText(r.font, texts[i], shape);
        ASSERT_LE(mask.width, r.boxWidth) << texts[i];
        ASSERT_LE(mask.height, r.boxHeight - 1) << texts[i];
        picture.Paint(left + (r.boxWidth - mask.width) / 2, top + (r.boxHeight - 1 - mask.height) / 2, mask,
                      paint);
        boxes.push_back(box);
    }
    Picture::AsShot shot(picture);
    TextRecog reader;
    for (size_t i = 0; i < texts.size(); ++i) {
        reader.SetParams(trtest::FakeGameWindow(), 500, 300, r.font);
        const std::string text = reader.ReadText(boxes[i], r.ink, r.background, false, r.tolerance, 1, true);
        EXPECT_EQ(text, texts[i]) << r.name << ", shape " << shape;
        EXPECT_EQ(ParseNumber(text), std::stoi(texts[i])) << r.name;
    }
}

std::vector<std::string> OneTo75()
{
    std::vector<std::string> out;
    for (int n = 1; n <= 75; ++n) out.push_back(std::to_string(n));
    return out;
}

} // namespace

TEST(RoundTrip, EveryBingoNumberInEveryShapeOfEveryReader)
{
    for (const ReaderInk& r : kReaders) {
        const int shapes = ShapeCount(r.font);
        ASSERT_GE(shapes, 1) << r.name;
        for (int shape = 0; shape < shapes; ++shape) {
            // Odd shapes are drawn at the edge of the reader's tolerance.
            const COLORREF paint = shape % 2 ? EdgeOfTolerance(r.ink, r.tolerance) : r.ink;
            ExpectRoundTrip(r, OneTo75(), shape, paint);
        }
    }
}

TEST(RoundTrip, LongerScoresAndTokenCounts)
{
    const std::vector<std::string> numbers = {"100", "250", "1000", "2500", "12345", "98760", "50607", "9999"};
    for (const ReaderInk& r : kReaders) {
        if (r.boxWidth < 60) continue; // the squares show 1 to 75 only
        for (int shape = 0; shape < ShapeCount(r.font); ++shape) {
            ExpectRoundTrip(r, numbers, shape, r.ink);
        }
    }
}

// Each square reader reads only its own font in its own ink: the fallback
// reader's numbers read as nothing, in their ink or in the other reader's.
TEST(RoundTrip, SquareReadersDoNotReadEachOthersNumbers)
{
    const std::vector<std::pair<int, int>> pairs = {{0, 2}, {2, 0}, {1, 3}, {3, 1}, {0, 1}, {1, 0}, {2, 3}, {3, 2}};
    for (const auto& [own, other] : pairs) {
        const ReaderInk& reader = kReaders[static_cast<size_t>(own)];
        const ReaderInk& drawn = kReaders[static_cast<size_t>(other)];
        for (const COLORREF paint : {drawn.ink, reader.ink}) {
            for (int shape = 0; shape < ShapeCount(drawn.font); ++shape) {
                Picture picture(10 * 31 + 10, 8 * 22 + 10, 0xFFFFFF);
                std::vector<RECT> boxes;
                for (int n = 1; n <= 75; ++n) {
                    const int left = 5 + ((n - 1) % 10) * 31;
                    const int top = 5 + ((n - 1) / 10) * 22;
                    const GlyphMask mask = RenderText(drawn.font, std::to_string(n), shape);
                    picture.Paint(left + (24 - mask.width) / 2, top + (16 - mask.height) / 2, mask, paint);
                    boxes.push_back(RECT{left, top, left + 23, top + 16});
                }
                Picture::AsShot shot(picture);
                TextRecog recog;
                recog.SetParams(trtest::FakeGameWindow(), 0, 0, reader.font);
                for (size_t i = 0; i < boxes.size(); ++i) {
                    const std::string text = recog.ReadText(boxes[i], reader.ink, reader.background, false,
                                                            reader.tolerance, 1, true);
                    EXPECT_EQ(ParseNumber(text), 0)
                        << reader.name << " reads \"" << text << "\" of " << drawn.name << ", n " << i + 1;
                }
            }
        }
    }
}

TEST(GlyphRender, PlacesGlyphsOneSharedColumnApart)
{
    const GlyphMask one = RenderText(2002, "1");
    const GlyphMask four = RenderText(2002, "4");
    ASSERT_EQ(one.width, 6);
    ASSERT_EQ(one.height, 12);
    const GlyphMask both = RenderText(2002, "a1-4 "); // non-digits are skipped
    EXPECT_EQ(both.width, one.width + four.width - 1);
    EXPECT_EQ(both.height, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < both.width; ++x) {
            const bool expected = x < one.width ? one.At(x, y) : four.At(x - one.width + 1, y);
            ASSERT_EQ(both.At(x, y), expected) << x << "," << y;
        }
        EXPECT_FALSE(both.At(one.width - 1, y)); // the shared background column
    }
    // Shapes wrap around each digit's template count.
    EXPECT_EQ(RenderText(2002, "7", 1).ink, RenderText(2002, "7", 0).ink);
    EXPECT_EQ(RenderText(2005, "7", 3).ink, RenderText(2005, "7", 1).ink);
    EXPECT_EQ(RenderText(2005, "7", -1).ink, RenderText(2005, "7", 1).ink);
    EXPECT_NE(RenderText(2005, "7", 1).ink, RenderText(2005, "7", 0).ink);
    // Nothing to draw.
    EXPECT_EQ(RenderText(2002, "").width, 0);
    EXPECT_EQ(RenderText(2002, "abc").width, 0);
    EXPECT_EQ(RenderText(2007, "12").width, 0);
}

TEST(GlyphRender, DifferentHeightsAlignAtTheBottom)
{
    // Shape 7 of font 2001: the eighth "1" (13 rows) and, wrapping, the first "8" (11 rows).
    const GlyphMask one = RenderText(2001, "1", 7);
    const GlyphMask eight = RenderText(2001, "8", 7);
    ASSERT_EQ(one.height, 13);
    ASSERT_EQ(eight.height, 11);
    const GlyphMask line = RenderText(2001, "18", 7);
    ASSERT_EQ(line.height, 13);
    ASSERT_EQ(line.width, one.width + eight.width - 1);
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < eight.width; ++x) {
            ASSERT_EQ(line.At(one.width - 1 + x, y), y >= 2 && eight.At(x, y - 2)) << x << "," << y;
        }
    }
    // And it reads back.
    Picture picture(40, 20, 0xFFFFFF);
    picture.Paint(3, 2, line, 0x061631);
    Picture::AsShot shot(picture);
    TextRecog reader;
    reader.SetParams(trtest::FakeGameWindow(), 0, 0, 2001);
    EXPECT_EQ(reader.ReadText(RECT{0, 0, 39, 16}, 0x061631, 0xFFFFFF, false, 0, 1, true), "18");
}

TEST(GlyphRender, PaintSetsOnlyTheInkPixels)
{
    Picture picture(20, 20, RGB(1, 2, 3));
    const GlyphMask mask = trtest::MaskFromArt({"#.#", ".##"});
    picture.Paint(4, 5, mask, RGB(200, 100, 50));
    PaintGlyphMask(nullptr, 0, 0, mask, 0); // no context: nothing happens
    GlyphMask broken;
    broken.width = 5;
    broken.height = 5; // no pixels behind the size
    picture.Paint(0, 0, broken, RGB(9, 9, 9));
    HDC dc = picture.dc();
    EXPECT_EQ(GetPixel(dc, 4, 5), RGB(200, 100, 50));
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dc, 6, 5), RGB(200, 100, 50));
    EXPECT_EQ(GetPixel(dc, 4, 6), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dc, 5, 6), RGB(200, 100, 50));
    EXPECT_EQ(GetPixel(dc, 6, 6), RGB(200, 100, 50));
    EXPECT_EQ(GetPixel(dc, 7, 6), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(1, 2, 3));
}
