// Which pixels of the game window can be seen on the screen now. The
// screenshot of the game window copies the screen under its rectangle, so a
// pixel that lies on no monitor of the virtual desktop, or under another
// window, is not the game's: it must not be read, nor clicked.
//
// Measured once per scan on the GUI thread; the answers are plain arithmetic
// except for pixels that lie inside the rectangle of a window above the game,
// where the window system is asked who owns the pixel (a click-through or
// shaped window there may still leave the game's pixel showing).
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "game/CardsInSight.h"

class GameSight {
public:
    // True when the screen pixel shows the game window or one of its children.
    using OwnerTest = std::function<bool(POINT screen)>;

    // Sees nothing.
    GameSight() = default;
    // `window`: the game window's outer rectangle on the screen (right and
    // bottom exclusive, as GetWindowRect gives it); `monitors`: every
    // monitor's rectangle; `windowsAbove`: the rectangles of the visible
    // windows above the game window.
    GameSight(RECT window, std::vector<RECT> monitors, std::vector<RECT> windowsAbove,
              OwnerTest owns);

    // A window-relative pixel.
    bool SeesPoint(int x, int y) const;
    // A window-relative inclusive rectangle, judged by its four corners and
    // its centre.
    bool SeesRect(const RECT& rect) const;

private:
    RECT m_window{};
    std::vector<RECT> m_monitors;
    std::vector<RECT> m_windowsAbove;
    OwnerTest m_owns;
};

// The sight of the game window `game` as the screen shows it now. A window
// that has gone sees nothing.
GameSight MeasureGameSight(HWND game);

// True when the screen pixel shows `game` itself or one of its children, not
// a window lying over it.
bool PixelShowsWindow(HWND game, POINT screen);

// The squares and board cells in sight, laid out from the anchor point.
CardsInSight SightOfCards(const GameSight& sight, int ax, int ay);

// The squares in sight whose click box is seen too, and the bingo buttons
// whose click box around their last hit is seen (left, middle, right card;
// (-1, -1) = never found).
ClickableTargets ClickableTargetsOf(const GameSight& sight, const SquareMask& squaresInSight,
                                    int ax, int ay, const std::array<POINT, 3>& bingoButtonPoints);
