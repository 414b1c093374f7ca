/*
 * Draws pictures onto blue canvases and reads them back pixel by pixel, expecting exact white
 * source pixels to leave the destination as it was and every other colour to be copied, drawn 1:1
 * or stretched. Further tests check the monochrome mask, clipping at the canvas edge, empty and
 * null inputs, the caller's context settings, and how holders take over, move, replace and release
 * handles without leaking GDI objects. UnchangedOutside backs most tests by showing that nothing
 * outside the target rectangle was touched.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <type_traits>

#include "Canvas.h"
#include "framework/GdiCounters.h"
#include "skin/TransBmp.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// Colours without pure white, different from pixel to pixel.
COLORREF Pattern(int x, int y) {
    // Each channel is taken modulo 255, so it is at most 254 and no pixel can be pure white;
    // Pattern(0, 0), for instance, is RGB(0, 0, 90).
    return RGB((x * 37 + y * 11) % 255, (x * 5 + y * 71) % 255, (x * 13 + y * 3 + 90) % 255);
}

CTransBmp MakeTransBmp(int width, int height, const std::function<COLORREF(int, int)>& colour) {
    return CTransBmp(MakePicture(width, height, colour));
}

// Every canvas pixel outside the rectangle (x, y, w, h) still holds `fill`.
::testing::AssertionResult UnchangedOutside(const Canvas& canvas, int x, int y, int w, int h,
                                            COLORREF fill) {
    // Scans the whole canvas and stops at the first changed pixel, naming it; with a zero-sized
    // rectangle every pixel counts as outside.
    for (int py = 0; py < canvas.Height(); ++py)
        for (int px = 0; px < canvas.Width(); ++px) {
            const bool inside = px >= x && px < x + w && py >= y && py < y + h;
            if (!inside && canvas.Pixel(px, py) != fill)
                return ::testing::AssertionFailure() << "pixel (" << px << ", " << py
                                                     << ") outside the target changed";
        }
    return ::testing::AssertionSuccess();
}

// Global holders like the scan's region snapshots: constant-initialised.
constinit CTransBmp g_holders[100];

} // namespace

// These traits let holders sit in constant-initialised global arrays and be moved but not copied;
// the size check pins the holder to nothing beyond its handle.
static_assert(std::is_nothrow_default_constructible_v<CTransBmp>);
static_assert(!std::is_copy_constructible_v<CTransBmp>);
static_assert(std::is_nothrow_move_constructible_v<CTransBmp>);
static_assert(sizeof(CTransBmp) == sizeof(HBITMAP), "adds no data to the bitmap");

// Since Pattern holds no white, a transparent draw must match a plain SRCCOPY blit pixel for
// pixel; the corner checks place the 40 x 30 picture at (5, 7) through (44, 36).
TEST(TransBmpTest, BitmapWithoutWhiteDrawsLikeAPlainCopy) {
    const CTransBmp bitmap = MakeTransBmp(40, 30, Pattern);
    Canvas drawn(80, 60, kBlue);
    Canvas copied(80, 60, kBlue);
    bitmap.DrawTransparent(drawn.Dc(), 5, 7);

    vx::MemoryDc source(nullptr);
    vx::SelectGuard selected(source, bitmap);
    BitBlt(copied.Dc(), 5, 7, 40, 30, source, 0, 0, SRCCOPY);

    EXPECT_TRUE(drawn.SameAs(copied));
    EXPECT_EQ(drawn.Pixel(5, 7), Pattern(0, 0));
    EXPECT_EQ(drawn.Pixel(44, 36), Pattern(39, 29));
    EXPECT_TRUE(UnchangedOutside(drawn, 5, 7, 40, 30, kBlue));
}

TEST(TransBmpTest, AllWhiteBitmapLeavesTheDestinationAlone) {
    // Two canvases get the same pattern so the drawn one can be compared with an untouched twin;
    // both the 1:1 and the stretched draw must leave it unchanged.
    const CTransBmp bitmap = MakeTransBmp(40, 30, [](int, int) { return kWhite; });
    Canvas canvas(60, 50, kBlue);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) canvas.SetPixelTo(x, y, Pattern(x, y));
    Canvas original(60, 50, kBlue);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) original.SetPixelTo(x, y, Pattern(x, y));

    bitmap.DrawTransparent(canvas.Dc(), 10, 10);
    bitmap.DrawTransparentStretched(canvas.Dc(), 0, 0, 60, 50);
    EXPECT_TRUE(canvas.SameAs(original));
}

TEST(TransBmpTest, OnlyExactWhiteIsTransparent) {
    // Colours one step from white in a single channel must be drawn as themselves; only exact
    // white shows the blue beneath. The canvas keeps a one-pixel blue border around the row.
    const COLORREF colours[] = {
        kWhite,           RGB(255, 255, 254), RGB(254, 255, 255), RGB(255, 254, 255),
        RGB(0, 0, 0),     RGB(128, 128, 128), RGB(255, 0, 0),
    };
    const int count = static_cast<int>(std::size(colours));
    const CTransBmp bitmap = MakeTransBmp(count, 1, [&](int x, int) { return colours[x]; });
    Canvas canvas(count + 2, 3, kBlue);
    bitmap.DrawTransparent(canvas.Dc(), 1, 1);
    for (int i = 0; i < count; ++i) {
        const COLORREF expected = colours[i] == kWhite ? kBlue : colours[i];
        EXPECT_EQ(canvas.Pixel(1 + i, 1), expected) << "source colour #" << i;
    }
    EXPECT_TRUE(UnchangedOutside(canvas, 1, 1, count, 1, kBlue));
}

TEST(TransBmpTest, MaskIsSetExactlyWhereTheBitmapIsWhite) {
    // Near-white RGB(255, 255, 254) sits beside white so the mask has to tell them apart: one bit
    // per pixel, the source's size, white exactly where the source is white.
    const CTransBmp bitmap = MakeTransBmp(9, 4, [](int x, int y) {
        return (x + y) % 3 == 0 ? kWhite : RGB(255, 255, 254);
    });
    Canvas canvas(1, 1, kBlue);
    vx::Bitmap mask = bitmap.CreateMask(canvas.Dc());
    ASSERT_TRUE(mask);
    BITMAP info{};
    GetObjectA(mask, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(info.bmWidth, 9);
    EXPECT_EQ(info.bmHeight, 4);

    vx::MemoryDc dc(nullptr);
    vx::SelectGuard selected(dc, mask);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(GetPixel(dc, x, y), (x + y) % 3 == 0 ? kWhite : RGB(0, 0, 0))
                << x << ", " << y;
}

TEST(TransBmpTest, PartlyOutsideTheDestinationDrawsTheVisiblePart) {
    const CTransBmp bitmap = MakeTransBmp(20, 20, Pattern);
    Canvas canvas(30, 30, kBlue);
    // Drawn at (-5, 20), the 20 x 20 picture loses its left five columns and bottom ten rows:
    // canvas column 0 shows source column 5, and the visible part covers (0, 20) through (14, 29).
    bitmap.DrawTransparent(canvas.Dc(), -5, 20);
    EXPECT_EQ(canvas.Pixel(0, 20), Pattern(5, 0));
    EXPECT_EQ(canvas.Pixel(14, 29), Pattern(19, 9));
    EXPECT_TRUE(UnchangedOutside(canvas, 0, 20, 15, 10, kBlue));
}

TEST(TransBmpTest, StretchingChangesExactlyTheTargetRectangle) {
    // 486 x 178, opaque but for a white left third.
    const CTransBmp bitmap = MakeTransBmp(486, 178, [](int x, int y) {
        return x < 162 ? kWhite : RGB(200, (y * 255) / 178, 40);
    });
    Canvas canvas(300, 250, kBlue);
    // Worked case: 162 of 486 source columns are white, and 210 x 162 / 486 = 70 target columns,
    // so columns 20 to 89 should stay blue; five columns either side of x = 90 go unchecked.
    bitmap.DrawTransparentStretched(canvas.Dc(), 20, 30, 210, 160);

    EXPECT_TRUE(UnchangedOutside(canvas, 20, 30, 210, 160, kBlue));
    // The left third (70 columns) stays transparent away from its edge; the rest
    // is drawn all the way to the rectangle's right and bottom edges.
    for (int y = 30; y < 190; ++y) {
        for (int x = 20; x < 85; ++x)
            ASSERT_EQ(canvas.Pixel(x, y), kBlue) << x << ", " << y;
        for (int x = 95; x < 230; ++x)
            ASSERT_NE(canvas.Pixel(x, y), kBlue) << x << ", " << y;
    }
    // Every opaque source pixel has red 200, so the bottom-right target pixel shows the stretch
    // reaches the last row and column.
    EXPECT_EQ(GetRValue(canvas.Pixel(229, 189)), 200);
}

TEST(TransBmpTest, FullyOpaqueStretchFillsTheWholeRectangle) {
    const CTransBmp bitmap = MakeTransBmp(486, 178, [](int, int) { return RGB(10, 220, 30); });
    Canvas canvas(300, 250, kBlue);
    bitmap.DrawTransparentStretched(canvas.Dc(), 20, 30, 210, 160);
    int filled = 0;
    // Counts instead of stopping at the first miss, so a failure shows how many of the 210 x 160 =
    // 33600 pixels were filled.
    for (int y = 30; y < 190; ++y)
        for (int x = 20; x < 230; ++x) filled += canvas.Pixel(x, y) == RGB(10, 220, 30);
    EXPECT_EQ(filled, 210 * 160);
    EXPECT_TRUE(UnchangedOutside(canvas, 20, 30, 210, 160, kBlue));
}

TEST(TransBmpTest, CallersContextKeepsItsColoursAndStretchMode) {
    // The colours and the stretch mode belong to the temporary contexts; the
    // caller goes on drawing text and stretching with its own settings.
    const CTransBmp bitmap = MakeTransBmp(8, 6, [](int x, int y) {
        return x < 4 ? kWhite : Pattern(x, y);
    });
    Canvas canvas(40, 30, kBlue);
    SetTextColor(canvas.Dc(), RGB(200, 10, 10));
    SetBkColor(canvas.Dc(), RGB(10, 200, 10));
    SetStretchBltMode(canvas.Dc(), COLORONCOLOR);

    bitmap.DrawTransparent(canvas.Dc(), 1, 1);
    // The picture is white in its left half; stretched from 8 x 6 to 16 x 12 at (20, 10) it
    // doubles exactly, so (21, 11) maps to white source (0, 0) and (35, 21) to opaque (7, 5).
    bitmap.DrawTransparentStretched(canvas.Dc(), 20, 10, 16, 12);

    EXPECT_EQ(GetTextColor(canvas.Dc()), RGB(200, 10, 10));
    EXPECT_EQ(GetBkColor(canvas.Dc()), RGB(10, 200, 10));
    EXPECT_EQ(GetStretchBltMode(canvas.Dc()), COLORONCOLOR);
    EXPECT_EQ(canvas.Pixel(1, 1), kBlue);
    EXPECT_EQ(canvas.Pixel(5, 1), Pattern(4, 0));
    EXPECT_EQ(canvas.Pixel(21, 11), kBlue);
    EXPECT_EQ(canvas.Pixel(35, 21), Pattern(7, 5));
}

TEST(TransBmpTest, NothingToDrawChangesNothing) {
    // Covers an empty holder, zero and negative sizes and null contexts; each call must return
    // without drawing, and the zero rectangle at the end demands that the whole canvas is still
    // blue.
    Canvas canvas(20, 20, kBlue);
    const CTransBmp empty;
    EXPECT_EQ(empty.GetSize().cx, 0);
    EXPECT_EQ(empty.GetSize().cy, 0);
    EXPECT_TRUE(empty.CreateMask(canvas.Dc()).IsNull());
    empty.DrawTransparent(canvas.Dc(), 0, 0);
    empty.DrawTransparentStretched(canvas.Dc(), 0, 0, 20, 20);

    const CTransBmp bitmap = MakeTransBmp(8, 8, Pattern);
    bitmap.DrawTransparentStretched(canvas.Dc(), 0, 0, 0, 10);
    bitmap.DrawTransparentStretched(canvas.Dc(), 0, 0, 10, -3);
    bitmap.DrawTransparent(nullptr, 0, 0);
    bitmap.DrawTransparentStretched(nullptr, 0, 0, 5, 5);
    bitmap.DrawTransparentDC(nullptr, 0, 0);
    bitmap.DrawTransparentStretchedDC(nullptr, 0, 0, 5, 5);
    EXPECT_TRUE(UnchangedOutside(canvas, 0, 0, 0, 0, kBlue));
}

TEST(TransBmpTest, ObjectVariantsDrawOnTheObjectsHandle) {
    const CTransBmp bitmap = MakeTransBmp(8, 8, Pattern);
    Canvas canvas(40, 40, kBlue);
    // These variants take a pointer to the canvas's context object; the stretched draw doubles 8 x
    // 8 to 16 x 16 at (20, 20), so (35, 35) shows source (7, 7).
    bitmap.DrawTransparentDC(&canvas.Ref(), 2, 3);
    EXPECT_EQ(canvas.Pixel(2, 3), Pattern(0, 0));
    bitmap.DrawTransparentStretchedDC(&canvas.Ref(), 20, 20, 16, 16);
    EXPECT_EQ(canvas.Pixel(35, 35), Pattern(7, 7));
}

TEST(TransBmpTest, TakesOverCapturedHandles) {
    // The holder takes the detached handle: the live bitmap count rises by one, a move leaves the
    // source reporting size 0, and leaving the scope deletes the handle, after which GetObjectType
    // finds no object.
    const long before = vx::LiveGdiCount(vx::GdiKind::Bitmap);
    uint32_t* bits = nullptr;
    HBITMAP captured = MakeDib(12, 7, &bits).Detach();
    {
        CTransBmp bitmap(captured);
        EXPECT_EQ(bitmap.GetSize().cx, 12);
        EXPECT_EQ(bitmap.GetSize().cy, 7);
        EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::Bitmap), before + 1);
        CTransBmp moved(std::move(bitmap));
        EXPECT_EQ(bitmap.GetSize().cx, 0);
        EXPECT_EQ(moved.Get(), captured);
    }
    EXPECT_EQ(GetObjectType(captured), 0u) << "deleted with its holder";
    EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::Bitmap), before);
}

TEST(TransBmpTest, GlobalHoldersCanBeFilledRefilledAndEmptied) {
    const long before = vx::LiveGdiCount(vx::GdiKind::Bitmap);
    for (auto& holder : g_holders) EXPECT_EQ(holder.GetSize().cx, 0);
    for (int i = 0; i < 100; ++i) g_holders[i].Attach(MakePicture(i + 1, 2, Pattern).Detach());
    // This second round of Attach must release the first round's bitmaps, so 200 attached pictures
    // leave only 100 alive; holder 41 then holds a 3 x 42 picture.
    for (int i = 0; i < 100; ++i) g_holders[i].Attach(MakePicture(3, i + 1, Pattern).Detach());
    EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::Bitmap), before + 100);
    EXPECT_EQ(g_holders[41].GetSize().cy, 42);

    {
        Canvas canvas(10, 10, kBlue);
        // Holder 9 now holds a 3 x 10 picture, whose bottom-right pixel (2, 9) lands on the canvas
        // unchanged.
        g_holders[9].DrawTransparent(canvas.Dc(), 0, 0);
        EXPECT_EQ(canvas.Pixel(2, 9), Pattern(2, 9));
    }

    for (auto& holder : g_holders) holder.Reset();
    EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::Bitmap), before);
}

TEST(TransBmpTest, TwentyThousandDrawsLeakNoGdiObjects) {
    // Alternating white and pattern pixels, so every draw has transparent parts.
    const CTransBmp bitmap = MakeTransBmp(16, 12, [](int x, int y) {
        return (x + y) % 2 ? kWhite : Pattern(x, y);
    });
    Canvas canvas(64, 48, kBlue);
    const long total = vx::LiveGdiTotal();
    const long bitmaps = vx::LiveGdiCount(vx::GdiKind::Bitmap);
    const long contexts = vx::LiveGdiCount(vx::GdiKind::MemoryDc);
    // Alternates 1:1 and stretched draws at moving offsets; bitmaps and memory contexts are
    // counted separately as well as in total.
    for (int i = 0; i < 20000; ++i) {
        if (i % 2)
            bitmap.DrawTransparent(canvas.Dc(), i % 40, i % 30);
        else
            bitmap.DrawTransparentStretched(canvas.Dc(), i % 30, i % 20, 32, 24);
    }
    EXPECT_EQ(vx::LiveGdiTotal(), total);
    EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::Bitmap), bitmaps);
    EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::MemoryDc), contexts);

    // Still drawing correctly: leaked real handles would exhaust the process's
    // GDI handle table long before 100,000 temporary objects.
    canvas.Fill(kBlue);
    bitmap.DrawTransparent(canvas.Dc(), 10, 10);
    // Source (0, 0) has an even coordinate sum and is drawn; white (1, 0) leaves (11, 10) blue;
    // (15, 11), sum 26, is drawn at (25, 21).
    EXPECT_EQ(canvas.Pixel(10, 10), Pattern(0, 0));
    EXPECT_EQ(canvas.Pixel(11, 10), kBlue);
    EXPECT_EQ(canvas.Pixel(25, 21), Pattern(15, 11));
}
