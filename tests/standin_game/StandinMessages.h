// What a test may ask of the running stand-in by window message (sent to its
// top-level window), shared by the stand-in and its test equipment.
#pragma once

#include <windows.h>

namespace standin {

// Renders the current screen, paints the whole window again at once and
// answers the new paint stamp (never 0): a 2 x 2 block at the top-left of the
// toolbar whose colour counts these requests. The window's picture reaches the
// screen in one piece, so a test that sees the stamp's colour there knows that
// the picture painted with it is on the screen.
constexpr UINT kPaintSyncMessage = WM_APP + 0x51;
// Where the stamp lies in the top-level window's client area, and its size.
constexpr int kStampX = 2;
constexpr int kStampY = 2;
constexpr int kStampSize = 2;
inline COLORREF StampColour(unsigned stamp)
{
    return RGB(stamp & 0xFF, (stamp >> 8) & 0xFF, 0x5A);
}

// With --test-clock: moves the game's clock on by wParam milliseconds, runs
// what falls due (calls, the end of a game, leaving the results) and answers
// the new time. Without it: answers 0 and changes nothing.
constexpr UINT kAdvanceClockMessage = WM_APP + 0x52;

} // namespace standin
