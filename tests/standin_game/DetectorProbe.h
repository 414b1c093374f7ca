// Test side: the game screen's detectors and anchor groups run on a capture
// of the stand-in's window (screen/Capture.h on g_gameWindowShot), so a test
// can compare what they see with what the stand-in says it drew.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "ContentLayout.h"

namespace standin {

// A content box moved into window coordinates.
RECT ToWindow(const Box& box, POINT viewOffset);

// Takes the one screenshot of the window that the searches below crop.
bool CaptureGameWindow(HWND window);

// The status string of positions 76-91 and 93-98 as the detectors answer on
// the last capture; `hits` gets the hit centre of each found position
// (window-relative).
std::string ProbeStatus(HWND window, POINT viewOffset, bool altArt, std::map<int, POINT>* hits = nullptr);

struct AnchorFind {
    bool found = false;
    AnchorGroup group = AnchorGroup::None;
    int id = 0;
    POINT hit{0, 0};
    POINT anchor{0, 0};
};
// The anchor search over an area of the last capture: groups a..g in order,
// the first accepted decides (group a needs both colour proofs).
AnchorFind FindAnchor(HWND window, RECT area);
// The play-again bar's two colour proofs at a hit.
bool PlayAgainProofs(HWND window, POINT hit);

} // namespace standin
