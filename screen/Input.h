// Synthetic mouse input on window-relative rectangles, waits that keep the
// message queue flowing, and the learning-mode debug log.
#pragma once

#include <windows.h>

void ConvertWindowPointToScreen(HWND window, POINT& point);
void MoveMouseTo(int x, int y);
bool ClickInRect(HWND window, RECT area, int button, bool restoreCursor, bool doubleClick,
                 int waitBeforeRestore, int waitAfterMove);
bool ClickInRectOnce(HWND window, RECT area, int button, bool restoreCursor,
                     int waitBeforeRestore, int waitAfterMove);
bool MoveMouseInRect(HWND window, RECT area, bool restoreCursor, int wait);
void PumpMessages();
void WaitPumping(DWORD ms);
bool IsMouseButtonDown(bool secondary);
void DebugLog(const char* format, ...);
