// The arithmetic of the status and hint display: where each status position
// shows on the display, how the cards snapshot shrinks into the thumbnail and
// where a click point lands on it, which picture a paint shows, how the hint
// marker blinks, and how much of the skin the background copy may read.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "game/StatusString.h"

inline constexpr int kMarkerCount = 5;
inline constexpr POINT kNoMarker{-1, -1};
// The action code of the click point the engine's worker publishes.
inline constexpr int kClickPointCode = 99;
// The cards thumbnail: its top-left corner in the display, and its largest size.
inline constexpr POINT kThumbnailOrigin{1, 6};
inline constexpr int kThumbnailMaxWidth = 210;
inline constexpr int kThumbnailMaxHeight = 160;
// Where the display sits on the skinned window, so its background is the
// skin from that point.
inline constexpr POINT kDisplayOrigin{8, 11};
// The marker glyph is drawn with its top-left corner this far up and left of
// the marker point.
inline constexpr int kMarkerGlyphOffset = 12;

using DisplayLayout = std::array<POINT, kStatusLength>;

// One display position per status position: the card squares on a 16-pixel
// grid ((i mod 15 + 1) x 16, (i div 15) x 16 + 8), the play-again and
// prediction buttons at six different points near (60, 60), everything else
// at (60, 80).
DisplayLayout MakeDisplayLayout();

// The thumbnail size for the cards snapshot's inclusive rectangle: the
// snapshot's own size, at most 210 x 160.
SIZE ThumbnailSize(const RECT& snapshotRect);

// A window-relative click point carried onto the thumbnail: the same spot of
// the cards, in display coordinates (fractions dropped toward zero).
POINT ClickPointInThumbnail(POINT click, const RECT& snapshotRect);

// The hint marker of one action code: the click point on the thumbnail for
// code 99, the layout position for any other status position, and no marker
// for a code outside the status string.
POINT HintMarkerFor(int code, const DisplayLayout& layout, POINT click, const RECT& snapshotRect);

// The picture of a paint, first rule that applies: the first pop-up region
// 76-81 that shows; else the first of the play-again and prediction buttons
// 82-87 that shows and that the hint (marker 0) points at; else the cards
// thumbnail while the cards are on the screen (96 and 98 both show); else
// none. A status shorter than 100 characters reads '.' beyond its end.
struct DisplayPicture {
    enum class Kind { None, Region, Cards };
    Kind kind = Kind::None;
    int position = -1;  // the region's status position

    bool operator==(const DisplayPicture&) const = default;
};
DisplayPicture ChooseDisplayPicture(const std::string& status, POINT marker0, const DisplayLayout& layout);

// What one paint does with the hint markers, from the blink phase and the
// number of paints since the last hint. With "Always hint" on, the markers
// show every other paint and go after the seventh; with it off they show in
// the first paint and go in that same paint.
struct BlinkStep {
    bool drawMarkers = false;
    bool clearMarkers = false;

    bool operator==(const BlinkStep&) const = default;
};
BlinkStep DecideBlink(bool phase, int counter, bool alwaysHint);

// The part of a display of size `display` whose background the skin can give
// when the display sits at `origin` of a skin of size `skin`: never more than
// the skin has from that point.
SIZE BackgroundCopySize(SIZE display, SIZE skin, POINT origin);
