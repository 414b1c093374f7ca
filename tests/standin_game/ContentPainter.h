// Draws the game content (848 x 600 content pixels) of the flow's current
// screen into a device context, with the art bitmaps blitted 1:1 and the
// numbers in the project's digit fonts.
#pragma once

#include <windows.h>

#include "ArtCache.h"
#include "ContentLayout.h"
#include "ScreenFlow.h"

namespace standin {

void PaintContent(HDC dc, const ScreenFlow& flow, ArtCache& art);
// A number centred in an area (top-left rounded down); nothing for a negative one.
void PaintNumber(HDC dc, const Box& area, int number, int font, COLORREF ink, int shape = 0);

} // namespace standin
