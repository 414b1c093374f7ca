// What one action code clicks and how long the pause after it lasts: plain
// arithmetic for GameScreen::PerformActions, without windows.
#pragma once

#include <windows.h>

#include "game/StatusString.h"

// Half the side of the box clicked around the engine's click point.
inline constexpr int kClickBoxHalf = 3;

// The box clicked around the engine's click point.
inline RECT ClickPointBox(POINT point)
{
    return RECT{point.x - kClickBoxHalf, point.y - kClickBoxHalf, point.x + kClickBoxHalf,
                point.y + kClickBoxHalf};
}

// True for the codes that can be clicked: the dismiss buttons 76-81, the
// prediction buttons 83-87 and 99, the engine's click point.
bool IsClickableCode(int code);

// The window-relative rectangle that `code` clicks: its region, or for 99 the
// box of +-kClickBoxHalf around `clickPoint`. False for a code that cannot be
// clicked and for a rectangle without width or height.
bool ActionTargetRect(int code, const RECT (&regions)[kStatusLength], POINT clickPoint,
                      RECT& target);

// The pause between two codes: playSpeed x 301 ms, the speed held to 1..10.
DWORD ActionPauseMs(int playSpeed);

// The pause between two codes of a decision: waits `ms` while the GUI thread
// keeps handling its messages (WaitPumping by default); false when a quit
// message ended it. A test seam: tests put a recorder here.
using ActionPause = bool (*)(DWORD ms);
extern ActionPause g_actionPause;
