// Reading numbers out of a real window: painted with the renderer, captured from
// the screen with the game-window screenshot, read through the text reader.
#include <gtest/gtest.h>

#include "screen/Capture.h"
#include "tests/support/DesktopWindow.h"
#include "textrecog/GlyphRender.h"
#include "textrecog/TextRecog.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// One number shown in the test window: `font` and `shape` go to RenderText, `font` again to
// SetParams when reading, and `digits` is both the text painted and the text the reader must give
// back.
struct Shown {
    int font;
    std::string digits;
    int shape;
    COLORREF ink;
    COLORREF background;
    int tolerance;
    RECT box; // window coordinates, inclusive
};

// The boxes do not overlap, and all lie inside the 300 by 120 area that PaintNumbers clears. For
// example, {10, 10, 33, 26} is 24 pixels wide and 17 high.
const std::vector<Shown> kShown = {
    {2002, "7", 0, 0x040404, 0xFFFFFF, 20, {10, 10, 33, 26}},
    {2002, "42", 0, 0x040404, 0xFFFFFF, 20, {40, 10, 63, 26}},
    {2005, "75", 1, 0x000000, 0xFFFFFF, 15, {70, 10, 93, 26}},
    {2004, "13", 0, 0x4E4F4F, 0xFFFFFF, 10, {100, 10, 123, 26}},
    {2006, "68", 0, 0x444444, 0xFFFFFF, 1, {130, 10, 153, 26}},
    {2001, "1250", 2, 0x061631, 0xFFFFFF, 0, {10, 40, 89, 54}},
    {2003, "98760", 0, 0xEEFBFD, 0x000000, 20, {10, 70, 129, 92}},
    {2003, "3054", 4, 0xFFFFFF, 0x000000, 25, {140, 70, 207, 95}},
};

void FillBox(HDC dc, RECT inclusive, COLORREF colour)
{
    // Adds one to right and bottom before calling FillSolid, so {10, 10, 33, 26} is passed as {10,
    // 10, 34, 27}.
    vxtest::FillSolid(dc, RECT{inclusive.left, inclusive.top, inclusive.right + 1, inclusive.bottom + 1}, colour);
}

void PaintNumbers(HDC dc)
{
    // Clears the whole area to white first, so the gaps between boxes are white whatever each
    // box's background is.
    FillBox(dc, RECT{0, 0, 299, 119}, 0xFFFFFF);
    for (const Shown& s : kShown) {
        FillBox(dc, s.box, s.background);
        const GlyphMask mask = RenderText(s.font, s.digits, s.shape);
        const int w = s.box.right - s.box.left + 1;
        const int h = s.box.bottom - s.box.top + 1;
        // Centres the mask in its box, with the vertical offset taken from h - 1. With a 24 by 17
        // box and a 13 by 10 mask, x is left + (24 - 13) / 2 = left + 5, and y is top + (16 - 10)
        // / 2 = top + 3.
        PaintGlyphMask(dc, s.box.left + (w - mask.width) / 2, s.box.top + (h - 1 - mask.height) / 2, mask, s.ink);
    }
}

} // namespace

TEST(WindowRead, NumbersPaintedInAWindowReadBackFromItsScreenshot)
{
    vxtest::DesktopWindow shown(RECT{60, 80, 360, 200}, &PaintNumbers);
    const HWND window = shown.hwnd();
    ASSERT_NE(window, nullptr);
    shown.ShowInFront(500);

    // The capture goes into the global g_gameWindowShot, which the reads below use for this
    // window. It is freed at the end of the test so that later tests do not see it.
    ASSERT_TRUE(CaptureWindowScreenshot(window, g_gameWindowShot));
    TextRecog reader;
    for (const Shown& s : kShown) {
        reader.SetParams(window, 0, 0, s.font);
        const std::string text = reader.ReadText(s.box, s.ink, s.background, false, s.tolerance, 1, true);
        EXPECT_EQ(text, s.digits) << "font " << s.font;
        // ParseNumber must give the same value as std::stoi of the expected digits, for example
        // 1250 for "1250".
        EXPECT_EQ(ParseNumber(text), std::stoi(s.digits));
    }
    // The desktop is read from the screen itself, in screen coordinates.
    RECT outer{};
    // GetWindowRect gives the outer rectangle in screen coordinates. Since the boxes are in window
    // coordinates, adding its left and top places each box on the screen.
    GetWindowRect(window, &outer);
    for (const Shown& s : kShown) {
        reader.SetParams(GetDesktopWindow(), 0, 0, s.font);
        const RECT onScreen{s.box.left + outer.left, s.box.top + outer.top, s.box.right + outer.left,
                            s.box.bottom + outer.top};
        EXPECT_EQ(reader.ReadText(onScreen, s.ink, s.background, false, s.tolerance, 1, true), s.digits)
            << "desktop, font " << s.font;
    }
    // Once the window has gone, its old screenshot is not read any more.
    shown.Destroy();
    // The handle is stale after Destroy. The read must then give an empty string, not text from
    // the screenshot that still exists.
    reader.SetParams(window, 0, 0, 2002);
    EXPECT_EQ(reader.ReadText(kShown[0].box, kShown[0].ink, kShown[0].background, false, 20, 1, true), "");
    DeleteObject(g_gameWindowShot);
    g_gameWindowShot = nullptr;
}
