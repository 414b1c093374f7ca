#include "Geometry.h"

#include <cmath>
#include <cstdint>

bool PointsEqual(int x1, int y1, int x2, int y2)
{
    return x1 == x2 && y1 == y2;
}

float PointDistance(int x1, int y1, int x2, int y2)
{
    // The sum is formed in 32 bits, wrapping like the signed arithmetic it stands
    // for; screen and window coordinates stay far below that range.
    const uint32_t dx = static_cast<uint32_t>(x2) - static_cast<uint32_t>(x1);
    const uint32_t dy = static_cast<uint32_t>(y2) - static_cast<uint32_t>(y1);
    const int32_t sum = static_cast<int32_t>(dx * dx + dy * dy);
    return static_cast<float>(std::sqrt(static_cast<double>(sum)));
}

bool IsPointInWindow(HWND window, int x, int y)
{
    RECT rect;
    if (!GetWindowRect(window, &rect)) {
        return false;
    }
    return x >= 0 && x < rect.right - rect.left + 1 && y >= 0 && y < rect.bottom - rect.top + 1;
}

HWND GetTopLevelParent(HWND window)
{
    if (window == nullptr) {
        return nullptr;
    }
    const HWND desktop = GetDesktopWindow();
    HWND current = window;
    for (HWND parent = GetParent(current); parent != nullptr && parent != desktop;
         parent = GetParent(current)) {
        current = parent;
    }
    return current;
}

POINT WindowToScreen(HWND window, int x, int y)
{
    RECT rect{};
    if (!GetWindowRect(window, &rect)) {
        // A window that has gone has no place on the screen: the point is left as it was.
        return POINT{x, y};
    }
    return POINT{x + rect.left, y + rect.top};
}

RECT OffsetRectX(RECT rect, int dx)
{
    return RECT{rect.left + dx, rect.top, rect.right + dx, rect.bottom};
}

RECT OffsetRectY(RECT rect, int dy)
{
    return RECT{rect.left, rect.top + dy, rect.right, rect.bottom + dy};
}

void InflateRectBy(RECT& rect, int n)
{
    rect.left -= n;
    rect.top -= n;
    rect.right += n;
    rect.bottom += n;
}

RECT NormalizeRect(RECT rect)
{
    const RECT moved = OffsetRectX(rect, -rect.left);
    return OffsetRectY(moved, -moved.top);
}
