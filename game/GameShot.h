// The screenshot of the game window held in memory, and the questions the
// game reading asks of it: template search (exact within a tolerance, or with
// a share of mismatching pixels), colour count, the text reader's two-colour
// mask and a copy of a rectangle as a bitmap, each on an inclusive
// window-relative rectangle. The answers are those of the pixel layer's window
// functions on the same screenshot (FindResourceBitmapInWindow,
// FindResourceBitmapInWindowPercent, CountColourInWindowRect, CaptureRect, the
// text reader's crop): a rectangle is cut out of the screenshot, pixels beyond
// its edge are black, and a rectangle that lies wholly outside it finds
// nothing. Only the conversions are saved: the screenshot is converted once per
// load (into a buffer kept from one load to the next), every template once per
// run, and a rectangle searched for several templates in a row is cut once.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "screen/CxImage.h"
#include "textrecog/GlyphMask.h"

class GameShot {
public:
    GameShot() = default;
    GameShot(const GameShot&) = delete;
    GameShot& operator=(const GameShot&) = delete;

    // Converts the screenshot; false (and nothing is found) without one, and
    // for a palette bitmap, whose pixels the searches would compare by other
    // rules.
    bool Load(HBITMAP shot);
    bool IsEmpty() const;
    int Width() const;
    int Height() const;

    // The rectangle as a picture of its own; false when it has no pixels or
    // none of them lies in the screenshot.
    bool Crop(RECT rect, CxImage& out) const;
    // Centre of the first match (window-relative) of the template in `area`.
    bool Find(const CxImage* templ, RECT area, int tolerance, POINT& hit) const;
    bool FindPercent(const CxImage* templ, RECT area, int percent, int tolerance,
                     POINT& hit) const;
    // Pixels of `rect` whose channels each lie within `tolerance` of `colour`.
    int CountColour(COLORREF colour, RECT rect, int tolerance) const;
    // Whether CopyToBitmap can make the bitmaps a crop of the screenshot makes:
    // the screenshot is a 32-bit device-dependent bitmap (a screen capture).
    bool CanCopyToBitmap() const;
    // A new bitmap of `rect`, as CropBitmap cuts it out of the screenshot: of
    // the screenshot's format, black beyond its edge. Null when no part of the
    // rectangle lies in the screenshot (or CanCopyToBitmap is false). The
    // caller owns it.
    HBITMAP CopyToBitmap(RECT rect) const;
    // The text reader's picture of `area`: ink where red, green and blue each
    // lie within `tolerance` of `ink` (black beyond the screenshot's edge);
    // false, with an empty mask, for an empty screenshot or an area without
    // pixels (or too large to read).
    bool InkMask(RECT area, COLORREF ink, int tolerance, GlyphMask& out) const;

private:
    // Blue, green, red and a pad byte per pixel, top row first.
    const uint8_t* Pixel(int x, int y) const
    {
        return m_pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(m_width) +
                                  static_cast<size_t>(x)) * 4;
    }

    // The rectangle as a picture, cut once for the searches of one rectangle
    // that follow each other (a detector's templates, the play-again bars).
    const CxImage* CroppedArea(RECT rect) const;

    int m_width = 0;
    int m_height = 0;
    bool m_copyable = false;
    std::vector<uint8_t> m_pixels;
    mutable std::vector<uint8_t> m_copyBits; // kept between copies, as the pixels are
    mutable CxImage m_crop;
    mutable RECT m_cropRect{};
    mutable bool m_cropValid = false;
};

// Template bitmap `id` of the executable's resources as a picture, converted on
// first use and kept for the run; null when the resource is missing.
const CxImage* ArtTemplate(WORD id);
