// One look at the game: the status string, the cards with their daubing
// marks while they show, and the first picture of every element that showed.
#include "game/CardLogic.h"
#include "game/DetectorTable.h"
#include "game/GameScreen.h"
#include "game/ScanPicture.h"
#include "game/ScreenLayout.h"
#include "screen/Input.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstdint>
#include <utility>

std::string g_scanStatus;
std::vector<int> g_rememberedNumbers;
CTransBmp g_regionBitmaps[kStatusLength];
bool g_newCardsDue = false;

namespace {

ScanTestHooks g_scanHooks;

bool LocateForScan(GameScreen& screen)
{
    return g_scanHooks.locateGameArea ? g_scanHooks.locateGameArea(screen)
                                      : screen.LocateGameArea();
}

bool PrimaryButtonDown()
{
    return g_scanHooks.primaryButtonDown ? g_scanHooks.primaryButtonDown()
                                         : IsMouseButtonDown(false);
}

// The blank answer, whole even if the start-up has not filled it yet.
std::string BlankStatus()
{
    if (static_cast<int>(g_blankStatusString.size()) == kStatusLength) {
        return g_blankStatusString;
    }
    return std::string(kStatusLength, kNotShown);
}

} // namespace

void SetScanTestHooks(ScanTestHooks hooks)
{
    g_scanHooks = std::move(hooks);
}

std::string GameScreen::Scan()
{
    const uint64_t conversionsBefore = GameShotGeneration();
    if (!LocateForScan(*this)) {
        return BlankStatus();
    }
    if (static_cast<int>(g_scanStatus.size()) != kStatusLength) {
        g_scanStatus = BlankStatus();
    }
    if (PrimaryButtonDown()) {
        return g_scanStatus;
    }
    // Every detector and reader below reads this scan's screenshot in memory.
    const ScanPicture picture(gameWindow, conversionsBefore);

    for (int position : kScanDetectorOrder) {
        g_scanStatus[static_cast<size_t>(position)] = RunDetector(position);
    }

    const bool betweenGames = ShowsBetweenGamesScreen(g_scanStatus);
    if (betweenGames) {
        g_newCardsDue = true;
    }
    if (IsShown(g_scanStatus, 96) && IsShown(g_scanStatus, 98)) {
        ReadCards();
        if (g_newCardsDue && !betweenGames) {
            // A new game's cards: what was read from the last game's squares
            // would let its numbers stand for squares of these cards.
            g_rememberedNumbers.clear();
            g_newCardsDue = false;
        }
        MarkCalledNumbers(g_cards);
        ApplyRememberedNumbers(g_cards, g_rememberedNumbers, predaub, missdaub);
        CaptureCardsSnapshot(CardsSnapshotRect(anchorX, anchorY));
    }

    CaptureMarkedRegions(g_scanStatus);
    return g_scanStatus;
}

void GameScreen::CaptureMarkedRegions(std::string status)
{
    const int count = std::min(static_cast<int>(status.size()), kStatusLength);
    const GamePixels pixels(gameWindow);
    for (int position = 0; position < count; ++position) {
        if (status[static_cast<size_t>(position)] != kShown || !g_regionBitmaps[position].IsNull()) {
            continue;
        }
        HBITMAP picture = nullptr;
        if (pixels.Capture(regions[position], picture)) {
            g_regionBitmaps[position].Attach(picture);
        } else if (picture != nullptr) {
            // Black where the pixels could not be had: try again at the next showing.
            DeleteObject(picture);
        }
    }
}
