// The screenshot of the game window held in memory for one location step, and
// the searches the location runs on it: template search (exact within a
// tolerance, or with a share of mismatching pixels) and colour count, each on
// an inclusive window-relative rectangle. The results are those of the pixel
// layer's window searches on the same screenshot (FindResourceBitmapInWindow,
// FindResourceBitmapInWindowPercent, CountColourInWindowRect): a rectangle is
// cut out of the screenshot, pixels beyond its edge are black, and a
// rectangle that lies wholly outside it finds nothing. Only the conversions
// are saved: the screenshot is converted once and every template once per run.
#pragma once

#include <windows.h>

#include "screen/CxImage.h"

class GameShot {
public:
    GameShot() = default;
    GameShot(const GameShot&) = delete;
    GameShot& operator=(const GameShot&) = delete;

    // Converts the screenshot; false (and nothing is found) without one.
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

private:
    CxImage m_image;
};

// Template bitmap `id` of the executable's resources as a picture, converted on
// first use and kept for the run; null when the resource is missing.
const CxImage* ArtTemplate(WORD id);
