// Plain arithmetic of the synthetic input: the mapping of screen pixels to the
// absolute 0-65535 range, the random point inside a rectangle, the button
// mapping and the tick arithmetic of waits. No Win32 calls.
#pragma once

#include <windows.h>

#include <cstdint>

// Absolute input coordinate (0-65535) of a screen pixel on a desktop that
// spans `extent` pixels from `origin`: trunc(65535 / (extent - 1) * (pixel - origin)),
// clamped to the range. A desktop of one pixel or none maps everything to 0.
int AbsoluteInputCoordinate(int pixel, int origin, int extent);

// A random point of the rectangle's columns left .. right - 1 and rows
// top .. bottom - 1: x = draw() mod width + left, then y = draw() mod height + top.
// A rectangle without width or height gives false and draws nothing.
bool RandomPointInRect(const RECT& area, int (*draw)(), POINT& point);

// Button 0 primary, 1 secondary, 2 middle, any other value acts as 1. With
// swapped buttons 0 and 1 change places, so button 0 still clicks the logical
// primary button (the physical right one). Result: 0 left, 1 right, 2 middle
// physical button.
int PhysicalButton(int button, bool swapped);

// MOUSEEVENTF_* flags of pressing and releasing a physical button (0, 1, 2).
struct ButtonFlags {
    DWORD down;
    DWORD up;
};
ButtonFlags ButtonEventFlags(int physicalButton);

// Virtual key holding the state of the logical primary (or secondary) button.
int MouseButtonKey(bool secondary, bool swapped);

// Milliseconds between two tick counts, right across the counter's wrap-around.
inline uint32_t TicksSince(uint32_t start, uint32_t now)
{
    return now - start;
}
