// Paints the parts of the game screen the readers look at: card squares with
// numbers in the game's digit fonts, lit and grey centres, daubed squares,
// board cells and the counter fields.
#pragma once

#include <windows.h>

#include <string>

#include "game/NumberReaders.h"
#include "game/ScreenLayout.h"
#include "textrecog/GlyphRender.h"
#include "SyntheticScreen.h"

namespace synth {

constexpr COLORREF kDaub = 0x7828C8;
constexpr COLORREF kDaubDisc = 0xB478F0;
constexpr COLORREF kBoardUncalled = 0x505A46;

// Where a number's ink may go inside a reader's box: clear of its first and
// last column and of its last row, which the reader does not take as ink.
inline RECT DigitArea(RECT field)
{
    return RECT{field.left + 1, field.top, field.right - 1, field.bottom - 1};
}

// Draws `number` centred in `area` in the given font and ink.
inline void DrawNumber(Canvas& canvas, RECT area, int number, int fontId, COLORREF ink)
{
    const GlyphMask mask = RenderText(fontId, std::to_string(number));
    if (mask.width <= 0 || mask.height <= 0) {
        ADD_FAILURE() << "font " << fontId << " renders nothing for " << number;
        return;
    }
    const int x = area.left + (Width(area) - mask.width) / 2;
    const int y = area.top + (Height(area) - mask.height) / 2;
    canvas.Paint([&](HDC dc) { PaintGlyphMask(dc, x, y, mask, ink); });
}

// The drawn square around a read box.
inline RECT SquareCell(int ax, int ay, int index)
{
    const POINT c = SquareCentre(ax, ay, index);
    return RECT{c.x - 13, c.y - 10, c.x + 13, c.y + 10};
}

enum class SquareLook { Dark, Grey, Daubed, LitCentre, GreyCentre, Blank };

inline void DrawSquare(Canvas& canvas, int index, SquareLook look, int number, bool alt,
                       int ax = kAx, int ay = kAy)
{
    const RECT cell = SquareCell(ax, ay, index);
    const POINT c = SquareCentre(ax, ay, index);
    switch (look) {
    case SquareLook::Daubed:
        canvas.Fill(cell, kDaub);
        canvas.Fill(RECT{c.x - 6, c.y - 6, c.x + 6, c.y + 6}, kDaubDisc);
        return;
    case SquareLook::LitCentre:
        canvas.Fill(cell, CentreLitColour(alt));
        return;
    case SquareLook::GreyCentre:
        canvas.Fill(cell, CentreGreyColour(alt));
        return;
    case SquareLook::Blank:
        canvas.Fill(cell, kCard);
        return;
    case SquareLook::Dark:
    case SquareLook::Grey: {
        canvas.Fill(cell, kCard);
        const ReaderStyle style =
            look == SquareLook::Dark ? SquareDarkStyle(alt) : SquareGreyStyle(alt);
        DrawNumber(canvas, DigitArea(SquareReadBox(ax, ay, index)), number, style.fontId,
                   style.ink);
        return;
    }
    }
}

// A board cell: the probe box and a little around it.
inline void DrawBoardCell(Canvas& canvas, int number, COLORREF colour, int ax = kAx,
                          int ay = kAy)
{
    const POINT p = BoardProbePoint(ax, ay, number);
    canvas.Fill(RECT{p.x - 11, p.y - 9, p.x + 4, p.y + 4}, colour);
}

inline void DrawBoard(Canvas& canvas, int ax = kAx, int ay = kAy)
{
    for (int n = 1; n <= 75; ++n) {
        DrawBoardCell(canvas, n, kBoardUncalled, ax, ay);
    }
}

// The two marks that say the cards are on screen (positions 96 and 98).
inline void DrawCardsShowing(Canvas& canvas, const GameScreen& screen, bool mark96 = true,
                             bool mark98 = true)
{
    if (mark96) {
        canvas.DrawArtIn(185, screen.regions[96]);
    }
    if (mark98) {
        canvas.DrawArtIn(200, screen.regions[98]);
    }
}

} // namespace synth
