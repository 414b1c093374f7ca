// Drawing numbers with the fonts of the glyph template table, so that a picture
// the text reader can read is made from the very templates it reads with.
#pragma once

#include "textrecog/GlyphMask.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

// Draws `digits` in font `fontId` (2001..2006). `shape` chooses among the templates
// of one digit (0 = its first in table order; taken modulo that digit's template
// count). Glyphs are placed side by side sharing one background column, so exactly
// one ink-free column separates them; glyphs of different heights are aligned at
// the bottom. Non-digits are skipped. An unknown font gives an empty mask.
GlyphMask RenderText(int fontId, const std::string& digits, int shape = 0);

// Sets the ink pixels of `mask` to `ink` with the mask's top-left at (x, y); other
// pixels untouched.
void PaintGlyphMask(HDC dc, int x, int y, const GlyphMask& mask, COLORREF ink);

// The mask of one template: its rows, background columns included.
GlyphMask TemplateMask(std::span<const int32_t> templateRows);
