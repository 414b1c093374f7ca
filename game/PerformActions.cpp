// Clicking a decision of the engine on the game window.
#include <cstdlib>

#include "game/ActionTarget.h"
#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/GameSight.h"
#include "game/RunState.h"
#include "screen/Geometry.h"
#include "screen/Input.h"
#include "settings/Settings.h"

namespace {

constexpr int kFirstDismissButton = 76;
constexpr int kLastDismissButton = 81;
constexpr int kFirstPredictionButton = 83;
constexpr int kLastPredictionButton = 87;
constexpr int kClickPointCode = 99;
constexpr int kPrimaryButton = 0;
constexpr int kCursorRestoreMs = 20;
constexpr DWORD kPausePerSpeedStepMs = 301;

bool LiesInWindow(HWND window, const RECT& rect)
{
    return IsPointInWindow(window, rect.left, rect.top) &&
           IsPointInWindow(window, rect.right, rect.bottom);
}

// True when the pixel at the window-relative point shows the game window
// itself (or one of its children), not a window lying over it.
bool ShowsGameWindow(HWND game, POINT point)
{
    return ConvertWindowPointToScreen(game, point) && PixelShowsWindow(game, point);
}

// One click at a random point of `area`, sent only when that point is not
// covered by another window. The pointer is put back 20 ms after the release.
bool ClickUncovered(HWND game, const RECT& area)
{
    const long width = area.right - area.left;
    const long height = area.bottom - area.top;
    if (width <= 0 || height <= 0) {
        return false;
    }
    const POINT point{rand() % width + area.left, rand() % height + area.top};
    if (!ShowsGameWindow(game, point)) {
        return false;
    }
    const RECT pixel{point.x, point.y, point.x + 1, point.y + 1};
    return ClickInRectOnce(game, pixel, kPrimaryButton, true, kCursorRestoreMs, 0);
}

} // namespace

ActionPause g_actionPause = WaitPumping;

bool IsClickableCode(int code)
{
    return (code >= kFirstDismissButton && code <= kLastDismissButton) ||
           (code >= kFirstPredictionButton && code <= kLastPredictionButton) ||
           code == kClickPointCode;
}

bool ActionTargetRect(int code, const RECT (&regions)[kStatusLength], POINT clickPoint,
                      RECT& target)
{
    if (!IsClickableCode(code)) {
        return false;
    }
    const RECT rect = code == kClickPointCode ? ClickPointBox(clickPoint) : regions[code];
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return false;
    }
    target = rect;
    return true;
}

DWORD ActionPauseMs(int playSpeed)
{
    const int speed = playSpeed < 1 ? 1 : (playSpeed > 10 ? 10 : playSpeed);
    return static_cast<DWORD>(speed) * kPausePerSpeedStepMs;
}

bool GameScreen::PerformActions(const std::vector<int>& decision)
{
    if (!IsReady() || IsMouseButtonDown(false)) {
        return true;
    }
    for (size_t j = 0; j < decision.size(); ++j) {
        if (!g_autoPlay.load() || !IsGameForeground()) {
            break;
        }
        const int code = decision[j];
        // The click point belongs to the worker until it has published it.
        const bool pointReady = code != kClickPointCode || !g_engineBusy.load(std::memory_order_acquire);
        RECT target{};
        if (pointReady && ActionTargetRect(code, regions, g_clickPoint.load(), target) &&
            LiesInWindow(gameWindow, target)) {
            const bool clicked = ClickUncovered(gameWindow, target);
            if (clicked && code == kClickPointCode && g_hoverAfterClick.load()) {
                MoveMouseInRect(gameWindow, g_hoverBox, true, kCursorRestoreMs);
            }
        }
        // A quit message during the pause ends the program: no more clicks.
        if (j + 1 < decision.size() && !g_actionPause(ActionPauseMs(PlaySpeed))) {
            break;
        }
    }
    return true;
}
