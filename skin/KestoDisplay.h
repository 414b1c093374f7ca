// The status and hint display: the picture area at the top of the skinned
// main window (control 1009, at (8, 11) of its client area). After each scan
// it shows what matters on the game screen at that moment (the picture of a
// pop-up that shows, of the play-again or prediction button the hint points
// at, or a thumbnail of the player's cards) over the skin behind it, and on
// top the hint marker where the program would click next, blinking while
// "Always hint" is on.
//
// The pictures come from the game reading: g_regionBitmaps,
// g_cardsSnapshot with g_cardsSnapshotRect, and g_clickPoint.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "framework/Bitmap.h"
#include "framework/Static.h"
#include "skin/DisplayLogic.h"
#include "skin/TransBmp.h"

// The blinking, one set for the whole program. True: with "Always hint" on,
// this paint leaves the markers out.
extern bool g_blinkPhase;
// Paints since the last ShowHint.
extern int g_blinkCounter;
// The markers as the last ShowHint left them; all (0, 0) at start.
extern POINT g_lastMarkers[kMarkerCount];

class KestoDisplay : public vx::Static {
public:
    // Loads the skin (156) as the background and the marker glyph (158),
    // fills the layout, and lets go of any cards snapshot held so far.
    KestoDisplay();

    // Keeps a copy of the status string (empty, or 100 characters) and
    // repaints.
    void SetStatus(std::string status);
    // Places the hint marker for the first action code (the others are
    // ignored; an empty list clears the markers), restarts the blinking
    // count and repaints. A different place than last time shows at once.
    void ShowHint(const std::vector<int>& codes);
    // No markers.
    void ClearMarkers();
    void InitLayout();

    const std::string& Status() const { return m_status; }
    POINT Marker(int index) const;
    POINT LayoutPoint(int position) const;

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Composes background, picture and markers off-screen and puts them on
    // the control in one copy.
    void OnPaint();

private:
    std::string m_status;
    vx::Bitmap m_background;
    std::array<POINT, kMarkerCount> m_markers{};
    CTransBmp m_markerGlyph;
    DisplayLayout m_layout{};
};
