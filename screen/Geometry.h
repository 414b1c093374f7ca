// Points and rectangles of the game are window-relative: origin at the top-left
// corner of the window's outer rectangle (GetWindowRect), extents inclusive.
#pragma once

#include <windows.h>

bool PointsEqual(int x1, int y1, int x2, int y2);
float PointDistance(int x1, int y1, int x2, int y2);
bool IsPointInWindow(HWND window, int x, int y);
HWND GetTopLevelParent(HWND window);
POINT WindowToScreen(HWND window, int x, int y);
RECT OffsetRectX(RECT rect, int dx);
RECT OffsetRectY(RECT rect, int dy);
void InflateRectBy(RECT& rect, int n);
RECT NormalizeRect(RECT rect);
