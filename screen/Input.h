// Synthetic mouse input on window-relative rectangles, waits that keep the
// message queue flowing, and the learning-mode debug log.
#pragma once

#include <windows.h>

#include <string>

// Cleared by the first DebugLog call of the run, which starts a new log file.
extern bool g_debugLogFirstCall;

// Window-relative point to screen pixels; false (point unchanged) when the
// window has gone.
bool ConvertWindowPointToScreen(HWND window, POINT& point);
// Absolute move of the pointer to a screen pixel of the virtual desktop.
void MoveMouseTo(int x, int y);
// One (or a double) click at a random point of the window-relative area, never
// on its right or bottom edge. Before the button goes down the window's thread
// handles what it has got (a round trip of at most half a second) and the
// pointer is moved to the point again: under Wine a late pointer event of an
// earlier move would otherwise carry the click elsewhere. False, with no input
// sent, when the window has gone, the area has no width or height, or the
// point lies outside the window.
bool ClickInRect(HWND window, RECT area, int button, bool restoreCursor, bool doubleClick,
                 int waitBeforeRestore, int waitAfterMove);
bool ClickInRectOnce(HWND window, RECT area, int button, bool restoreCursor,
                     int waitBeforeRestore, int waitAfterMove);
bool MoveMouseInRect(HWND window, RECT area, bool restoreCursor, int wait);
// Handles every queued message of the thread. A WM_QUIT is posted again and
// ends the pumping: the result is then false.
bool PumpMessages();
// Waits `ms` milliseconds handling messages; returns false early when a
// WM_QUIT arrives (posted again for the message loop).
bool WaitPumping(DWORD ms);
bool IsMouseButtonDown(bool secondary);
// The debug log file: "VandrelixDebug.log" beside the executable.
std::string DebugLogPath();
// Appends one printf-style line to the debug log; lines longer than 65535
// characters are cut.
void DebugLog(const char* format, ...)
#ifdef __GNUC__
    __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)))
#endif
    ;
