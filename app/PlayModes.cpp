/*
 * Decides the play modes using only each function's arguments, except SampleHold, which writes
 * through HoldClock's references into the variables the caller binds. Status checks go through
 * IsShown, and the auto-play pace reuses the action pause.
 */
#include "app/PlayModes.h"

#include <ctime>

#include "game/ActionTarget.h"
#include "game/StatusString.h"
#include "screen/Geometry.h"

DWORD g_playHintStartTick = 0;
bool g_keepFrontWaited = false;
DWORD g_holdStartTick = 0;
POINT g_holdAnchor = {0, 0};
bool g_holdClockStarted = false;

namespace {

constexpr int kPlayAgain = 82;
constexpr int kCardsMarkA = 96;
constexpr int kCardsMarkB = 98;
constexpr UINT kHourMs = 3600000;
constexpr UINT kLimitHours[] = {1, 2, 4, 8, 16, 24};
constexpr ULONGLONG kDaySeconds = 24 * 60 * 60;

} // namespace

UINT AutoPlayPeriodMs(int playSpeed)
{
    // The same pace as the pause between two clicks of one decision.
    return ActionPauseMs(playSpeed);
}

PlayTimeLimit PlayTimeLimitFor(int playTime)
{
    if (playTime >= 0 && playTime < kPlayTimeNeverStop) {
        // Indexes 0 to 5 pick the hours: e.g. PlayTime 2 arms 4 h = 14,400,000 ms, and the
        // largest, 24 h = 86,400,000 ms, fits a UINT.
        return PlayTimeLimit{PlayTimeLimit::Action::Arm, kLimitHours[playTime] * kHourMs};
    }
    if (playTime == kPlayTimeNeverStop) {
        return PlayTimeLimit{PlayTimeLimit::Action::Kill, 0};
    }
    return PlayTimeLimit{};
}

PlayFlags AfterToggle(PlayFlags flags, bool gameAreaFound)
{
    // Auto-play on means this toggle stops it, and auto-play off without a game area means a
    // refused start; both cases clear the play-hint flag as well.
    if (flags.autoPlay || !gameAreaFound) {
        return PlayFlags{};
    }
    return PlayFlags{true, flags.playHintMode};
}

bool PlayHintMayStart(bool gameReady, bool autoPlay, bool stepReady)
{
    return gameReady && !autoPlay && stepReady;
}

bool LostWindowStops(bool autoPlay, bool hasWindow)
{
    return autoPlay && !hasWindow;
}

bool GameEndStops(bool alwaysPlayAgain, const std::string& status)
{
    return !alwaysPlayAgain && IsShown(status, kPlayAgain);
}

bool PlayHintRunEnds(bool playHintMode, bool clickedSomething, DWORD sincePressMs)
{
    return playHintMode && (clickedSomething || sincePressMs >= kPlayHintGiveUpMs);
}

bool ClickPointValid(POINT point)
{
    return point.x > -1 && point.y > -1;
}

bool CardsStillShow(const std::string& status)
{
    return IsShown(status, kCardsMarkA) && IsShown(status, kCardsMarkB);
}

bool SampleHold(HoldClock clock, bool buttonDown, bool autoPlay, POINT pointer, DWORD now)
{
    // Writes go through the references, so the caller's tick, anchor and flag change.
    if (!clock.started) {
        clock.started = true;
        clock.startTick = now;
    }
    // Keeping the tick current means a later press counts from its own moment.
    if (!buttonDown || !autoPlay) {
        clock.startTick = now;
        return false;
    }
    if (PointDistance(clock.anchor.x, clock.anchor.y, pointer.x, pointer.y) > kHoldStillDistance) {
        clock.anchor = pointer;
        clock.startTick = now;
    }
    // E.g. held still since tick 10,000: at 13,000 the difference of 3000 reaches the limit.
    return now - clock.startTick >= kEmergencyHoldMs;
}

const char* MonitorLineText(bool engineBusy, bool autoPlay)
{
    if (engineBusy) {
        return "Thinking...";
    }
    return autoPlay ? "Playing..." : "Monitoring game...";
}

const char* SearchLineText(bool hasWindow, bool newGameWindow)
{
    if (!hasWindow) {
        return "Game Not Found";
    }
    return newGameWindow ? "searching for game area" : "Searching for game area";
}

std::string ElapsedClockText(ULONGLONG elapsedMs)
{
    // The span taken as a time of day.
    const ULONGLONG seconds = (elapsedMs / 1000) % kDaySeconds;
    // E.g. 90,061,000 ms is 90,061 s, which is 3,661 s after the day wraps: 01:01:01.
    std::tm timeOfDay{};
    timeOfDay.tm_hour = static_cast<int>(seconds / 3600);
    timeOfDay.tm_min = static_cast<int>(seconds / 60 % 60);
    timeOfDay.tm_sec = static_cast<int>(seconds % 60);
    char text[16] = {};
    // The eight characters and the terminator fit the 16-byte buffer.
    std::strftime(text, sizeof(text), "%H:%M:%S", &timeOfDay);
    return text;
}
