// A two-colour picture in memory: one byte per pixel, 1 for ink and 0 for
// background, row-major with the top row first. The text reader cuts and scores
// glyphs on these; the renderer draws numbers from them.
#pragma once

#include <cstdint>
#include <vector>

struct GlyphMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink; // row-major, top row first, 1 = ink

    // Whether `ink` holds exactly width x height pixels.
    bool Valid() const
    {
        return width >= 0 && height >= 0 &&
               ink.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
    }
    // Outside the mask (or of a mask that is not valid) there is no ink.
    bool At(int x, int y) const
    {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        return x >= 0 && y >= 0 && x < width && y < height && i < ink.size() && ink[i] != 0;
    }
    void Set(int x, int y, bool value)
    {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        if (x >= 0 && y >= 0 && x < width && y < height && i < ink.size()) {
            ink[i] = value ? 1 : 0;
        }
    }
};

// A mask of the given size without ink (negative sizes give an empty mask).
inline GlyphMask BlankGlyphMask(int width, int height)
{
    GlyphMask mask;
    mask.width = width > 0 ? width : 0;
    mask.height = height > 0 ? height : 0;
    mask.ink.assign(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height), 0);
    return mask;
}
