// Where things are on the game screen, as fixed offsets from the anchor point
// (ax, ay). All rectangles are window-relative and inclusive on all four sides.
// Plain functions: no window, no pixels.
#pragma once

#include <windows.h>

#include <span>

#include "game/StatusString.h"

// A detector region as offsets from the anchor point.
struct RegionOffset {
    int position;
    int left;
    int top;
    int right;
    int bottom;
};

// The offsets of regions 76-91 and 93-98 as they are laid out, before the
// three card-bingo regions grow by one pixel on every side.
std::span<const RegionOffset> RegionOffsets();

// What every region holds before the layout gives it a place (and what the
// positions without a detector keep).
inline constexpr RECT kUnusedRegion{0, 10, 0, 10};

// Sets all 100 regions from the anchor point: unused ones to kUnusedRegion,
// the detector regions from the offsets table, regions 93, 94 and 95 grown by
// one pixel; the hover box too.
void LayOutRegions(int ax, int ay, RECT (&regions)[kStatusLength], RECT& hoverBox);

RECT HoverBoxRect(int ax, int ay);
// The wide rectangle of the play-again bar search and where region 82 goes
// after a proven bar hit (hx, hy).
RECT PlayAgainWideRect(int ax, int ay);
RECT PlayAgainButtonRect(int hx, int hy);
// Where the second end-of-game template is searched (outside region 97).
RECT EndSignalSecondRect(int ax, int ay);
// The three cards, for the snapshot the status display draws.
RECT CardsSnapshotRect(int ax, int ay);

// Card squares: index = 15 * row + column, three 5 x 5 cards side by side.
POINT SquareCentre(int ax, int ay, int index);
RECT SquareReadBox(int ax, int ay, int index);
bool IsCentreSquare(int index);

// The called-numbers board: number n (1..75) sits at board row (n - 1) / 15,
// column (n - 1) % 15; its probe box is 5 x 5 pixels ending at the probe point.
POINT BoardProbePoint(int ax, int ay, int number);
RECT BoardProbeBox(int ax, int ay, int number);

// The counter fields of the results screens.
RECT ResultTokensRect(int ax, int ay, bool layout2);
RECT TokenCountRect(int ax, int ay);
RECT ScoreRect(int ax, int ay, bool layout2);
