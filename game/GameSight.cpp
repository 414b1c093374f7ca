/*
 * Answers whether the game window shows a given window-relative pixel on the screen now, and
 * applies that to the card squares, board cells and click targets. SeesPoint shifts the point by
 * the window's top-left corner, then requires it inside the window rectangle, on some monitor and,
 * if it falls in the rectangle of a window above, approved by the owner test. SeesRect samples
 * five points of an inclusive rectangle through SeesPoint. A default GameSight has an all-zero
 * window rectangle, so every point fails the first test.
 */
#include "game/GameSight.h"

#include <utility>

#include "game/ActionTarget.h"
#include "game/ScreenLayout.h"

namespace {

// Right and bottom exclusive, as window and monitor rectangles are.
bool Contains(const RECT& rect, POINT p)
{
    return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

bool IsNone(POINT p)
{
    return p.x == -1 && p.y == -1;
}

} // namespace

GameSight::GameSight(RECT window, std::vector<RECT> monitors, std::vector<RECT> windowsAbove,
                     OwnerTest owns)
    : m_window(window),
      m_monitors(std::move(monitors)),
      m_windowsAbove(std::move(windowsAbove)),
      m_owns(std::move(owns))
{
}

bool GameSight::SeesPoint(int x, int y) const
{
    // With the window's left edge at 200 and x = 10, screen.x is 210; negative or too large x
    // falls outside the window rectangle.
    const POINT screen{m_window.left + x, m_window.top + y};
    if (!Contains(m_window, screen)) {
        return false;
    }
    bool onMonitor = false;
    // A point on any one monitor is enough; gaps between monitors of the virtual desktop fail
    // here.
    for (const RECT& monitor : m_monitors) {
        onMonitor = onMonitor || Contains(monitor, screen);
    }
    if (!onMonitor) {
        return false;
    }
    // The first covering rectangle that holds the point decides; without an owner test the pixel
    // counts as hidden.
    for (const RECT& above : m_windowsAbove) {
        if (Contains(above, screen)) {
            // Only the window system knows whether that window shows here.
            return m_owns && m_owns(screen);
        }
    }
    return true;
}

bool GameSight::SeesRect(const RECT& rect) const
{
    // The rectangle is inclusive, so its right and bottom edges are sampled: {10,20,30,40} tests
    // (10,20), (30,20), (10,40), (30,40) and (20,30); pixels between samples go unchecked.
    const int midX = rect.left + (rect.right - rect.left) / 2;
    const int midY = rect.top + (rect.bottom - rect.top) / 2;
    return SeesPoint(rect.left, rect.top) && SeesPoint(rect.right, rect.top) &&
           SeesPoint(rect.left, rect.bottom) && SeesPoint(rect.right, rect.bottom) &&
           SeesPoint(midX, midY);
}

CardsInSight SightOfCards(const GameSight& sight, int ax, int ay)
{
    CardsInSight inSight;
    for (int index = 0; index < kCardSquares; ++index) {
        inSight.squares[static_cast<size_t>(index)] = sight.SeesRect(SquareReadBox(ax, ay, index));
    }
    // Board cells are indexed by called number from 1, so index 0 keeps its default value.
    for (int number = 1; number <= kHighestCalledNumber; ++number) {
        inSight.boardCells[static_cast<size_t>(number)] =
            sight.SeesRect(BoardProbeBox(ax, ay, number));
    }
    return inSight;
}

ClickableTargets ClickableTargetsOf(const GameSight& sight, const SquareMask& squaresInSight,
                                    int ax, int ay, const std::array<POINT, 3>& bingoButtonPoints)
{
    ClickableTargets clickable;
    for (int index = 0; index < kCardSquares; ++index) {
        const size_t bit = static_cast<size_t>(index);
        // A square is clickable only when it is already in sight and the click box around its
        // centre is seen too.
        clickable.squares[bit] =
            squaresInSight[bit] && sight.SeesRect(ClickPointBox(SquareCentre(ax, ay, index)));
    }
    for (size_t card = 0; card < bingoButtonPoints.size(); ++card) {
        const POINT point = bingoButtonPoints[card];
        clickable.bingoButtons[card] = !IsNone(point) && sight.SeesRect(ClickPointBox(point));
    }
    return clickable;
}
