// The play modes of the main dialog and the arithmetic of its timers.
//
// The user chooses among monitoring (auto-play off), auto-play (the AutoPlay
// button starts a loop that scans, decides and clicks until it is stopped)
// and a play-hint run (the Play Hint button starts auto-play that ends by
// itself after its first move). Two flags, g_autoPlay and g_playHintMode
// (game/RunState.h), say which mode runs; every start and stop goes through
// one toggle, the dialog's OnAutoPlay. The decisions that the ticks and the
// buttons take on those flags are plain functions here, so that they can be
// tried without windows; the ticks themselves live in MainDlgTimers.cpp.
#pragma once

#include <windows.h>

#include <string>

#include "game/RunState.h"

// --- run-state values the timers share (0 / false / (0, 0) at start) ---

// GetTickCount when the running play-hint run was asked for.
extern DWORD g_playHintStartTick;
// The keep-in-front timer has already waited once for the game window to come
// back by itself; cleared only when that timer brings it to the front.
extern bool g_keepFrontWaited;
// Start of the current hold of the primary button, as the emergency stop sees it.
extern DWORD g_holdStartTick;
// Pointer position (screen pixels) when the hold clock last restarted because
// the pointer moved.
extern POINT g_holdAnchor;
// The hold clock has been started once in this run of the process.
extern bool g_holdClockStarted;

// --- periods ---

inline constexpr UINT kFirstAutoPlayStepMs = 500;   // from a start to the first step
inline constexpr UINT kWorkerPollMs = 20;           // the two waits for the engine's worker
inline constexpr UINT kClockPeriodMs = 1000;
inline constexpr UINT kKeepFrontPeriodMs = 500;
inline constexpr UINT kKeepFrontWaitMs = 3000;      // the user's time in another window
inline constexpr DWORD kPlayHintGiveUpMs = 3000;    // a play-hint run that finds nothing to do
inline constexpr DWORD kEmergencyHoldMs = 3000;     // a still hold that stops auto-play
inline constexpr float kHoldStillDistance = 15.0f;  // farther is a move, not a still hold
inline constexpr int kStartPointerLift = 25;        // the pointer moves up this far at a start

// Between two auto-play steps: the play speed (1 to 10) times 301 ms.
UINT AutoPlayPeriodMs(int playSpeed);

// The PlayTime setting that sets no limit ("Never Stop").
inline constexpr int kPlayTimeNeverStop = 6;

// What a start does with the play-time limit timer for a PlayTime setting:
// 0 to 5 arm it with 1, 2, 4, 8, 16 or 24 hours; 6 ("Never Stop") kills it;
// any other value leaves it alone.
struct PlayTimeLimit {
    enum class Action { Arm, Kill, Leave };
    Action action = Action::Leave;
    UINT ms = 0;  // for Arm

    bool operator==(const PlayTimeLimit&) const = default;
};
PlayTimeLimit PlayTimeLimitFor(int playTime);

// --- the play modes ---

struct PlayFlags {
    bool autoPlay = false;
    bool playHintMode = false;

    bool operator==(const PlayFlags&) const = default;
};

// The flags after the toggle. A stop always ends in monitoring. A start needs
// the game area (`gameAreaFound`, asked only when auto-play is off); when it
// is refused, a Play Hint request that came with it is dropped too, so that it
// cannot turn the next ordinary start into a single move.
PlayFlags AfterToggle(PlayFlags flags, bool gameAreaFound);

// Play Hint starts a run only while the game area is ready, auto-play is off
// and no decision waits to be performed.
bool PlayHintMayStart(bool gameReady, bool autoPlay, bool stepReady);

// An auto-play tick that finds no game window stops auto-play, but only while
// it is on: a stop made earlier in the same tick must not turn into a start.
bool LostWindowStops(bool autoPlay, bool hasWindow);

// With "Always play again" off, the step that sees the play-again button
// (position 82) stops auto-play before anything is decided or clicked.
bool GameEndStops(bool alwaysPlayAgain, const std::string& status);

// A play-hint run ends after its first step that clicked something, or at its
// first step once three seconds have passed since Play Hint was pressed.
bool PlayHintRunEnds(bool playHintMode, bool clickedSomething, DWORD sincePressMs);

// The engine's click point counts once both coordinates are above -1.
bool ClickPointValid(POINT point);

// The point chosen for an earlier screen is clicked only while the cards
// still show (positions 96 and 98): a game that ended meanwhile shows its
// results where the square was.
bool CardsStillShow(const std::string& status);

// --- the emergency stop ---

// One sample of the primary button at an auto-play tick: the first sample of
// the run starts the hold clock; while the button is down during auto-play,
// a pointer move of more than 15 pixels from `g_holdAnchor` (exactly 15 is no
// move) restarts it at the new place; with the button up, or auto-play off,
// the clock restarts. True when the button has been held still for 3 s or
// more (32-bit tick arithmetic, so the wrap of the tick count is harmless);
// the caller then stops auto-play unless the pointer is over AutoPlay.
struct HoldClock {
    DWORD& startTick;
    POINT& anchor;
    bool& started;
};
bool SampleHold(HoldClock clock, bool buttonDown, bool autoPlay, POINT pointer, DWORD now);

// --- status lines ---

// Line 0 after a monitor pass: the worker busy, auto-play on, or watching.
const char* MonitorLineText(bool engineBusy, bool autoPlay);
// Line 0 while the game area is not found: no game window at all, or a window
// whose area is being searched for (lower-case while the zoom reset of a newly
// seen window is pending).
const char* SearchLineText(bool hasWindow, bool newGameWindow);

// Line 1: the time since the latest start, measured on a monotonic tick count
// (a change of the wall clock does not move it), as "%H:%M:%S" of a day:
// hours 00 to 23, starting again at 00 after 24 hours.
std::string ElapsedClockText(ULONGLONG elapsedMs);
