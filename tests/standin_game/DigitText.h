// Digits drawn in the project's digit fonts (textrecog's glyph renderer), so
// that the program's own reader can read them back. Without the renderer in
// the build a plain built-in pattern stands in (drawn, not readable).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

struct DigitMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink; // row-major, top row first, 1 = ink
};

// `shape` picks among a digit's shapes in the font (taken modulo their count).
DigitMask RenderDigits(int fontId, const std::string& digits, int shape = 0);
void PaintDigits(HDC dc, int x, int y, const DigitMask& mask, COLORREF ink);
bool DigitFontsAvailable();

} // namespace standin
