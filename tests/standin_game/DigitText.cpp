/*
 * Turns a digit string into a one-byte-per-pixel ink mask and paints that mask onto a device
 * context pixel by pixel. With the glyph renderer compiled in, both functions only copy width,
 * height and ink to and from the renderer's GlyphMask. Otherwise each digit comes from a built-in
 * 3 x 5 pattern, scaled by two. PaintDigits reads the mask in the same row-major layout that
 * RenderDigits fills.
 */
#include "DigitText.h"

#if VX_STANDIN_HAVE_GLYPHS
#include "textrecog/GlyphRender.h"
#endif

namespace standin {

#if VX_STANDIN_HAVE_GLYPHS

DigitMask RenderDigits(int fontId, const std::string& digits, int shape) {
    GlyphMask glyphs = RenderText(fontId, digits, shape);
    DigitMask mask;
    mask.width = glyphs.width;
    mask.height = glyphs.height;
    mask.ink = glyphs.ink;
    return mask;
}

void PaintDigits(HDC dc, int x, int y, const DigitMask& mask, COLORREF ink) {
    GlyphMask glyphs;
    glyphs.width = mask.width;
    glyphs.height = mask.height;
    glyphs.ink = mask.ink;
    PaintGlyphMask(dc, x, y, glyphs, ink);
}

bool DigitFontsAvailable() { return true; }

#else

namespace {
// 3 x 5 digits, doubled when painted.
const char* const kPattern[10] = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111",
};
} // namespace

DigitMask RenderDigits(int, const std::string& digits, int) {
    DigitMask mask;
    int count = 0;
    for (char c : digits) count += (c >= '0' && c <= '9') ? 1 : 0;
    // A string with no digits gives an empty 0 x 0 mask. Non-digit characters are skipped and take
    // no slot.
    if (count == 0) return mask;
    // Each digit takes 8 columns: 6 of ink after doubling, then 2 blank. The last gap is dropped,
    // so three digits give 3*8-2 = 22 columns.
    mask.width = count * 8 - 2;
    mask.height = 10;
    mask.ink.assign(static_cast<size_t>(mask.width * mask.height), 0);
    int slot = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') continue;
        const char* pattern = kPattern[c - '0'];
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (pattern[row * 3 + col] != '1') continue;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        // Pattern cell (row, col) becomes a 2 x 2 block starting at x = slot*8 +
                        // col*2 and y = row*2. For example, the second digit's top-right cell
                        // starts at column 8 + 4 = 12.
                        int px = slot * 8 + col * 2 + dx;
                        int py = row * 2 + dy;
                        mask.ink[static_cast<size_t>(py * mask.width + px)] = 1;
                    }
                }
            }
        }
        ++slot;
    }
    return mask;
}

// Only ink pixels are set, so whatever the DC already holds shows through the gaps.
void PaintDigits(HDC dc, int x, int y, const DigitMask& mask, COLORREF ink) {
    for (int row = 0; row < mask.height; ++row) {
        for (int col = 0; col < mask.width; ++col) {
            if (mask.ink[static_cast<size_t>(row * mask.width + col)]) SetPixelV(dc, x + col, y + row, ink);
        }
    }
}

bool DigitFontsAvailable() { return false; }

#endif

} // namespace standin
