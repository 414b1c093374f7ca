// Text reader figures: recognition of one glyph in each font (run lists only,
// and from a glyph bitmap), and the read of a two-digit card square (a 24 x 17
// box cropped from the game window's screenshot). Medians over many runs.
#include "bench/support/BenchStart.h"
#include "bench/support/BenchTiming.h"
#include "screen/Capture.h"
#include "tests/textrecog/TextRecogTestKit.h"
#include "textrecog/BitmapMask.h"
#include "textrecog/GlyphRecognition.h"
#include "textrecog/GlyphRender.h"
#include "textrecog/TextRecog.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

using trtest::FakeGameWindow;
using trtest::FontTemplates;
using vxbench::TimePerCall;

int main(int argc, char** argv)
{
    // With --start-only the benchmark exits here with StartOnly's code and measures nothing.
    if (const auto code = vxbench::StartOnly(argc, argv, "textrecog_bench")) {
        return *code;
    }
    std::printf("Glyph recognition, median per glyph (every template of the font offered in turn)\n");
    std::printf("%-6s %10s %12s %14s\n", "font", "templates", "runs (us)", "bitmap (us)");
    volatile int sink = 0;
    // For each font, every template becomes both run lists and a mask bitmap of dark ink on white,
    // so both recognisers are given the same glyphs.
    for (int font = 2001; font <= 2006; ++font) {
        const std::vector<GlyphTemplate> templates = FontTemplates(font);
        std::vector<GlyphRuns> glyphs;
        std::vector<HBITMAP> bitmaps;
        for (const GlyphTemplate& t : templates) {
            glyphs.push_back(BuildGlyphRuns(TemplateMask(t.runs)));
            bitmaps.push_back(MakeMaskBitmap(TemplateMask(t.runs), 0x040404, 0xFFFFFF));
        }
        const int n = static_cast<int>(glyphs.size());
        // 41 rounds of 200 calls; i % n cycles through the templates, so with n = 30 each template
        // is offered six or seven times per round; adding into the volatile sink keeps each result
        // in use.
        const double runs = TimePerCall(41, 200, [&](int i) {
            sink = sink + MatchGlyph(glyphs[static_cast<size_t>(i % n)], font, false).score;
        });
        TextRecog reader;
        reader.SetParams(FakeGameWindow(), 0, 0, font);
        const double bitmap = TimePerCall(41, 50, [&](int i) {
            sink = sink + reader.RecogniseGlyph(bitmaps[static_cast<size_t>(i % n)], 0x040404, 0xFFFFFF, 20, false);
        });
        std::printf("%-6d %10d %12.2f %14.2f\n", font, n, runs, bitmap);
        for (HBITMAP b : bitmaps) DeleteObject(b);
    }

    // A game-window screenshot of 848 x 600 with the 75 squares of three cards.
    const int width = 848, height = 600;
    HDC screen = GetDC(nullptr);
    HBITMAP shot = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, shot);
    RECT all{0, 0, width, height};
    HBRUSH white = CreateSolidBrush(0xFFFFFF);
    FillRect(dc, &all, white);
    DeleteObject(white);
    std::vector<RECT> boxes;
    std::vector<std::string> numbers;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 15; ++c) {
            // Column c lands at 29 * c, plus 25 after every fifth column, plus 40: c = 7 gives 203
            // + 25 + 40 = 268, and row r = 2 gives y = 98 + 50 + 100 = 248, a box from (256, 240)
            // to (279, 256).
            const int x = 422 - 422 + 29 * c + 25 * (c / 5) + 40;
            const int y = 98 + 25 * r + 100;
            const RECT box{x - 12, y - 8, x + 11, y + 8};
            // The numbers run from 10 to 75, so every square holds two digits: r = 4, c = 14 gives
            // 10 + 74 % 66 = 18.
            const std::string text = std::to_string(10 + (r * 15 + c) % 66);
            const GlyphMask mask = RenderText(2002, text);
            // Centres the rendered text within a 24 x 16 area measured from the box's top-left
            // corner.
            PaintGlyphMask(dc, box.left + (24 - mask.width) / 2, box.top + (16 - mask.height) / 2, mask, 0x040404);
            boxes.push_back(box);
            numbers.push_back(text);
        }
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    // Set only after the bitmap is deselected and its DC deleted, and cleared again before the
    // bitmap is deleted.
    g_gameWindowShot = shot;

    TextRecog reader;
    int wrong = 0;
    const double square = TimePerCall(41, 75, [&](int i) {
        // SetParams runs inside the timed body, so each read's figure includes it.
        reader.SetParams(FakeGameWindow(), 0, 0, 2002);
        const std::string text = reader.ReadText(boxes[static_cast<size_t>(i)], 0x040404, 0xFFFFFF, false, 20, 1, true);
        // Each read whose text differs from the drawn number adds one to wrong.
        wrong += text != numbers[static_cast<size_t>(i)];
    });
    // A square without a dark number, read again with the grey reader (the card
    // reader's second try on such squares).
    const double empty = TimePerCall(41, 75, [&](int i) {
        reader.SetParams(FakeGameWindow(), 0, 0, 2004);
        // The boxes hold only the dark numbers, so a read for the grey colour is expected to come
        // back empty and any text counts as wrong.
        wrong += reader.ReadText(boxes[static_cast<size_t>(i)], 0x4E4F4F, 0xFFFFFF, false, 10, 1, true) != "";
    });
    std::printf("\nReadText of a two-digit square (24 x 17 box), median per read: %.2f us (target < 50 us)\n", square);
    std::printf("ReadText of a square holding no grey ink, median per read:     %.2f us\n", empty);
    std::printf("Card read of 75 squares at that rate:                          %.2f ms\n", square * 75 / 1000.0);
    if (wrong) std::printf("warning: %d reads differed from what was drawn\n", wrong);
    g_gameWindowShot = nullptr;
    DeleteObject(shot);
    return sink == -1 ? 1 : 0;
}
