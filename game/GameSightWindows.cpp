// The window system's side of GameSight: the game window's place, the
// monitors and the windows that lie above the game.
#include "game/GameSight.h"

namespace {

constexpr int kMostWindows = 4096;

BOOL CALLBACK CollectMonitorProc(HMONITOR, HDC, LPRECT rect, LPARAM list)
{
    reinterpret_cast<std::vector<RECT>*>(list)->push_back(*rect);
    return TRUE;
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

bool PixelShowsWindow(HWND game, POINT screen)
{
    const HWND under = WindowFromPoint(screen);
    return under != nullptr && GetAncestor(under, GA_ROOT) == game;
}

GameSight MeasureGameSight(HWND game)
{
    RECT window{};
    if (game == nullptr || !IsWindow(game) || !GetWindowRect(game, &window)) {
        return GameSight();
    }
    std::vector<RECT> monitors;
    EnumDisplayMonitors(nullptr, nullptr, &CollectMonitorProc, reinterpret_cast<LPARAM>(&monitors));

    // Every window before the game in the Z order lies above it; only the
    // visible ones that reach into its rectangle can hide its pixels.
    // The walk is bounded: the Z order may change under it.
    std::vector<RECT> above;
    int walked = 0;
    for (HWND other = GetWindow(game, GW_HWNDPREV); other != nullptr && walked < kMostWindows;
         other = GetWindow(other, GW_HWNDPREV), ++walked) {
        RECT rect{};
        if (IsWindowVisible(other) && !IsIconic(other) && GetWindowRect(other, &rect) &&
            Overlap(rect, window)) {
            above.push_back(rect);
        }
    }
    return GameSight(window, std::move(monitors), std::move(above),
                     [game](POINT screen) { return PixelShowsWindow(game, screen); });
}
