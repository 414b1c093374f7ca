#include "CxImage.h"
#include "FailingAllocations.h"
#include "PixelSearch.h"
#include "TestBitmaps.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

using testbmp::Bmp;

namespace {

// Puts g_colourTolerance back to 0 whatever the test does.
struct Tolerance {
    explicit Tolerance(int t) { g_colourTolerance = t; }
    ~Tolerance() { g_colourTolerance = 0; }
};

// A plain picture in memory, used both to make bitmaps and as the reference.
struct Picture {
    int w = 0, h = 0;
    std::vector<COLORREF> px;
    Picture(int width, int height, COLORREF fill) : w(width), h(height), px(width * height, fill) {}
    COLORREF& at(int x, int y) { return px[y * w + x]; }
    COLORREF at(int x, int y) const { return px[y * w + x]; }
    HBITMAP Make() const { return vxtest::Make24(w, h, [this](int x, int y) { return at(x, y); }); }
    void Blit(const Picture& t, int x0, int y0)
    {
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) at(x0 + x, y0 + y) = t.at(x, y);
    }
};

bool Near(COLORREF a, COLORREF b, int t)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= t && std::abs(GetGValue(a) - GetGValue(b)) <= t &&
           std::abs(GetBValue(a) - GetBValue(b)) <= t;
}

// The search as plainly as it can be written: every position, every pixel.
bool ReferenceFind(const Picture& img, const Picture& t, int tol, int allowed, POINT& out)
{
    for (int y = 0; y + t.h <= img.h; ++y) {
        for (int x = 0; x + t.w <= img.w; ++x) {
            int bad = 0;
            for (int ty = 0; ty < t.h; ++ty)
                for (int tx = 0; tx < t.w; ++tx) bad += !Near(img.at(x + tx, y + ty), t.at(tx, ty), tol);
            if (bad <= allowed) {
                out = POINT{x + t.w / 2, y + t.h / 2};
                return true;
            }
        }
    }
    return false;
}

std::vector<uint8_t> Bytes(const char* s) { return std::vector<uint8_t>(s, s + strlen(s)); }

uint32_t Crc(const std::vector<uint8_t>& bytes)
{
    uint32_t h = 0xFFFFFFFF;
    for (uint8_t b : bytes) CrcStep(b, h);
    return h;
}

} // namespace

TEST(PixelHash, CrcFigures)
{
    EXPECT_EQ(g_crcTable[1], 0x77073096u);
    EXPECT_EQ(g_crcTable[255], 0x2D02EF8Du);
    EXPECT_EQ(Crc({}), 0xFFFFFFFFu);
    EXPECT_EQ(Crc(Bytes("abc")), 0xA6FFBCB0u);
    EXPECT_EQ(Crc({0, 0, 0}), 0x6C9A2460u);
    EXPECT_EQ(Crc({255, 255, 255}), 0x6C240272u);
}

TEST(PixelHash, BitmapsHashTheirPixelBytesOnly)
{
    uint32_t hash = 0;
    Bmp black(vxtest::MakeFlat24(1, 1, RGB(0, 0, 0)));
    ASSERT_TRUE(HashBitmapPixels(black.get(), hash));
    EXPECT_EQ(hash, 0x6C9A2460u);

    // Two pixels: six bytes, although each stored row is eight bytes long.
    Bmp two(vxtest::Make24(2, 1, [](int x, int) { return x ? RGB(3, 2, 1) : RGB(6, 5, 4); }));
    ASSERT_TRUE(HashBitmapPixels(two.get(), hash));
    EXPECT_EQ(hash, Crc({4, 5, 6, 1, 2, 3}));

    // Rows from the top: swapping top and bottom changes the hash.
    Bmp a(vxtest::Make24(1, 2, [](int, int y) { return y ? RGB(0, 0, 0) : RGB(9, 9, 9); }));
    ASSERT_TRUE(HashBitmapPixels(a.get(), hash));
    EXPECT_EQ(hash, Crc({9, 9, 9, 0, 0, 0}));

    EXPECT_FALSE(HashBitmapPixels(nullptr, hash));
    EXPECT_EQ(hash, 0xFFFFFFFFu);
    Bmp pal(testbmp::MakeIndexed(4, 4, 8, {RGB(1, 1, 1), RGB(2, 2, 2)}, [](int x, int) { return x & 1; }));
    EXPECT_TRUE(HashBitmapPixels(pal.get(), hash));
    EXPECT_EQ(hash, 0xFFFFFFFFu);
}

TEST(FindImageTest, PositionsAndCentres)
{
    const COLORREF bg = RGB(20, 40, 60);
    Picture tpl(35, 11, RGB(200, 10, 10));
    tpl.at(0, 0) = bg;  // the template starts like the background
    tpl.at(34, 10) = RGB(0, 250, 0);

    Picture img(120, 60, bg);
    img.Blit(tpl, 10, 20);
    Bmp image(img.Make()), templ(tpl.Make());
    POINT p{-5, -5};
    ASSERT_TRUE(FindImage(image.get(), templ.get(), p));
    EXPECT_EQ(p.x, 27);
    EXPECT_EQ(p.y, 25);

    // Two matches: the upper one wins, then the left one.
    img.Blit(tpl, 70, 5);
    img.Blit(tpl, 2, 40);
    Bmp image2(img.Make());
    ASSERT_TRUE(FindImage(image2.get(), templ.get(), p));
    EXPECT_EQ(p.x, 70 + 17);
    EXPECT_EQ(p.y, 5 + 5);

    // Same row: the left one wins; a 4 x 4 at (0, 0) has its centre at (2, 2).
    Picture row(60, 11, bg);
    Picture small(4, 4, RGB(1, 2, 3));
    small.at(3, 3) = RGB(4, 5, 6);
    row.Blit(small, 50, 3);
    row.Blit(small, 20, 3);
    Bmp rowImage(row.Make()), smallT(small.Make());
    ASSERT_TRUE(FindImage(rowImage.get(), smallT.get(), p));
    EXPECT_EQ(p.x, 22);
    EXPECT_EQ(p.y, 5);
    Bmp same(small.Make());
    ASSERT_TRUE(FindImage(same.get(), smallT.get(), p));
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 2);
}

TEST(FindImageTest, NothingToFind)
{
    Bmp image(vxtest::MakeFlat24(20, 20, RGB(5, 5, 5)));
    Bmp big(vxtest::MakeFlat24(21, 5, RGB(5, 5, 5)));
    POINT p{-7, -7};
    EXPECT_FALSE(FindImage(image.get(), big.get(), p));
    // A template without pixels (null handle, missing resource) finds nothing.
    EXPECT_FALSE(FindImage(image.get(), nullptr, p));
    EXPECT_FALSE(FindImagePercent(image.get(), nullptr, p, 50));
    EXPECT_FALSE(FindImage(nullptr, nullptr, p));
    EXPECT_EQ(p.x, -7);
    EXPECT_EQ(p.y, -7);
    {
        Tolerance t(-1);  // a negative tolerance matches nothing
        Bmp one(vxtest::MakeFlat24(2, 2, RGB(5, 5, 5)));
        EXPECT_FALSE(FindImage(image.get(), one.get(), p));
    }
}

TEST(FindImageTest, ToleranceIsPerChannel)
{
    struct Case { COLORREF pixel; int tol; bool match; };
    const Case cases[] = {
        {RGB(125, 75, 100), 25, true},
        {RGB(126, 100, 100), 25, false},
        {RGB(100, 100, 74), 25, false},
        {RGB(101, 100, 100), 0, false},
        {RGB(100, 100, 100), 0, true},
    };
    Bmp templ(vxtest::MakeFlat24(1, 1, RGB(100, 100, 100)));
    for (const Case& c : cases) {
        Bmp image(vxtest::MakeFlat24(3, 3, c.pixel));
        Tolerance t(c.tol);
        POINT p{};
        EXPECT_EQ(FindImage(image.get(), templ.get(), p), c.match)
            << GetRValue(c.pixel) << "," << GetGValue(c.pixel) << "," << GetBValue(c.pixel) << " tol " << c.tol;
    }
}

TEST(FindImagePercentTest, Thresholds)
{
    EXPECT_EQ(MismatchThreshold(15, 23 * 23), 79);
    EXPECT_EQ(MismatchThreshold(29, 10 * 10), 29);  // single precision rounds 28.999... up
    EXPECT_EQ(MismatchThreshold(0, 529), 0);

    // 23 x 23 template with 79 and then 80 spoiled pixels.
    Picture tpl(23, 23, RGB(10, 20, 30));
    for (int i = 0; i < 23 * 23; ++i) tpl.px[i] = RGB(i % 200, (i * 7) % 250, 90);
    Bmp templ(tpl.Make());
    for (int spoiled : {79, 80}) {
        Picture img = tpl;
        for (int i = 0; i < spoiled; ++i) img.px[i * 6] = RGB(255, 255, 255) ^ img.px[i * 6];
        Bmp image(img.Make());
        POINT p{};
        EXPECT_EQ(FindImagePercent(image.get(), templ.get(), p, 15), spoiled == 79) << spoiled;
        EXPECT_FALSE(FindImage(image.get(), templ.get(), p));
    }
}

TEST(FindImagePercentTest, NegativeAndAbsurdPercentages)
{
    // A position wins only with its mismatch count at or below the threshold;
    // a negative percentage gives a threshold below zero, which no count meets.
    EXPECT_EQ(MismatchThreshold(-5, 100), -5);
    Picture tpl(6, 5, RGB(40, 50, 60));
    tpl.at(2, 3) = RGB(200, 0, 0);
    Picture img(20, 12, RGB(1, 2, 3));
    img.Blit(tpl, 7, 4);
    Bmp image(img.Make()), templ(tpl.Make());
    POINT p{-7, -7};
    ASSERT_TRUE(FindImagePercent(image.get(), templ.get(), p, 0));
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 6);
    p = POINT{-7, -7};
    EXPECT_FALSE(FindImagePercent(image.get(), templ.get(), p, -5));  // threshold -1
    EXPECT_FALSE(FindImagePercent(image.get(), templ.get(), p, INT_MIN));
    EXPECT_EQ(p.x, -7);
    // -1% of 30 pixels truncates toward zero to a threshold of 0: exact matches only.
    EXPECT_EQ(MismatchThreshold(-1, 30), 0);
    ASSERT_TRUE(FindImagePercent(image.get(), templ.get(), p, -1));
    EXPECT_EQ(p.x, 10);

    // Percentages whose share lies beyond the int range saturate instead of
    // converting out of range; every position then qualifies, the first wins.
    EXPECT_EQ(MismatchThreshold(INT_MAX, 529), INT_MAX);
    EXPECT_EQ(MismatchThreshold(INT_MIN, 529), INT_MIN);
    ASSERT_TRUE(FindImagePercent(image.get(), templ.get(), p, INT_MAX));
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 2);
}

TEST(FindColourTest, Table)
{
    const COLORREF ink = RGB(9, 8, 7);
    Bmp bmp(vxtest::Make24(12, 12, [&](int x, int y) {
        const bool hit = (x == 5 && y == 9) || (x == 5 && y == 2) || (x == 7 && y == 0) ||
                         (x == 3 && y == 8) || (x == 9 && y == 8) || (x == 4 && y == 11);
        return hit ? ink : RGB(255, 255, 255);
    }));
    struct Case { int x0, y0, x1, y1, mode, dir; bool incl; bool found; POINT want; };
    const Case cases[] = {
        {0, 0, 12, 11, 0, 0, false, true, {3, 8}},
        {4, 0, 12, 10, 0, 0, false, true, {5, 2}},   // leftmost column, topmost in it
        {4, 0, 12, 10, 0, 1, false, true, {9, 8}},
        {4, 0, 9, 10, 0, 1, false, true, {7, 0}},
        {0, 0, 12, 10, 1, 0, false, true, {7, 0}},   // first row from the top
        {0, 0, 12, 10, 1, 1, false, true, {5, 9}},   // first row from the bottom
        {0, 3, 12, 9, 1, 1, false, true, {3, 8}},    // leftmost match of that row
        {0, 0, 99, 99, 1, 1, false, true, {4, 11}},  // ends beyond the bitmap are clamped
        {4, 11, 4, 11, 1, 0, true, true, {4, 11}},   // inclusive: one pixel
        {4, 11, 4, 11, 1, 0, false, false, {-1, -1}},
        {-3, -3, 4, 1, 0, 0, false, false, {-1, -1}},
        {-3, -3, 6, 3, 0, 0, false, true, {5, 2}},   // negative starts clamp to 0
        {0, 0, 12, 12, 2, 0, false, false, {-1, -1}},
        {0, 0, 12, 12, 0, 3, false, false, {-1, -1}},
        // ends at the int limits: the inclusive step must not wrap them around
        {0, 0, INT_MAX, INT_MAX, 1, 1, true, true, {4, 11}},
        {4, 0, INT_MAX, INT_MAX, 0, 1, true, true, {9, 8}},
        {2, 3, INT_MIN, INT_MIN, 1, 1, false, false, {-1, -1}},
        {2, 3, INT_MIN, 12, 0, 0, true, false, {-1, -1}},
    };
    for (const Case& c : cases) {
        POINT p{-9, -9};
        EXPECT_EQ(FindColour(bmp.get(), ink, p, c.x0, c.y0, c.x1, c.y1, c.mode, c.dir, c.incl), c.found)
            << c.x0 << "," << c.y0 << "," << c.x1 << "," << c.y1 << " m" << c.mode << " d" << c.dir;
        EXPECT_EQ(p.x, c.want.x);
        EXPECT_EQ(p.y, c.want.y);
    }
    // A start at the right edge reports nothing and leaves the point alone.
    POINT p{-9, -9};
    EXPECT_FALSE(FindColour(bmp.get(), ink, p, 12, 0, 12, 12, 0, 0, true));
    EXPECT_EQ(p.x, -9);
    EXPECT_FALSE(FindColour(nullptr, ink, p, 0, 0, 5, 5, 0, 0, false));
    EXPECT_EQ(p.x, -9);
    // The shared tolerance applies.
    Tolerance t(2);
    EXPECT_TRUE(FindColour(bmp.get(), RGB(10, 10, 9), p, 0, 0, 12, 12, 1, 0, false));
}

TEST(CountColourTest, ExactToleranceAndTopByte)
{
    Bmp bmp(vxtest::Make24(10, 5, [](int x, int) { return x < 3 ? RGB(50, 60, 70) : RGB(52, 60, 70); }));
    EXPECT_EQ(CountColour(bmp.get(), RGB(50, 60, 70), 0), 15u);
    EXPECT_EQ(CountColour(bmp.get(), RGB(50, 60, 70) | 0xFF000000, 0), 15u);
    EXPECT_EQ(CountColour(bmp.get(), RGB(50, 60, 70), 2), 50u);
    EXPECT_EQ(CountColour(bmp.get(), RGB(50, 60, 70), -1), 0u);
    EXPECT_EQ(CountColour(nullptr, RGB(50, 60, 70), 5), 0u);
}

TEST(FilterColourTest, TwoColourCopy)
{
    HBITMAP src = vxtest::Make24(6, 2, [](int x, int y) { return (x == 1 && y == 1) ? RGB(12, 12, 12) : RGB(200, 0, 0); });
    HBITMAP out = nullptr;
    ASSERT_TRUE(FilterColour(src, RGB(10, 10, 10), RGB(255, 255, 255), out, 3));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(testbmp::PixelAt(out, 1, 1), RGB(10, 10, 10));
    EXPECT_EQ(testbmp::PixelAt(out, 0, 0), RGB(255, 255, 255));
    DeleteObject(out);

    // No ink: false, but the all-other copy is still delivered.
    out = nullptr;
    EXPECT_FALSE(FilterColour(src, RGB(0, 0, 250), RGB(1, 2, 3), out, 0));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(testbmp::PixelAt(out, 1, 1), RGB(1, 2, 3));
    DeleteObject(out);

    // Filtering in place replaces (and deletes) the source.
    HBITMAP slot = src;
    EXPECT_TRUE(FilterColour(src, RGB(12, 12, 12), RGB(0, 0, 0), slot, 0));
    EXPECT_NE(slot, src);
    BITMAP info{};
    EXPECT_EQ(GetObjectA(src, sizeof(info), &info), 0);
    DeleteObject(slot);

    HBITMAP none = nullptr;
    EXPECT_FALSE(FilterColour(nullptr, 0, 0, none, 0));
    EXPECT_EQ(none, nullptr);
}

TEST(PaletteImages, ExactColourRules)
{
    const std::vector<COLORREF> pal = {RGB(0, 0, 0), RGB(100, 100, 100), RGB(102, 100, 100), RGB(9, 9, 9)};
    for (int bpp : {1, 4, 8}) {
        const int colours = bpp == 1 ? 2 : 4;
        std::vector<COLORREF> p(pal.begin(), pal.begin() + colours);
        Bmp img(testbmp::MakeIndexed(16, 6, bpp, p, [&](int x, int y) { return (x == 9 && y == 4) ? colours - 1 : 0; }));
        Bmp tpl(testbmp::MakeIndexed(1, 1, bpp, p, [&](int, int) { return colours - 1; }));
        POINT at{};
        Tolerance t(50);  // not applied to palette images
        ASSERT_TRUE(FindImage(img.get(), tpl.get(), at)) << bpp;
        EXPECT_EQ(at.x, 9);
        EXPECT_EQ(at.y, 4);
        EXPECT_TRUE(FindColour(img.get(), p.back(), at, 0, 0, 16, 6, 1, 0, false));
        EXPECT_FALSE(FindColour(img.get(), RGB(1, 1, 1), at, 0, 0, 16, 6, 0, 0, false)) << bpp;
        EXPECT_EQ(CountColour(img.get(), p.back(), 0), 1u);
        EXPECT_EQ(CountColour(img.get(), RGB(2, 2, 2), 3), 95u);
    }
}

TEST(PaletteImages, PercentSearchAllowsNoWrongPixel)
{
    // On palette images the first wrong pixel abandons a position whatever the percentage.
    const std::vector<COLORREF> pal = {RGB(0, 0, 0), RGB(100, 100, 100), RGB(9, 9, 9), RGB(50, 0, 0)};
    auto tplIndex = [](int x, int y) { return (x + y) % 3 + 1; };
    Bmp tpl(testbmp::MakeIndexed(4, 4, 8, pal, tplIndex));
    // The template at (2, 1) with one wrong pixel, and intact at (9, 3).
    Bmp img(testbmp::MakeIndexed(16, 8, 8, pal, [&](int x, int y) {
        if (x >= 2 && x < 6 && y >= 1 && y < 5) return (x == 3 && y == 2) ? 0 : tplIndex(x - 2, y - 1);
        if (x >= 9 && x < 13 && y >= 3 && y < 7) return tplIndex(x - 9, y - 3);
        return 0;
    }));
    POINT at{};
    ASSERT_TRUE(FindImagePercent(img.get(), tpl.get(), at, 50));
    EXPECT_EQ(at.x, 11);
    EXPECT_EQ(at.y, 5);
}

TEST(SearchDifferential, AgreesWithPlainSearch)
{
    std::mt19937 rng(1234);
    for (int round = 0; round < 120; ++round) {
        const bool noise = round % 2;
        const int W = 20 + rng() % 40, H = 10 + rng() % 30;
        const int w = 1 + rng() % 9, h = 1 + rng() % 7;
        Picture img(W, H, RGB(30, 60, 90));
        auto randomColour = [&] { return RGB(rng() % 4 * 60, rng() % 4 * 60, rng() % 4 * 60); };
        if (noise) for (auto& c : img.px) c = randomColour();
        Picture tpl(w, h, RGB(30, 60, 90));
        for (auto& c : tpl.px) c = (rng() % 3) ? randomColour() : RGB(30, 60, 90);
        const int plants = rng() % 3;
        for (int k = 0; k < plants; ++k) {
            Picture copy = tpl;
            for (auto& c : copy.px) {
                if (rng() % 10 == 0) c = RGB(std::min(255, GetRValue(c) + static_cast<int>(rng() % 30)), GetGValue(c), GetBValue(c));
            }
            img.Blit(copy, rng() % (W - w + 1), rng() % (H - h + 1));
        }
        Bmp image(img.Make()), templ(tpl.Make());
        for (int tol : {0, 10, 25, 35}) {
            Tolerance t(tol);
            POINT want{}, got{};
            const bool expect = ReferenceFind(img, tpl, tol, 0, want);
            ASSERT_EQ(FindImage(image.get(), templ.get(), got), expect) << "round " << round << " tol " << tol;
            if (expect) {
                EXPECT_EQ(got.x, want.x);
                EXPECT_EQ(got.y, want.y);
            }
            for (int percent : {0, 5, 15, 40}) {
                const int allowed = MismatchThreshold(percent, w * h);
                const bool expectP = ReferenceFind(img, tpl, tol, allowed, want);
                ASSERT_EQ(FindImagePercent(image.get(), templ.get(), got, percent), expectP)
                    << "round " << round << " tol " << tol << " percent " << percent;
                if (expectP) {
                    EXPECT_EQ(got.x, want.x);
                    EXPECT_EQ(got.y, want.y);
                }
            }
        }
    }
}

// Templates of a few hundred pixels: the share-of-mismatches search counts its
// most telling pixels first, then (when they leave the question open) all of
// them; the plain count decides the same positions.
TEST(SearchDifferential, LargeTemplatesAgreeWithPlainSearch)
{
    std::mt19937 rng(99);
    for (int round = 0; round < 40; ++round) {
        const int w = 12 + rng() % 20, h = 10 + rng() % 14;
        const int W = w + 10 + rng() % 30, H = h + 5 + rng() % 20;
        const COLORREF bg = RGB(236, 236, 240);
        auto randomColour = [&] { return RGB(rng() % 4 * 60, rng() % 4 * 60, rng() % 4 * 60); };
        Picture img(W, H, bg);
        if (round % 3 == 1) for (auto& c : img.px) c = randomColour();
        Picture tpl(w, h, bg);
        for (auto& c : tpl.px) c = (rng() % 3) ? randomColour() : bg;
        // Copies with a growing number of spoiled pixels, so that positions land
        // on both sides of every threshold.
        for (int k = 0; k < 3; ++k) {
            Picture copy = tpl;
            const int spoiled = static_cast<int>(rng() % (w * h / 3 + 1));
            for (int i = 0; i < spoiled; ++i) copy.px[rng() % copy.px.size()] = randomColour();
            img.Blit(copy, rng() % (W - w + 1), rng() % (H - h + 1));
        }
        Bmp image(img.Make()), templ(tpl.Make());
        for (int tol : {0, 35}) {
            Tolerance t(tol);
            for (int percent : {0, 1, 5, 15, 30, 60, 100}) {
                POINT want{}, got{};
                const int allowed = MismatchThreshold(percent, w * h);
                const bool expect = ReferenceFind(img, tpl, tol, allowed, want);
                ASSERT_EQ(FindImagePercent(image.get(), templ.get(), got, percent), expect)
                    << "round " << round << " tol " << tol << " percent " << percent;
                if (expect) {
                    EXPECT_EQ(got.x, want.x) << "round " << round << " percent " << percent;
                    EXPECT_EQ(got.y, want.y) << "round " << round << " percent " << percent;
                }
            }
        }
    }
}

// The share-of-mismatches search skips positions whose colours cannot hold
// enough matches; copies whose pixels lie exactly at the tolerance, or one step
// beyond it, on pictures of the template's own colours, test that edge.
TEST(SearchDifferential, CopiesAtTheToleranceAgreeWithPlainSearch)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 30; ++round) {
        const int w = 8 + rng() % 16, h = 8 + rng() % 16;
        const int W = w + 20 + rng() % 40, H = h + 10 + rng() % 30;
        // A few base colours with small variations, like anti-aliased art.
        auto artColour = [&] {
            const int base = static_cast<int>(rng() % 3) * 90 + 20;
            return RGB(base + rng() % 12, base / 2 + rng() % 12, 200 - base / 2 + rng() % 12);
        };
        Picture tpl(w, h, 0);
        for (auto& c : tpl.px) c = artColour();
        Picture img(W, H, 0);
        for (auto& c : img.px) c = artColour();
        for (int tol : {0, 10, 25, 35}) {
            Picture scene = img;
            for (int k = 0; k < 2; ++k) {
                // Every channel moved by the tolerance, some pixels one step further.
                Picture copy = tpl;
                const int further = static_cast<int>(rng() % (w * h / 4 + 1));
                for (size_t i = 0; i < copy.px.size(); ++i) {
                    const int step = tol + (static_cast<int>(i) < further ? 1 : 0);
                    auto move = [step](int v) { return v >= 128 ? v - step : v + step; };
                    const COLORREF c = copy.px[i];
                    copy.px[i] = RGB(move(GetRValue(c)), move(GetGValue(c)), move(GetBValue(c)));
                }
                scene.Blit(copy, rng() % (W - w + 1), rng() % (H - h + 1));
            }
            Bmp image(scene.Make()), templ(tpl.Make());
            Tolerance t(tol);
            for (int percent : {0, 5, 15, 25}) {
                POINT want{}, got{};
                const int allowed = MismatchThreshold(percent, w * h);
                const bool expect = ReferenceFind(scene, tpl, tol, allowed, want);
                ASSERT_EQ(FindImagePercent(image.get(), templ.get(), got, percent), expect)
                    << "round " << round << " tol " << tol << " percent " << percent;
                if (expect) {
                    EXPECT_EQ(got.x, want.x) << "round " << round << " percent " << percent;
                    EXPECT_EQ(got.y, want.y) << "round " << round << " percent " << percent;
                }
            }
        }
    }
}

// The searches run inside timer ticks and window procedures: they must not
// need the C++ heap, so no std::bad_alloc can leave them.
TEST(PixelSearchHeap, SearchesGiveTheirAnswersWithoutTheHeap)
{
    Picture tpl(23, 23, RGB(10, 20, 30));
    for (int i = 0; i < 23 * 23; ++i) tpl.px[i] = RGB(i % 200, (i * 7) % 250, 90);
    Picture img(80, 60, RGB(236, 236, 240));
    img.Blit(tpl, 40, 30);
    img.at(41, 31) = RGB(0, 0, 0);  // one wrong pixel: only the percent search finds it
    img.at(5, 5) = RGB(9, 8, 7);
    Bmp image(img.Make()), templ(tpl.Make());

    bool exact = true, percent = false, colour = false, hashed = false, filtered = false;
    POINT at{}, dot{};
    uint32_t count = 0, hash = 0;
    HBITMAP copy = nullptr;
    {
        testalloc::FailAllocations failing;
        exact = FindImage(image.get(), templ.get(), at);
        percent = FindImagePercent(image.get(), templ.get(), at, 15);
        colour = FindColour(image.get(), RGB(9, 8, 7), dot, 0, 0, 80, 60, 1, 0, false);
        count = CountColour(image.get(), RGB(236, 236, 240), 0);
        hashed = HashBitmapPixels(image.get(), hash);
        filtered = FilterColour(image.get(), RGB(9, 8, 7), RGB(255, 255, 255), copy, 0);
    }
    Bmp filteredCopy(copy);
    EXPECT_FALSE(exact);
    ASSERT_TRUE(percent);
    EXPECT_EQ(at.x, 51);
    EXPECT_EQ(at.y, 41);
    ASSERT_TRUE(colour);
    EXPECT_EQ(dot.x, 5);
    EXPECT_EQ(dot.y, 5);
    EXPECT_EQ(count, 80u * 60u - 23u * 23u - 1u);
    EXPECT_TRUE(hashed);
    EXPECT_TRUE(filtered);
    EXPECT_NE(filteredCopy.get(), nullptr);
}
