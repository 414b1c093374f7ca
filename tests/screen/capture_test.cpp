/*
 * Tests the capture layer: the inclusive rectangle arithmetic and the banding of screen copies,
 * crops and saves of in-memory bitmaps, and captures, template searches, colour counts and frames
 * against a real window. The CaptureWindow fixture shows one window for the whole suite, painted
 * by Paint. A test that needs window pixels first stores a screenshot in the global
 * g_gameWindowShot, which TearDown deletes so the next test starts without one. Window-relative
 * captures, searches and counts are cut from that screenshot, not from the live screen, so a test
 * that draws on the shared window repaints it afterwards. The ScreenCopy tests cover the screen
 * with a busy picture or a changing window and compare copies pixel by pixel.
 */
#include "Capture.h"
#include "CaptureMath.h"
#include "PixelSearch.h"
#include "TestBitmaps.h"
#include "capture_test_resources.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "tests/support/DesktopWindow.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using testbmp::Bmp;
using testbmp::PixelAt;
using vxtest::DesktopWindow;
using vxtest::PumpedWait;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBackground = RGB(30, 60, 90);
constexpr COLORREF kBlock = RGB(200, 40, 40);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The committed template resource: 13 x 9 pixels of these colours.
constexpr int kTemplateW = 13;
constexpr int kTemplateH = 9;
// Gives the colour of each pixel of the template resource, so tests can compare captured pixels
// with it. Over 13 x 9 pixels, red reaches at most 15 * 12 + 20 = 200 and green 25 * 8 + 10 = 210,
// so neither leaves 0..255, and blue is wrapped by % 256.
COLORREF TemplateColour(int x, int y)
{
    return RGB(15 * x + 20, 25 * y + 10, (7 * x * y + 100) % 256);
}

// Reads every pixel with PixelAt, one GDI read each, so it is meant for small bitmaps. A bitmap
// whose size comes back as 0 counts as not uniform, even though the loops then never run.
bool Uniform(HBITMAP bitmap, COLORREF colour)
{
    int w = 0;
    int h = 0;
    GetBitmapSize(bitmap, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (PixelAt(bitmap, x, y) != colour) {
                return false;
            }
        }
    }
    return w > 0 && h > 0;
}

void ExpectSize(HBITMAP bitmap, int width, int height)
{
    // Starting at -1 makes a size that GetBitmapSize leaves unwritten show up as a mismatch.
    int w = -1;
    int h = -1;
    GetBitmapSize(bitmap, w, h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
}

// The game window stand-in: outer rectangle (100, 50, 900, 650), no frame, so
// window and client coordinates agree. It shows the background, a 40 x 20 block
// at (10, 10), the template at (150, 100) and, at (40, 150), a copy of the
// template with three pixels of background. One window serves the whole suite
// (showing and hiding a window costs Wine seconds without a window manager).
class CaptureWindow : public ::testing::Test {
protected:
    // Runs once for the suite. The template is loaded before the window exists, because Paint
    // blits s_templ whenever the window paints.
    static void SetUpTestSuite()
    {
        s_templ = LoadResourceBitmap(IDB_CAPTURE_TEMPLATE);
        s_window = std::make_unique<DesktopWindow>(kOuter, Paint);
        s_window->ShowInFront();
    }
    static void TearDownTestSuite()
    {
        // The window goes first, so no paint uses the template after it is deleted.
        s_window.reset();
        DeleteObject(s_templ);
        s_templ = nullptr;
    }

    // Every test checks the shared window and template, brings the window to the front again and
    // pumps 20 ms of messages before it captures anything.
    void SetUp() override
    {
        ASSERT_NE(s_templ, nullptr);
        window = s_window.get();
        ASSERT_NE(window->hwnd(), nullptr);
        hwnd = window->hwnd();
        SetForegroundWindow(hwnd);
        PumpedWait(20);
    }
    void TearDown() override
    {
        // Deleting the screenshot here keeps g_gameWindowShot null at the start of the next test,
        // which AreaFrameIsDrawnWhenThereIsNothingToSearch asserts.
        if (g_gameWindowShot != nullptr) {
            DeleteObject(g_gameWindowShot);
            g_gameWindowShot = nullptr;
        }
    }

    // Draws the same picture on every paint, so Repaint(Paint) restores the window after a test
    // has drawn frames or another picture on it. The copy at (40, 150) then has its template
    // pixels (0, 0), (6, 4) and (12, 8) set back to the background colour.
    static void Paint(HDC dc)
    {
        vxtest::FillSolid(dc, RECT{0, 0, 800, 600}, kBackground);
        vxtest::FillSolid(dc, RECT{10, 10, 50, 30}, kBlock);
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, s_templ);
        BitBlt(dc, 150, 100, kTemplateW, kTemplateH, memory, 0, 0, SRCCOPY);
        BitBlt(dc, 40, 150, kTemplateW, kTemplateH, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
        SetPixelV(dc, 40, 150, kBackground);
        SetPixelV(dc, 46, 154, kBackground);
        SetPixelV(dc, 52, 158, kBackground);
    }

    // The window is 900 - 100 = 800 wide and 650 - 50 = 600 high. Screenshots read this rectangle
    // right and bottom inclusive, so they are 801 x 601.
    static constexpr RECT kOuter{100, 50, 900, 650};
    static inline HBITMAP s_templ = nullptr;
    static inline std::unique_ptr<DesktopWindow> s_window;
    DesktopWindow* window = nullptr;
    HWND hwnd = nullptr;
};

} // namespace

// ---- plain arithmetic and in-memory bitmaps --------------------------------

TEST(CaptureMath, InclusiveSizes)
{
    // A width is right - left + 1, so a rectangle of a single point spans 1 pixel.
    EXPECT_EQ(InclusiveWidth(RECT{10, 20, 10, 20}), 1);
    EXPECT_EQ(InclusiveHeight(RECT{10, 20, 10, 20}), 1);
    EXPECT_EQ(InclusiveWidth(RECT{0, 0, 99, 49}), 100);
    EXPECT_EQ(InclusiveHeight(RECT{0, 0, 99, 49}), 50);
    // The fixture window's outer rectangle: 801 x 601, the size its screenshot gets.
    EXPECT_EQ(InclusiveWidth(RECT{100, 50, 900, 650}), 801);
    EXPECT_EQ(InclusiveHeight(RECT{100, 50, 900, 650}), 601);
    // Spans beyond the int range count as no pixels rather than wrapping around
    // (INT_MIN - INT_MAX + 1 would wrap to 2).
    EXPECT_EQ(InclusiveWidth(RECT{INT_MAX, 0, INT_MIN, 0}), 0);
    EXPECT_EQ(InclusiveHeight(RECT{0, INT_MAX, 0, INT_MIN}), 0);
    EXPECT_EQ(InclusiveWidth(RECT{INT_MIN, 0, INT_MAX, 0}), 0);
    // From 0 to INT_MAX - 1 is exactly INT_MAX pixels. Starting at -1 instead makes the count
    // INT_MAX + 1, which does not fit in an int, so 0 is expected.
    EXPECT_EQ(InclusiveWidth(RECT{0, 0, INT_MAX - 1, 0}), INT_MAX);
    EXPECT_EQ(InclusiveWidth(RECT{-1, 0, INT_MAX - 1, 0}), 0);
    // A reversed span that does not overflow is not clamped: 3 - 5 + 1 = -1.
    EXPECT_EQ(InclusiveWidth(RECT{5, 0, 3, 0}), -1);
}

TEST(CaptureMath, ClipCopyArea)
{
    struct Case {
        RECT request;
        RECT bounds;
        int sx, sy, dx, dy, w, h;
    };
    // Each case gives an inclusive request, the source's inclusive bounds and the expected source
    // origin, destination offset and size. For example, {-3, -2, 1, 1} keeps source columns 0..1
    // and rows 0..1, so it copies from (0, 0) to 3 right and 2 down in the 5 x 4 result.
    const Case cases[] = {
        // wholly inside
        {{10, 20, 10, 20}, {0, 0, 99, 99}, 10, 20, 0, 0, 1, 1},
        {{0, 0, 99, 49}, {0, 0, 99, 99}, 0, 0, 0, 0, 100, 50},
        // over the right and bottom edges
        {{90, 95, 109, 104}, {0, 0, 99, 99}, 90, 95, 0, 0, 10, 5},
        // over the left and top edges
        {{-3, -2, 1, 1}, {0, 0, 99, 99}, 0, 0, 3, 2, 2, 2},
        // larger than the source on every side
        {{-5, -5, 104, 104}, {0, 0, 99, 99}, 0, 0, 5, 5, 100, 100},
        // a virtual desktop starting left of the primary screen
        {{-1930, 10, -1911, 19}, {-1920, 0, 1919, 1079}, -1920, 10, 10, 0, 10, 10},
    };
    // Every case overlaps its bounds, so none may come back empty. In the virtual desktop case,
    // -1930..-1911 clipped to a left bound of -1920 keeps -1920..-1911, which is ten columns
    // written from destination x 10.
    for (const Case& c : cases) {
        const CopyArea a = ClipCopyArea(c.request, c.bounds);
        EXPECT_FALSE(a.IsEmpty());
        EXPECT_EQ(a.sourceX, c.sx);
        EXPECT_EQ(a.sourceY, c.sy);
        EXPECT_EQ(a.destX, c.dx);
        EXPECT_EQ(a.destY, c.dy);
        EXPECT_EQ(a.width, c.w);
        EXPECT_EQ(a.height, c.h);
    }
    // A request wholly right of the bounds, one wholly above and left of them, and bounds that are
    // themselves reversed all give an empty area.
    EXPECT_TRUE(ClipCopyArea(RECT{100, 0, 110, 10}, RECT{0, 0, 99, 99}).IsEmpty());
    EXPECT_TRUE(ClipCopyArea(RECT{-10, -10, -1, -1}, RECT{0, 0, 99, 99}).IsEmpty());
    EXPECT_TRUE(ClipCopyArea(RECT{0, 0, 10, 10}, RECT{0, 0, -1, -1}).IsEmpty());
}

TEST(CaptureMath, BandsCoverTheCopyRowByRowOnce)
{
    struct Case {
        int width;
        int bandPixels;
        int rows; // of the copy
        int bandRows;
        int bands;
        int lastBandRows;
    };
    // Band rows are the pixel budget divided by the width, rounded down. For example, 120000 / 848
    // = 141, and 600 rows then need 5 bands: four of 141 rows and a last one of 600 - 564 = 36. A
    // row wider than the budget still gets one row per band. A budget or width of 0 or less gives
    // bandRows 0, which means one band holding every row.
    const Case cases[] = {
        {848, 120000, 600, 141, 5, 36},
        {897, 120000, 689, 133, 6, 24},
        {1280, 120000, 1024, 93, 12, 1},
        {100, 1000, 30, 10, 3, 10},         // a multiple of the band
        {100, 1000, 7, 10, 1, 7},           // fewer rows than a band
        {200000, 120000, 3, 1, 3, 1},       // wider than the budget: a row a band
        {848, 0, 600, 0, 1, 600},           // no budget: one piece
        {848, -5, 600, 0, 1, 600},
        {0, 120000, 10, 0, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wide, " + std::to_string(c.rows) + " rows, " +
                     std::to_string(c.bandPixels) + " pixels a band");
        const int bandRows = BandRowsFor(c.width, c.bandPixels);
        EXPECT_EQ(bandRows, c.bandRows);
        ASSERT_EQ(BandCount(c.rows, bandRows), c.bands);
        // Distinct source and destination origins let the checks below tell the two offsets apart.
        const CopyArea area{3, 40, 5, 7, c.width, c.rows};
        int nextRow = 0;
        // Each band must start in the source and the destination exactly where the previous band
        // ended, so together the bands tile the copy with no gap and no overlap.
        for (int i = 0; i < c.bands; ++i) {
            const CopyArea band = BandOf(area, i, bandRows);
            EXPECT_EQ(band.sourceX, 3);
            EXPECT_EQ(band.destX, 5);
            EXPECT_EQ(band.width, c.width);
            EXPECT_EQ(band.sourceY, 40 + nextRow);
            EXPECT_EQ(band.destY, 7 + nextRow);
            EXPECT_GT(band.height, 0);
            // A bandRows of 0 puts no cap on a band's height.
            if (bandRows > 0) {
                EXPECT_LE(band.height, bandRows);
            }
            nextRow += band.height;
        }
        EXPECT_EQ(nextRow, c.rows) << "every row once";
        EXPECT_EQ(BandOf(area, c.bands - 1, bandRows).height, c.lastBandRows);
        // Band indices outside 0..bands - 1 give empty bands.
        EXPECT_TRUE(BandOf(area, c.bands, bandRows).IsEmpty());
        EXPECT_TRUE(BandOf(area, -1, bandRows).IsEmpty());
    }
    // Zero or negative rows need no band at all.
    EXPECT_EQ(BandCount(0, 10), 0);
    EXPECT_EQ(BandCount(-3, 10), 0);
}

TEST(CropBitmapTest, CutsInclusiveRectanglesAndBlackensTheOutside)
{
    // Each pixel's colour encodes its position, with red x * 8 and green y * 12, so a crop's pixel
    // shows which source pixel it came from.
    auto source = [](int x, int y) { return RGB(x * 8, y * 12, 77); };
    Bmp image(vxtest::Make24(30, 20, source));
    ASSERT_NE(image.get(), nullptr);

    {
        Bmp one;
        // The rectangle is inclusive, so {10, 5, 10, 5} is one pixel. slot() lends CropBitmap the
        // out handle, and `one` takes ownership of it when the statement ends.
        EXPECT_TRUE(CropBitmap(image.get(), RECT{10, 5, 10, 5}, one.slot()));
        ExpectSize(one.get(), 1, 1);
        EXPECT_EQ(PixelAt(one.get(), 0, 0), source(10, 5));
    }
    {
        Bmp whole;
        EXPECT_TRUE(CropBitmap(image.get(), RECT{0, 0, 29, 19}, whole.slot()));
        ExpectSize(whole.get(), 30, 20);
        EXPECT_EQ(PixelAt(whole.get(), 0, 0), source(0, 0));
        EXPECT_EQ(PixelAt(whole.get(), 29, 19), source(29, 19));
        EXPECT_EQ(PixelAt(whole.get(), 17, 3), source(17, 3));
    }
    {
        Bmp corner;
        // This asks for columns 25..34 of a 30-wide image. Columns 25..29 come from the source at
        // crop x 0..4, and 30..34 have no source pixels, so they stay black.
        EXPECT_TRUE(CropBitmap(image.get(), RECT{25, 15, 34, 24}, corner.slot()));
        ExpectSize(corner.get(), 10, 10);
        EXPECT_EQ(PixelAt(corner.get(), 0, 0), source(25, 15));
        EXPECT_EQ(PixelAt(corner.get(), 4, 4), source(29, 19));
        EXPECT_EQ(PixelAt(corner.get(), 5, 4), kBlack);
        EXPECT_EQ(PixelAt(corner.get(), 4, 5), kBlack);
        EXPECT_EQ(PixelAt(corner.get(), 9, 9), kBlack);
    }
    {
        Bmp before;
        // The source's (0, 0) lands at crop (3, 2), after 3 columns and 2 rows that have no source
        // pixels.
        EXPECT_TRUE(CropBitmap(image.get(), RECT{-3, -2, 1, 1}, before.slot()));
        ExpectSize(before.get(), 5, 4);
        EXPECT_EQ(PixelAt(before.get(), 0, 0), kBlack);
        EXPECT_EQ(PixelAt(before.get(), 2, 1), kBlack);
        EXPECT_EQ(PixelAt(before.get(), 3, 2), source(0, 0));
        EXPECT_EQ(PixelAt(before.get(), 4, 3), source(1, 1));
    }
    {
        Bmp outside;
        // A rectangle wholly outside the image gives false but still hands back a 5 x 5 black
        // bitmap.
        EXPECT_FALSE(CropBitmap(image.get(), RECT{40, 40, 44, 44}, outside.slot()));
        ExpectSize(outside.get(), 5, 5);
        EXPECT_TRUE(Uniform(outside.get(), kBlack));
    }
}

TEST(CropBitmapTest, NoSourceGivesABlackPictureOfTheRequestedSize)
{
    Bmp crop;
    // Without a source the call gives false, yet it hands back a black bitmap of 24 - 5 + 1 = 20
    // by 14 - 5 + 1 = 10.
    EXPECT_FALSE(CropBitmap(nullptr, RECT{5, 5, 24, 14}, crop.slot()));
    ASSERT_NE(crop.get(), nullptr);
    ExpectSize(crop.get(), 20, 10);
    EXPECT_TRUE(Uniform(crop.get(), kBlack));

    // Before the first screenshot, a crop of the game window is black too.
    ASSERT_EQ(g_gameWindowShot, nullptr);
    // While g_gameWindowShot is null, CaptureRect on a window has nothing to crop from, so it
    // gives a black 10 x 10 picture and false.
    DesktopWindow window(RECT{0, 0, 50, 50}, [](HDC) {});
    Bmp capture;
    EXPECT_FALSE(CaptureRect(window.hwnd(), RECT{0, 0, 9, 9}, capture.slot(), false));
    ExpectSize(capture.get(), 10, 10);
    EXPECT_TRUE(Uniform(capture.get(), kBlack));
}

TEST(CropBitmapTest, RectangleWithoutPixelsGivesNothing)
{
    Bmp image(vxtest::MakeFlat24(10, 10, kBlock));
    Bmp crop;
    // A right one less than left means zero width: the call gives false and no bitmap at all,
    // unlike a crop that has no source.
    EXPECT_FALSE(CropBitmap(image.get(), RECT{5, 5, 4, 8}, crop.slot()));
    EXPECT_EQ(crop.get(), nullptr);
    EXPECT_FALSE(CropBitmap(image.get(), RECT{5, 5, 8, 4}, crop.slot()));
    EXPECT_EQ(crop.get(), nullptr);
}

TEST(DrawFrameTest, OutlineRunsThroughTheCornerPixels)
{
    Bmp canvas(vxtest::MakeFlat24(12, 12, RGB(255, 255, 255)));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, canvas.get());
    // The outline includes both corners: columns 2 and 7 and rows 3 and 8 form a 6 x 6 ring of 6 *
    // 2 + 4 * 2 = 20 pixels.
    DrawFrame(dc, RECT{2, 3, 7, 8}, g_redPen);
    // A null pen or a null DC must draw nothing, and the pixel count below covers both calls.
    DrawFrame(dc, RECT{2, 3, 7, 8}, nullptr); // no pen: nothing drawn
    DrawFrame(nullptr, RECT{2, 3, 7, 8}, g_redPen);
    // GDI may batch drawing calls, so it is flushed before the pixels are read.
    GdiFlush();
    int red = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool onOutline = (x == 2 || x == 7) && y >= 3 && y <= 8;
            const bool onTopOrBottom = (y == 3 || y == 8) && x >= 2 && x <= 7;
            const COLORREF c = GetPixel(dc, x, y);
            EXPECT_EQ(c, onOutline || onTopOrBottom ? kRed : RGB(255, 255, 255)) << x << "," << y;
            red += c == kRed;
        }
    }
    EXPECT_EQ(red, 20);
    SelectObject(dc, old);
    DeleteDC(dc);
}

TEST(CaptureResources, PensBitmapsAndSizes)
{
    LOGPEN pen{};
    ASSERT_NE(g_greenPen, nullptr);
    ASSERT_NE(g_redPen, nullptr);
    // GetObjectA returns the number of bytes it wrote, so getting a full LOGPEN shows that the
    // handle is a pen.
    ASSERT_EQ(GetObjectA(g_greenPen, sizeof(pen), &pen), static_cast<int>(sizeof(pen)));
    EXPECT_EQ(pen.lopnStyle, static_cast<UINT>(PS_SOLID));
    EXPECT_EQ(pen.lopnWidth.x, 1);
    EXPECT_EQ(pen.lopnColor, static_cast<COLORREF>(65280));
    ASSERT_EQ(GetObjectA(g_redPen, sizeof(pen), &pen), static_cast<int>(sizeof(pen)));
    EXPECT_EQ(pen.lopnColor, static_cast<COLORREF>(255));

    // The resource must match TemplateColour at both corners and at an inner pixel.
    Bmp templ(LoadResourceBitmap(IDB_CAPTURE_TEMPLATE));
    ASSERT_NE(templ.get(), nullptr);
    ExpectSize(templ.get(), kTemplateW, kTemplateH);
    EXPECT_EQ(PixelAt(templ.get(), 0, 0), TemplateColour(0, 0));
    EXPECT_EQ(PixelAt(templ.get(), 12, 8), TemplateColour(12, 8));
    EXPECT_EQ(PixelAt(templ.get(), 5, 3), TemplateColour(5, 3));

    EXPECT_EQ(LoadResourceBitmap(IDB_CAPTURE_MISSING), nullptr);
    int w = 7;
    int h = 7;
    // GetBitmapSize on null writes 0 to both outputs, replacing the 7s.
    GetBitmapSize(nullptr, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(SaveBitmapAsBmpTest, WritesA24BitFile)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    const std::string path = std::string(dir) + "vx_capture_save.bmp";
    // Removing the file first stops a file left behind at this path from letting the test pass.
    remove(path.c_str());
    Bmp image(vxtest::Make24(5, 3, [](int x, int y) { return RGB(x * 40, y * 80, 9); }));
    ASSERT_TRUE(SaveBitmapAsBmp(image.get(), path.c_str()));

    std::vector<unsigned char> data;
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    for (int c; (c = fgetc(f)) != EOF;) {
        data.push_back(static_cast<unsigned char>(c));
    }
    fclose(f);
    remove(path.c_str());
    // 54 bytes is a 14-byte file header plus a 40-byte BITMAPINFOHEADER. The pixel checks use x =
    // 1 and y = 2, which is RGB(40, 160, 9).
    ASSERT_EQ(data.size(), 54u + 16u * 3u); // rows of 15 bytes padded to 16
    EXPECT_EQ(data[0], 'B');
    EXPECT_EQ(data[1], 'M');
    // Offset 28 is biBitCount: 14 bytes of file header plus 14 bytes into the info header.
    EXPECT_EQ(data[28], 24); // bits per pixel
    // The first stored row is the bottom one (y = 2); pixel 1 is blue, green, red.
    EXPECT_EQ(data[54 + 3], 9);
    EXPECT_EQ(data[54 + 4], 160);
    EXPECT_EQ(data[54 + 5], 40);

    // Both a null bitmap and a null path make the save fail.
    EXPECT_FALSE(SaveBitmapAsBmp(nullptr, path.c_str()));
    EXPECT_FALSE(SaveBitmapAsBmp(image.get(), nullptr));
}

// ---- captures of a real window ----------------------------------------------

TEST_F(CaptureWindow, ScreenshotHoldsTheOuterRectangleInclusively)
{
    // Later captures and searches of this window crop the screenshot kept in the global
    // g_gameWindowShot.
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    ExpectSize(g_gameWindowShot, 801, 601);
    EXPECT_EQ(PixelAt(g_gameWindowShot, 0, 0), kBackground);
    // (799, 599) is the window's last pixel; column 800 and row 600 lie just outside the window.
    EXPECT_EQ(PixelAt(g_gameWindowShot, 799, 599), kBackground);
    EXPECT_EQ(PixelAt(g_gameWindowShot, 10, 10), kBlock);
    // The block fills (10, 10) to (49, 29). The checks on either side of its edges show it is
    // neither shifted nor grown by a pixel.
    EXPECT_EQ(PixelAt(g_gameWindowShot, 49, 29), kBlock);
    EXPECT_EQ(PixelAt(g_gameWindowShot, 50, 30), kBackground);
    EXPECT_EQ(PixelAt(g_gameWindowShot, 9, 10), kBackground);
    EXPECT_EQ(PixelAt(g_gameWindowShot, 150, 100), TemplateColour(0, 0));
    EXPECT_EQ(PixelAt(g_gameWindowShot, 162, 108), TemplateColour(12, 8));

    // A second screenshot replaces the first one.
    const HBITMAP first = g_gameWindowShot;
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    EXPECT_NE(g_gameWindowShot, nullptr);
    BITMAP info{};
    // GetObjectA returns 0 for a handle that no longer names a GDI object, so the first screenshot
    // was deleted when the second replaced it.
    EXPECT_EQ(GetObjectA(first, sizeof(info), &info), 0) << "the old screenshot is deleted";
}

TEST_F(CaptureWindow, CapturesCropTheScreenshot)
{
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));

    Bmp block;
    // Window coordinates, inclusive: {10, 10, 49, 29} is exactly the 40 x 20 block.
    ASSERT_TRUE(CaptureRect(hwnd, RECT{10, 10, 49, 29}, block.slot(), false));
    ExpectSize(block.get(), 40, 20);
    EXPECT_TRUE(Uniform(block.get(), kBlock));

    Bmp pixel;
    // The template starts at (150, 100), so (156, 104) is template pixel (6, 4).
    ASSERT_TRUE(CaptureRect(hwnd, RECT{156, 104, 156, 104}, pixel.slot(), true));
    ExpectSize(pixel.get(), 1, 1);
    EXPECT_EQ(PixelAt(pixel.get(), 0, 0), TemplateColour(6, 4));

    // Past the screenshot's right and bottom edges the picture is black.
    Bmp edge;
    // The screenshot covers 0..800 by 0..600. Crop pixel (11, 11) sits at (801, 601), past the
    // screenshot, so it is black, while crop (0, 0) sits at (790, 590) and shows the background.
    ASSERT_TRUE(CaptureRect(hwnd, RECT{790, 590, 809, 609}, edge.slot(), false));
    ExpectSize(edge.get(), 20, 20);
    EXPECT_EQ(PixelAt(edge.get(), 0, 0), kBackground);
    EXPECT_EQ(PixelAt(edge.get(), 11, 11), kBlack);
    EXPECT_EQ(PixelAt(edge.get(), 19, 19), kBlack);
}

TEST_F(CaptureWindow, DesktopCapturesReadTheScreen)
{
    // With the desktop window the rectangle is in screen coordinates and is read from the screen,
    // as no screenshot is taken. The block at window (10, 10) sits at screen (110, 60).
    const HWND desktop = GetDesktopWindow();
    Bmp block;
    ASSERT_TRUE(CaptureRect(desktop, RECT{110, 60, 149, 79}, block.slot(), false));
    ExpectSize(block.get(), 40, 20);
    EXPECT_TRUE(Uniform(block.get(), kBlock));
    // With tolerance 0, all 40 * 20 = 800 pixels match.
    EXPECT_EQ(CountColour(block.get(), kBlock, 0), 800u);

    Bmp corner;
    // Crop pixels (0, 0) to (4, 4) are screen (-5, -5) to (-1, -1), left of and above the screen,
    // so they are black.
    ASSERT_TRUE(CaptureRect(desktop, RECT{-5, -5, 4, 4}, corner.slot(), false));
    ExpectSize(corner.get(), 10, 10);
    EXPECT_EQ(PixelAt(corner.get(), 0, 0), kBlack);
    EXPECT_EQ(PixelAt(corner.get(), 4, 4), kBlack);

    Bmp offscreen;
    // A rectangle wholly off the screen gives false but still a black bitmap of the requested
    // size.
    EXPECT_FALSE(CaptureRect(desktop, RECT{-50, -50, -41, -41}, offscreen.slot(), false));
    ExpectSize(offscreen.get(), 10, 10);
    EXPECT_TRUE(Uniform(offscreen.get(), kBlack));
}

TEST_F(CaptureWindow, FindsTheResourceTemplateInWindowCoordinates)
{
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));

    struct Case {
        RECT area;
        bool found;
    };
    // Search areas are inclusive window coordinates. A hit reports the template's centre, (150 +
    // 13 / 2, 100 + 9 / 2) = (156, 104), and a miss leaves out untouched, which is what the -7
    // values detect.
    const Case cases[] = {
        {{100, 50, 300, 200}, true},
        {{0, 0, 799, 599}, true},
        {{150, 100, 162, 108}, true},  // exactly the template
        {{151, 100, 162, 108}, false}, // one column short
        {{150, 100, 162, 107}, false}, // one row short
        {{300, 300, 500, 500}, false},
    };
    for (const Case& c : cases) {
        POINT out{-7, -7};
        EXPECT_EQ(FindResourceBitmapInWindow(hwnd, IDB_CAPTURE_TEMPLATE, out, c.area, false, false),
                  c.found)
            << c.area.left << "," << c.area.top;
        if (c.found) {
            EXPECT_EQ(out.x, 156);
            EXPECT_EQ(out.y, 104);
        } else {
            EXPECT_EQ(out.x, -7);
            EXPECT_EQ(out.y, -7);
        }
    }

    // A template resource that does not exist, or a null template bitmap, fails and leaves out
    // unchanged.
    POINT out{-7, -7};
    EXPECT_FALSE(FindResourceBitmapInWindow(hwnd, IDB_CAPTURE_MISSING, out, RECT{0, 0, 799, 599},
                                            false, false));
    EXPECT_EQ(out.x, -7);
    EXPECT_FALSE(FindBitmapInWindow(hwnd, nullptr, out, RECT{0, 0, 799, 599}, false, false));
    EXPECT_EQ(out.x, -7);

    // Passing the template as a bitmap instead of a resource id finds the same centre.
    ASSERT_TRUE(FindBitmapInWindow(hwnd, s_templ, out, RECT{100, 50, 300, 200}, false, false));
    EXPECT_EQ(out.x, 156);
    EXPECT_EQ(out.y, 104);
}

TEST_F(CaptureWindow, PercentSearchAcceptsAFewWrongPixels)
{
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    const RECT area{20, 130, 90, 200}; // holds only the copy with three wrong pixels
    POINT out{-7, -7};
    // The copy's three background pixels are enough to make an exact search fail.
    EXPECT_FALSE(FindResourceBitmapInWindow(hwnd, IDB_CAPTURE_TEMPLATE, out, area, false, false));
    // 117 pixels: 1% allows 1 wrong pixel, 5% allows 5.
    EXPECT_FALSE(
        FindResourceBitmapInWindowPercent(hwnd, IDB_CAPTURE_TEMPLATE, out, area, false, false, 1));
    EXPECT_EQ(out.x, -7);
    ASSERT_TRUE(
        FindResourceBitmapInWindowPercent(hwnd, IDB_CAPTURE_TEMPLATE, out, area, false, false, 5));
    // The copy's centre is (40 + 6, 150 + 4) = (46, 154).
    EXPECT_EQ(out.x, 46);
    EXPECT_EQ(out.y, 154);
    out = POINT{-7, -7};
    ASSERT_TRUE(FindBitmapInWindowPercent(hwnd, s_templ, out, area, false, false, 5));
    EXPECT_EQ(out.x, 46);
    EXPECT_EQ(out.y, 154);
    // Even 100% does not help when the template resource does not exist.
    EXPECT_FALSE(FindResourceBitmapInWindowPercent(hwnd, IDB_CAPTURE_MISSING, out, area, false,
                                                   false, 100));
}

TEST_F(CaptureWindow, ColourCountsAreExact)
{
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    // Tolerance 0 counts exact matches, and the block holds 40 * 20 = 800 of them.
    EXPECT_EQ(CountColourInWindowRect(hwnd, kBlock, RECT{0, 0, 799, 599}, 0), 800);
    EXPECT_EQ(CountColourInWindowRect(hwnd, kBlock, RECT{10, 10, 10, 10}, 0), 1);
    // {0, 0, 29, 19} overlaps the block in columns 10..29 and rows 10..19, which is 20 * 10 = 200
    // pixels.
    EXPECT_EQ(CountColourInWindowRect(hwnd, kBlock, RECT{0, 0, 29, 19}, 0), 200);
    // Rows 0..9 lie above the block, so all 100 * 10 = 1000 pixels are background.
    EXPECT_EQ(CountColourInWindowRect(hwnd, kBackground, RECT{0, 0, 99, 9}, 0), 1000);
    // RGB(210, 50, 30) differs from kBlock (200, 40, 40) by 10 in each channel. A tolerance of 10
    // counts it as the block colour; 9 does not.
    EXPECT_EQ(CountColourInWindowRect(hwnd, RGB(210, 50, 30), RECT{0, 0, 799, 599}, 10), 800);
    EXPECT_EQ(CountColourInWindowRect(hwnd, RGB(210, 50, 30), RECT{0, 0, 799, 599}, 9), 0);
    // A negative tolerance matches nothing, not even exact pixels.
    EXPECT_EQ(CountColourInWindowRect(hwnd, kBlock, RECT{0, 0, 799, 599}, -1), 0);
}

TEST_F(CaptureWindow, FramesAreDrawnOnTheWindow)
{
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    POINT out{};
    // With both flags set, the search outlines its area in green and its hit in red, drawing on
    // the window itself.
    ASSERT_TRUE(
        FindResourceBitmapInWindow(hwnd, IDB_CAPTURE_TEMPLATE, out, RECT{100, 50, 300, 200}, true,
                                   true));
    // A miss still outlines the searched area.
    EXPECT_FALSE(FindResourceBitmapInWindow(hwnd, IDB_CAPTURE_TEMPLATE, out,
                                            RECT{600, 400, 700, 500}, true, true));
    // With both flags off no frame is drawn, which the check at (400, 400) below shows.
    EXPECT_FALSE(FindResourceBitmapInWindow(hwnd, IDB_CAPTURE_TEMPLATE, out,
                                            RECT{400, 400, 500, 500}, false, false));
    // Gives the frames time to reach the screen before a new screenshot reads them.
    PumpedWait(400);
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    const HBITMAP shot = g_gameWindowShot;
    // The searched areas in green, corners included.
    for (POINT p : {POINT{100, 50}, POINT{300, 50}, POINT{300, 200}, POINT{100, 200},
                    POINT{200, 50}, POINT{100, 120}, POINT{600, 400}, POINT{700, 500}}) {
        // Corners and edge midpoints of both searched areas must be green.
        EXPECT_EQ(PixelAt(shot, p.x, p.y), kGreen) << p.x << "," << p.y;
    }
    // Only the outline is drawn: one pixel inside the corner keeps the background.
    EXPECT_EQ(PixelAt(shot, 101, 51), kBackground);
    // The hit in red: the template's own outline, (150, 100) to (162, 108).
    for (POINT p : {POINT{150, 100}, POINT{162, 100}, POINT{162, 108}, POINT{150, 108},
                    POINT{156, 100}, POINT{150, 104}}) {
        EXPECT_EQ(PixelAt(shot, p.x, p.y), kRed) << p.x << "," << p.y;
    }
    // The template's centre pixel is unchanged, so the red frame is not filled.
    EXPECT_EQ(PixelAt(shot, 156, 104), TemplateColour(6, 4));
    // No frame without the flags.
    EXPECT_EQ(PixelAt(shot, 400, 400), kBackground);
    // Restores the shared picture, so later tests see no frames.
    window->Repaint(Paint);
}

TEST_F(CaptureWindow, AreaFrameIsDrawnWhenThereIsNothingToSearch)
{
    // No screenshot yet (the capture copies nothing) and a template resource
    // that does not exist: both searches fail, and both still outline the area.
    ASSERT_EQ(g_gameWindowShot, nullptr);
    POINT out{-7, -7};
    // With no screenshot, both the exact and the percent search fail, yet each still outlines its
    // area.
    EXPECT_FALSE(FindResourceBitmapInWindow(hwnd, IDB_CAPTURE_TEMPLATE, out,
                                            RECT{620, 420, 690, 480}, true, true));
    EXPECT_FALSE(FindResourceBitmapInWindowPercent(hwnd, IDB_CAPTURE_TEMPLATE, out,
                                                   RECT{500, 100, 560, 160}, true, true, 15));
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    // With a screenshot but a template resource that does not exist, the area is outlined as well.
    EXPECT_FALSE(FindResourceBitmapInWindow(hwnd, IDB_CAPTURE_MISSING, out, RECT{200, 300, 260, 380},
                                            true, true));
    EXPECT_FALSE(FindResourceBitmapInWindowPercent(hwnd, IDB_CAPTURE_MISSING, out,
                                                   RECT{300, 300, 360, 380}, true, true, 15));
    EXPECT_EQ(out.x, -7);
    PumpedWait(400);
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    const HBITMAP shot = g_gameWindowShot;
    for (POINT p : {POINT{620, 420}, POINT{690, 480}, POINT{650, 420}, POINT{500, 100},
                    POINT{560, 160}, POINT{200, 300}, POINT{260, 380}, POINT{300, 300},
                    POINT{360, 380}}) {
        // Corners and an edge point of each of the four areas must be green.
        EXPECT_EQ(PixelAt(shot, p.x, p.y), kGreen) << p.x << "," << p.y;
    }
    // The inside of the first area keeps the background.
    EXPECT_EQ(PixelAt(shot, 655, 450), kBackground);
    window->Repaint(Paint);
}

TEST_F(CaptureWindow, MovedWindowIsCutFromTheLastScreenshot)
{
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    // Moves the window to (300, 200) and paints it grey, while the old screenshot still holds the
    // old picture.
    MoveWindow(hwnd, 300, 200, 800, 600, TRUE);
    window->Repaint([](HDC dc) { vxtest::FillSolid(dc, RECT{0, 0, 800, 600}, RGB(5, 5, 5)); });

    // Window-relative counts come from the last screenshot, not the screen, so the block is still
    // found after the move.
    EXPECT_EQ(CountColourInWindowRect(hwnd, kBlock, RECT{10, 10, 49, 29}, 0), 800);
    // A new screenshot is taken at the window's new place and sees only grey.
    ASSERT_TRUE(CaptureWindowScreenshot(hwnd, g_gameWindowShot));
    EXPECT_EQ(CountColourInWindowRect(hwnd, kBlock, RECT{10, 10, 49, 29}, 0), 0);
    EXPECT_EQ(CountColourInWindowRect(hwnd, RGB(5, 5, 5), RECT{10, 10, 49, 29}, 0), 800);

    // Puts the shared window back at kOuter with its usual picture, as later tests expect.
    MoveWindow(hwnd, kOuter.left, kOuter.top, 800, 600, TRUE);
    window->Repaint(Paint);
}

TEST_F(CaptureWindow, ClosedWindowGivesFailuresNotCrashes)
{
    // A window of its own, painted like the shared one, closed after the screenshot.
    auto closing = std::make_unique<DesktopWindow>(kOuter, Paint);
    closing->ShowInFront();
    const HWND gone = closing->hwnd();
    // The screenshot is taken while the window is still open.
    ASSERT_TRUE(CaptureWindowScreenshot(gone, g_gameWindowShot));
    ASSERT_EQ(CountColourInWindowRect(gone, kBlock, RECT{0, 0, 799, 599}, 0), 800);
    // Destroys the window, and IsWindow confirms the handle is dead.
    closing.reset();
    ASSERT_FALSE(IsWindow(gone));

    POINT out{-7, -7};
    // Searches on a dead window fail and leave out untouched, even with the frame flags set.
    EXPECT_FALSE(FindResourceBitmapInWindow(gone, IDB_CAPTURE_TEMPLATE, out, RECT{100, 50, 300, 200},
                                            true, true));
    EXPECT_FALSE(FindResourceBitmapInWindowPercent(gone, IDB_CAPTURE_TEMPLATE, out,
                                                   RECT{100, 50, 300, 200}, true, true, 15));
    EXPECT_EQ(out.x, -7);
    // Counts are 0 even for black, the colour of a crop that has nothing to copy.
    EXPECT_EQ(CountColourInWindowRect(gone, kBlock, RECT{0, 0, 799, 599}, 0), 0);
    EXPECT_EQ(CountColourInWindowRect(gone, kBlack, RECT{0, 0, 799, 599}, 0), 0);

    Bmp capture;
    // CaptureRect still hands back a black picture of the requested 40 x 20 size but reports
    // failure.
    EXPECT_FALSE(CaptureRect(gone, RECT{10, 10, 49, 29}, capture.slot(), false));
    ExpectSize(capture.get(), 40, 20);
    EXPECT_TRUE(Uniform(capture.get(), kBlack));

    // The next screenshot finds no window: no bitmap is left behind.
    EXPECT_FALSE(CaptureWindowScreenshot(gone, g_gameWindowShot));
    // A failed screenshot leaves g_gameWindowShot null rather than keeping the previous picture.
    EXPECT_EQ(g_gameWindowShot, nullptr);
    EXPECT_FALSE(CaptureWindowScreenshot(nullptr, g_gameWindowShot));
    EXPECT_EQ(g_gameWindowShot, nullptr);

    // A live window without a screenshot: black crops, failures.
    DesktopWindow other(RECT{0, 0, 60, 60}, [](HDC) {});
    Bmp black;
    // A live window is no help without a screenshot: the crop is black and the call fails.
    EXPECT_FALSE(CaptureRect(other.hwnd(), RECT{0, 0, 9, 9}, black.slot(), false));
    EXPECT_TRUE(Uniform(black.get(), kBlack));
    // The black fill of a failed crop is not counted; without a screenshot the count is 0.
    EXPECT_EQ(CountColourInWindowRect(other.hwnd(), kBlack, RECT{0, 0, 9, 9}, 0), 0);
    EXPECT_FALSE(FindResourceBitmapInWindow(other.hwnd(), IDB_CAPTURE_TEMPLATE, out,
                                            RECT{0, 0, 59, 59}, false, false));
}

// ---- copies from the screen, in one piece and in bands ----------------------

namespace {

// A busy picture: cells of 7 x 5 pixels, each of its own colour.
COLORREF BusyColour(int x, int y)
{
    // The cell index, row * 1000 + column, is the same for every pixel of a 7 x 5 cell, so any
    // pixel gives its cell's colour. Neighbouring cells differ in red, by 37 across and by 37000 &
    // 255 = 136 down.
    const int cell = (y / 5) * 1000 + x / 7;
    return RGB((cell * 37) & 255, (cell * 11 + 90) & 255, (cell >> 3) & 255);
}

void PaintBusy(HDC dc, int width, int height)
{
    // Cells cut off at the right and bottom edges still get BusyColour of their corner, which
    // equals BusyColour of each of their pixels.
    for (int y = 0; y < height; y += 5) {
        for (int x = 0; x < width; x += 7) {
            vxtest::FillSolid(dc, RECT{x, y, x + 7, y + 5}, BusyColour(x, y));
        }
    }
}

// The pixels of a bitmap as colour references, row by row from the top.
std::vector<COLORREF> PixelsOf(HBITMAP bitmap)
{
    int w = 0;
    int h = 0;
    GetBitmapSize(bitmap, w, h);
    std::vector<uint32_t> bits(static_cast<size_t>(w) * static_cast<size_t>(h));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    // A negative height asks GetDIBits for top-down rows, so the pixels come out in reading order.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits per pixel each pixel is one uint32_t with blue in the low byte, and rows need no
    // padding.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const vx::MemoryDc dc(nullptr);
    std::vector<COLORREF> pixels;
    // An empty bitmap, or a GetDIBits call that does not return every row, gives an empty vector,
    // which callers catch by comparing sizes.
    if (w <= 0 || h <= 0 ||
        GetDIBits(dc, bitmap, 0, static_cast<UINT>(h), bits.data(), &info, DIB_RGB_COLORS) != h) {
        return pixels;
    }
    pixels.reserve(bits.size());
    for (uint32_t p : bits) {
        // Rebuilds a COLORREF from the DIB's blue-green-red byte order.
        pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    }
    return pixels;
}

// The rectangle of the screen copied in one piece, as a bitmap the size of the
// rectangle (black where the screen has no pixels).
Bmp OnePieceCopy(RECT rect)
{
    const int width = InclusiveWidth(rect);
    const int height = InclusiveHeight(rect);
    const vx::WindowDc screen(nullptr);
    const vx::MemoryDc memory(screen);
    Bmp bitmap(CreateCompatibleBitmap(screen, width, height));
    const vx::SelectGuard selected(memory, bitmap.get());
    // Blackened first, so pixels that the clipped copy does not write stay black.
    PatBlt(memory, 0, 0, width, height, BLACKNESS);
    // Inclusive bounds of the primary screen, which is what SM_CXSCREEN and SM_CYSCREEN measure.
    const RECT bounds{0, 0, GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1};
    // A band budget of 0 copies in one piece, the reference the banded copies are compared with.
    CopyFromScreen(memory, screen, ClipCopyArea(rect, bounds), 0);
    return bitmap;
}

// Where the busy picture covers the screen: how many pixels of the rectangle
// show something other than the picture painted there.
int PixelsUnlikeThePicture(RECT rect, const std::vector<COLORREF>& pixels)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int unlike = 0;
    size_t i = 0;
    // pixels must hold the rectangle row by row, InclusiveWidth * InclusiveHeight entries; i walks
    // them in step with x and y.
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x, ++i) {
            // Points off the primary screen must read black, as the one-piece copy and the
            // captures leave them.
            const bool onScreen = x >= 0 && y >= 0 && x < screenWidth && y < screenHeight;
            unlike += pixels[i] != (onScreen ? BusyColour(x, y) : kBlack);
        }
    }
    return unlike;
}

} // namespace

TEST(ScreenCopy, GivesThePixelsOfABusyPictureInOnePieceAndInBands)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Covers the whole primary screen with the busy picture.
    DesktopWindow cover(RECT{0, 0, screenWidth, screenHeight},
                        [&](HDC dc) { PaintBusy(dc, screenWidth, screenHeight); });
    cover.ShowInFront();
    // Wait until the whole picture is on the screen (a busy machine may be slow).
    const RECT whole{0, 0, screenWidth - 1, screenHeight - 1};
    const DWORD start = GetTickCount();
    // Polls every 50 ms for up to 20 s, comparing a one-piece copy of the whole screen with the
    // picture. If time runs out, the cases below report the difference.
    while (PixelsUnlikeThePicture(whole, PixelsOf(OnePieceCopy(whole).get())) != 0 &&
           GetTickCount() - start < 20000) {
        PumpedWait(50);
    }

    struct Case {
        const char* what;
        RECT rect;
    };
    // Each rectangle is inclusive. The two edge cases reach past the screen on two sides, where
    // the capture must give black.
    const Case cases[] = {
        {"game window size", {0, 0, 847, 599}},
        {"outer window size, away from the corner", {17, 31, 17 + 896, 31 + 688}},
        {"the whole screen", whole},
        {"height no multiple of the band", {100, 3, 399, 403}},
        {"one pixel", {640, 512, 640, 512}},
        {"one long row", {5, 700, 1004, 700}},
        {"a narrow column", {1000, 0, 1002, 1019}},
        {"over the bottom and right edges", {screenWidth - 300, screenHeight - 250,
                                             screenWidth + 99, screenHeight + 49}},
        {"over the top and left edges", {-40, -30, 459, 369}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bmp captured;
        // The call's result is judged by its picture: the size assertion below needs a bitmap of
        // the full inclusive size, because PixelsOf returns nothing without one.
        CaptureScreenRect(GetDesktopWindow(), c.rect, captured.slot(), false);
        const std::vector<COLORREF> pixels = PixelsOf(captured.get());
        ASSERT_EQ(pixels.size(), static_cast<size_t>(InclusiveWidth(c.rect)) * InclusiveHeight(c.rect));
        EXPECT_EQ(PixelsUnlikeThePicture(c.rect, pixels), 0) << "the picture itself";
    }

    // Bands of any size, down to one row, copy the same pixels of a still picture.
    const RECT rect{0, 0, 847, 599};
    // The reference: the same 848 x 600 rectangle copied in one piece.
    const std::vector<COLORREF> onePiece = PixelsOf(OnePieceCopy(rect).get());
    // A budget of 848 pixels is one row per band and 848 * 7 is seven rows. 848 * 141 + 1 is still
    // 141 rows, with a last band of 600 - 4 * 141 = 36. 200000 / 848 gives 235 rows, so 600 rows
    // take 3 bands.
    for (int bandPixels : {848, 848 * 7, 848 * 141 + 1, 200000}) {
        SCOPED_TRACE(bandPixels);
        const vx::WindowDc screen(nullptr);
        const vx::MemoryDc memory(screen);
        Bmp copy(CreateCompatibleBitmap(screen, 848, 600));
        {
            // The guard ends before PixelsOf runs, because GetDIBits needs the bitmap not to be
            // selected into a DC.
            const vx::SelectGuard selected(memory, copy.get());
            // The fields are sourceX, sourceY, destX, destY, width and height, in the order the
            // band test shows: a full 848 x 600 copy from the screen's origin.
            ASSERT_TRUE(CopyFromScreen(memory, screen, CopyArea{0, 0, 0, 0, 848, 600}, bandPixels));
        }
        EXPECT_TRUE(PixelsOf(copy.get()) == onePiece);
    }
}

// ---- a copy from the screen shows one moment ----------------------------------

namespace {

constexpr COLORREF kFirstLook = RGB(220, 30, 30);
constexpr COLORREF kSecondLook = RGB(30, 30, 220);

// A window the size of the game window that changes its whole picture between
// two colours all the time, from a thread of its own, as a game does when one
// screen gives way to the next.
class ChangingWindow {
public:
    // Blocks until the thread has painted once or failed to create its window, so hwnd() is either
    // the handle or null when the constructor returns.
    explicit ChangingWindow(RECT outer)
    {
        // The window is made on the thread that paints it, so that thread owns it and pumps its
        // messages, and the window is destroyed there when the lambda returns.
        m_thread = std::thread([this, outer] {
            DesktopWindow window(outer);
            window.ShowInFront();
            // The handle is stored before m_ready is set. The atomic store and the main thread's
            // load of m_ready order the two, so the main thread sees the handle.
            m_window = window.hwnd();
            if (m_window == nullptr) {
                m_ready = true;
                return;
            }
            RECT client{};
            GetClientRect(window.hwnd(), &client);
            const vx::WindowDc screen(nullptr);
            // Alternates between the two looks until m_stop is set. Each pass paints the whole
            // client area straight through a window DC, without waiting for WM_PAINT.
            for (int look = 0; !m_stop; look = 1 - look) {
                {
                    const vx::WindowDc dc(window.hwnd());
                    vxtest::FillSolid(dc, client, look == 0 ? kFirstLook : kSecondLook);
                }
                // With nothing in its queue the thread hands its picture to the screen.
                MSG message;
                while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                    DispatchMessageA(&message);
                }
                // A read of the screen: the display server has shown the whole
                // picture before the next one is drawn over its pixels (Wine
                // hands a picture over in memory it shares with the server).
                GetPixel(screen, outer.left, outer.top);
                // Set after the first look has been handed over, which is what releases the
                // constructor.
                m_ready = true;
            }
        });
        while (!m_ready) {
            Sleep(5);
        }
    }
    // Stops the loop and joins, and the window is destroyed on its own thread as the lambda ends.
    ~ChangingWindow()
    {
        m_stop = true;
        m_thread.join();
    }
    HWND hwnd() const { return m_window; }

private:
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_stop{false};
    HWND m_window = nullptr;
    std::thread m_thread;
};

} // namespace

// The game window's screenshot is one picture of one moment: taken while the
// window changes, it shows the window's one look or its other, never the top
// of one above the bottom of the other.
TEST(ScreenCopy, AWindowChangingWhileItIsCopiedShowsOneOfItsLooks)
{
    // A window of 897 x 688 pixels, placed away from the screen's corner.
    const ChangingWindow changing(RECT{17, 31, 17 + 897, 31 + 688});
    ASSERT_NE(changing.hwnd(), nullptr);
    int copies = 0;
    int mixed = 0;
    bool seen[2] = {false, false};
    const DWORD start = GetTickCount();
    // Takes at least 60 screenshots and goes on until both looks have been seen, giving up after
    // 60 s.
    while ((copies < 60 || !seen[0] || !seen[1]) && GetTickCount() - start < 60000) {
        Bmp shot;
        // Here the screenshot goes into a local Bmp instead of g_gameWindowShot, and the Bmp
        // deletes it on every pass.
        ASSERT_TRUE(CaptureWindowScreenshot(changing.hwnd(), shot.slot()));
        // The screenshot holds the outer rectangle inclusively: one row and
        // column more than the window.
        const std::vector<COLORREF> pixels = PixelsOf(shot.get());
        ASSERT_EQ(pixels.size(), 898u * 689u);
        // One pixel of every tenth row of the window, down its middle.
        const COLORREF top = pixels[448];
        // The top pixel sits at row 0, column 448, the middle of a 898-wide row. A top pixel of
        // neither look also counts as mixed.
        bool one = top == kFirstLook || top == kSecondLook;
        // Checks rows 0, 10, ..., 680 at column 448. Row r starts at index r * 898, since every
        // screenshot row holds 898 pixels.
        for (size_t row = 0; one && row < 688; row += 10) {
            one = pixels[row * 898 + 448] == top;
        }
        ++copies;
        if (!one) {
            ++mixed;
            // A mixed copy does not mark either look as seen.
            continue;
        }
        seen[top == kFirstLook ? 0 : 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "the window did not change while it was copied";
    EXPECT_EQ(mixed, 0) << "of " << copies << " copies, " << mixed << " held parts of both looks";
}
