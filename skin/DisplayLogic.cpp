/*
 * Maps status codes to points and pictures for the display. MakeDisplayLayout builds the point
 * table that HintMarkerFor and ChooseDisplayPicture read. ThumbnailSize and ClickPointInThumbnail
 * scale a click from the snapshot rectangle into the thumbnail.
 */
#include "DisplayLogic.h"

#include <algorithm>

#include "screen/Geometry.h"

DisplayLayout MakeDisplayLayout() {
    DisplayLayout layout;
    // Every entry starts at (60, 80), so any index that is not set below keeps that point.
    layout.fill(POINT{60, 80});
    // Entries 0 to 74 form five rows of fifteen 16-pixel steps: entry 17 lands at ((2 + 1) × 16, 1
    // × 16 + 8) = (48, 24).
    for (int i = 0; i < 75; ++i) layout[i] = POINT{(i % 15 + 1) * 16, (i / 15) * 16 + 8};
    layout[75] = POINT{60, 60};
    // The play-again button and the five prediction buttons lie close
    // together, but at six different points, so that a hint on one of them
    // matches that one alone.
    layout[82] = POINT{60, 60};
    layout[83] = POINT{63, 60};
    layout[84] = POINT{58, 60};
    layout[85] = POINT{59, 60};
    layout[86] = POINT{62, 60};
    layout[87] = POINT{61, 60};
    return layout;
}

namespace {

// The snapshot rectangle is inclusive: (0, 0, 0, 0) is one pixel.
SIZE InclusiveSize(const RECT& rect) {
    return SIZE{rect.right - rect.left + 1, rect.bottom - rect.top + 1};
}

} // namespace

SIZE ThumbnailSize(const RECT& snapshotRect) {
    const SIZE size = InclusiveSize(snapshotRect);
    return SIZE{std::min<LONG>(size.cx, kThumbnailMaxWidth), std::min<LONG>(size.cy, kThumbnailMaxHeight)};
}

POINT ClickPointInThumbnail(POINT click, const RECT& snapshotRect) {
    const SIZE size = InclusiveSize(snapshotRect);
    const SIZE thumbnail = ThumbnailSize(snapshotRect);
    // Both scales are at most 1 because the thumbnail is capped. At scale 0.5, a click 100 pixels
    // right of the rectangle's left edge lands 50 pixels right of kThumbnailOrigin.x, and the cast
    // truncates toward zero.
    const double scaleX = static_cast<double>(thumbnail.cx) / size.cx;
    const double scaleY = static_cast<double>(thumbnail.cy) / size.cy;
    return POINT{static_cast<LONG>((click.x - snapshotRect.left) * scaleX + kThumbnailOrigin.x),
                 static_cast<LONG>((click.y - snapshotRect.top) * scaleY + kThumbnailOrigin.y)};
}

POINT HintMarkerFor(int code, const DisplayLayout& layout, POINT click, const RECT& snapshotRect) {
    if (code == kClickPointCode) return ClickPointInThumbnail(click, snapshotRect);
    if (code < 0 || code >= kStatusLength) return kNoMarker;
    return layout[static_cast<size_t>(code)];
}

DisplayPicture ChooseDisplayPicture(const std::string& status, POINT marker0, const DisplayLayout& layout) {
    // The first shown code among 76 to 81 wins outright. Codes 82 to 87 count only when their
    // layout point matches marker0. Only after both groups do 96 and 98 together choose the cards.
    for (int i = 76; i <= 81; ++i) {
        if (IsShown(status, i)) return DisplayPicture{DisplayPicture::Kind::Region, i};
    }
    for (int i = 82; i <= 87; ++i) {
        const POINT at = layout[static_cast<size_t>(i)];
        if (IsShown(status, i) && PointsEqual(at.x, at.y, marker0.x, marker0.y)) {
            return DisplayPicture{DisplayPicture::Kind::Region, i};
        }
    }
    if (IsShown(status, 96) && IsShown(status, 98)) return DisplayPicture{DisplayPicture::Kind::Cards, -1};
    return DisplayPicture{};
}

BlinkStep DecideBlink(bool phase, int counter, bool alwaysHint) {
    // With alwaysHint off both fields are true; with it on, the first is true on the off phase and
    // the second once counter reaches 6.
    return BlinkStep{!phase || !alwaysHint, counter > 5 || !alwaysHint};
}

SIZE BackgroundCopySize(SIZE display, SIZE skin, POINT origin) {
    // The copy stops at the skin's edge and at the display's size: a skin width of 400, origin 350
    // and display 100 give 50, and an origin past 400 gives 0.
    const LONG width = std::clamp<LONG>(skin.cx - origin.x, 0, std::max<LONG>(display.cx, 0));
    const LONG height = std::clamp<LONG>(skin.cy - origin.y, 0, std::max<LONG>(display.cy, 0));
    return SIZE{width, height};
}
