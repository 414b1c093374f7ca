// GameScreen's life, its state queries, the blank status string's filling and
// the values the detectors leave behind (the program's global objects among
// them are defined with the others in app/ProgramGlobals.cpp).
#include "game/GameScreen.h"

#include "game/ScanPicture.h"
#include "screen/Capture.h"

uint8_t g_cardBingo[3] = {0, 0, 0};
RECT g_hoverBox{0, 0, 0, 0};
RECT g_cardsSnapshotRect{0, 0, 0, 0};

void InitBlankStatusString()
{
    g_blankStatusString.clear();
    for (int i = 0; i < kStatusLength; ++i) {
        g_blankStatusString += kNotShown;
    }
}

GameScreen::GameScreen() = default;

GameScreen::~GameScreen()
{
    if (g_gameWindowShot != nullptr) {
        DeleteObject(g_gameWindowShot);
        g_gameWindowShot = nullptr;
    }
}

bool GameScreen::HasWindow() const
{
    return gameWindow != nullptr;
}

bool GameScreen::IsReady() const
{
    return gameWindow != nullptr && anchorX != 0 && anchorY != 0;
}

bool GameScreen::IsGameForeground() const
{
    return IsReady() && GetForegroundWindow() == gameWindow;
}

void GameScreen::ActivateGameWindow()
{
    SetForegroundWindow(gameWindow);
}

void GameScreen::CaptureCardsSnapshot(RECT rect)
{
    g_cardsSnapshotRect = rect;
    g_cardsSnapshot.Reset();
    HBITMAP picture = nullptr;
    const bool captured = GamePixels(gameWindow).Capture(rect, picture);
    if (captured) {
        g_cardsSnapshot.Attach(picture);
    } else if (picture != nullptr) {
        // A black stand-in for pixels that could not be had: not a picture of the cards.
        DeleteObject(picture);
    }
}

int GameScreen::CountCardBingos()
{
    int count = 0;
    for (uint8_t seen : g_cardBingo) {
        if (seen != 0) {
            ++count;
        }
    }
    return count;
}

void GameScreen::ResetCardBingos()
{
    for (uint8_t& seen : g_cardBingo) {
        seen = 0;
    }
}
