#include "app/RunCounters.h"

#include <algorithm>
#include <cstdio>

#include "app/MainDlg.h"
#include "game/GameScreen.h"
#include "game/StatusString.h"

int g_gamesCount = 0;
int g_hiScore = 0;
int g_tokensCount = 0;
int g_bingosCount = 0;
// Both start set, so the first end seen after the program starts is counted
// without its game's start having been seen.
bool g_gameSeen = true;
bool g_gameStarted = true;
bool g_gameAdded = false;
bool g_endShowing = false;
bool g_endTotalsAdded = false;

namespace {

constexpr int kPlayAgain = 82;
constexpr int kFirstBlockingScreen = 76;
constexpr int kLastBlockingScreen = 78;

bool ShowsNothing(const std::string& status)
{
    return status.find(kShown) == std::string::npos;
}

bool AnyBlockingScreen(const std::string& status)
{
    for (int position = kFirstBlockingScreen; position <= kLastBlockingScreen; ++position) {
        if (IsShown(status, position)) {
            return true;
        }
    }
    return false;
}

int NotBelowZero(int reading)
{
    return std::max(reading, 0);
}

} // namespace

CounterLinesChanged UpdateRunCounters(const std::string& status, CounterReadings& readings)
{
    const bool boardArt = readings.AnchorByBoardArt();
    const bool layout2 = readings.ResultsLayout2();
    const bool playAgain = IsShown(status, kPlayAgain);
    const bool endShowing = playAgain || layout2;
    // A scan that found nothing (the game area lost for a moment) does not
    // end the end screen; any other scan without one does.
    if (endShowing) {
        g_endShowing = true;
    } else if (!ShowsNothing(status)) {
        if (g_endShowing) {
            // The game that ended is behind us: the next one is owed.
            g_gameAdded = false;
        }
        g_endShowing = false;
        g_endTotalsAdded = false;
    }

    bool count = false;
    if (boardArt) {
        g_gameSeen = true;
        count = g_gameStarted || playAgain;
    } else if (layout2) {
        count = g_gameSeen;
    } else if (playAgain) {
        count = g_gameSeen;
    } else if (readings.IsGameForeground() && !AnyBlockingScreen(status)) {
        g_gameStarted = true;
        g_gameSeen = true;
    }

    // What of this count is still owed: a game seen to start is added at the
    // board art, one whose start was missed by its end screen; an end
    // screen's totals by the first count that can add them.
    const bool addGame = count && boardArt && (g_gameStarted || !g_gameAdded);
    const bool addTotals = count && endShowing && !g_endTotalsAdded;
    CounterLinesChanged changed;
    if (!addGame && !addTotals) {
        return changed;
    }

    g_gameStarted = false;
    g_gameSeen = false;
    if (addGame) {
        g_gameAdded = true;
        ++g_gamesCount;
        changed.games = true;
    }
    if (!addTotals) {
        return changed;
    }

    g_endTotalsAdded = true;
    g_bingosCount += readings.CountCardBingos();
    readings.ResetCardBingos();
    const int resultTokens = NotBelowZero(readings.ReadResultTokens());
    const int tokenCount = NotBelowZero(readings.ReadTokenCount());
    const int score = NotBelowZero(readings.ReadScore());
    g_hiScore = std::max(g_hiScore, score);
    g_tokensCount += resultTokens + tokenCount;
    changed.totals = true;
    return changed;
}

void ResetRunCounters()
{
    g_gamesCount = 0;
    g_hiScore = 0;
    g_tokensCount = 0;
    g_bingosCount = 0;
    g_gameSeen = true;
    g_gameStarted = true;
    g_gameAdded = false;
    g_endShowing = false;
    g_endTotalsAdded = false;
}

std::string CounterLineText(int line)
{
    const char* format = nullptr;
    int value = 0;
    switch (line) {
    case 2: format = "Games: %d"; value = g_gamesCount; break;
    case 3: format = "HiScore: %d"; value = g_hiScore; break;
    case 4: format = "Tokens: %d"; value = g_tokensCount; break;
    case 5: format = "Bingos: %d"; value = g_bingosCount; break;
    default: return std::string();
    }
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

bool GameScreenCounterReadings::AnchorByBoardArt() const
{
    return g_anchorByBoardArt;
}

bool GameScreenCounterReadings::ResultsLayout2() const
{
    return g_resultsLayout2;
}

bool GameScreenCounterReadings::IsGameForeground() const
{
    return m_screen.IsGameForeground();
}

int GameScreenCounterReadings::CountCardBingos()
{
    return GameScreen::CountCardBingos();
}

void GameScreenCounterReadings::ResetCardBingos()
{
    GameScreen::ResetCardBingos();
}

int GameScreenCounterReadings::ReadResultTokens()
{
    return m_screen.ReadResultTokens();
}

int GameScreenCounterReadings::ReadTokenCount()
{
    return m_screen.ReadTokenCount();
}

int GameScreenCounterReadings::ReadScore()
{
    return m_screen.ReadScore();
}

void CBaseTemplateDlg::UpdateCounters(std::string status)
{
    GameScreenCounterReadings readings(m_gameScreen);
    const CounterLinesChanged changed = UpdateRunCounters(status, readings);
    if (changed.games) {
        SetStatusText(2, CounterLineText(2).c_str(), true);
    }
    if (changed.totals) {
        for (int line = 3; line <= 5; ++line) {
            SetStatusText(line, CounterLineText(line).c_str(), true);
        }
    }
}
