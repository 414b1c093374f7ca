// One look at the game: the status string, the cards with their daubing
// marks while they show, and the first picture of every element that showed.
#include "game/CardLogic.h"
#include "game/DetectorTable.h"
#include "game/GameScreen.h"
#include "game/GameSight.h"
#include "game/ScanPicture.h"
#include "game/ScreenLayout.h"
#include "screen/Input.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstdint>
#include <utility>

std::string g_scanStatus;
bool g_newCardsDue = false;
ClickableTargets g_clickableTargets = ClickableTargets::All();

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

GameSight SightForScan(GameScreen& screen)
{
    return g_scanHooks.measureSight ? g_scanHooks.measureSight(screen)
                                    : MeasureGameSight(screen.gameWindow);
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
        // Only the game's own pixels are read: a square or board cell under
        // another window or off the screen keeps what earlier scans knew.
        const GameSight sight = SightForScan(*this);
        const CardsInSight inSight = SightOfCards(sight, anchorX, anchorY);
        std::vector<cardnum> earlier = std::move(g_cards);
        ReadCards(inSight.squares);
        const bool newGame = (g_newCardsDue && !betweenGames) ||
                             CarriesOtherNumbers(g_cards, inSight.squares, g_rememberedNumbers);
        if (newGame) {
            // A new game's cards: what was read from the last game's squares
            // would let its numbers stand for squares of these cards.
            g_rememberedNumbers.clear();
            earlier.clear();
        }
        if (!betweenGames) {
            g_newCardsDue = false;
        }
        KeepOutOfSightSquares(g_cards, earlier, inSight.squares);
        MarkCalledNumbers(g_cards, inSight.boardCells, earlier);
        ApplyRememberedNumbers(g_cards, g_rememberedNumbers, predaub, missdaub, inSight.squares);
        g_clickableTargets = ClickableTargetsOf(
            sight, inSight.squares, anchorX, anchorY,
            {g_bingoButtonPoint88.load(), g_bingoButtonPoint90.load(), g_bingoButtonPoint89.load()});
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
