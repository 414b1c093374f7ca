// The program's view of the game window: the window, the anchor point of the
// game area, a text reader and the 100 regions laid out from the anchor point.
// All coordinates are window-relative (origin at the top-left corner of the
// window's outer rectangle); rectangles are inclusive on all four sides.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/AtomicPoint.h"
#include "game/CardSquare.h"
#include "game/CardsInSight.h"
#include "game/GameSight.h"
#include "game/StatusString.h"
#include "skin/TransBmp.h"
#include "textrecog/TextRecog.h"

class GameScreen {
public:
    GameScreen();
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // --- state ---
    bool HasWindow() const;
    bool IsReady() const;
    bool IsGameForeground() const;
    void ActivateGameWindow();

    // --- regions and detectors ---
    void LayoutRegions();
    char DetectRegion76();
    char DetectRegion77();
    char DetectRegion78();
    char DetectRegion79();
    char DetectRegion80();
    char DetectRegion81();
    char DetectPlayAgain82();
    char DetectPredictButton83();
    char DetectPredictButton84();
    char DetectPredictButton85();
    char DetectPredictButton86();
    char DetectPredictButton87();
    char DetectBingoButton88();
    char DetectBingoButton89();
    char DetectBingoButton90();
    char DetectRegion91();
    char DetectCardBingo93();
    char DetectCardBingo94();
    char DetectCardBingo95();
    char DetectRegion96();
    char DetectEndOfGame97();
    char DetectRegion98();
    // Runs the detector of `position` (76-91, 93-98) and returns its answer;
    // '.' for a position without a detector.
    char RunDetector(int position);
    void CaptureCardsSnapshot(RECT rect);
    static int CountCardBingos();
    static void ResetCardBingos();

    // --- one look at the game ---
    std::string Scan();
    void CaptureMarkedRegions(std::string status);

    // --- cards, board and number readers ---
    void ReadCards();
    // Reads only the squares in sight; the others are left blank (number 0,
    // not unreadable) at their place.
    void ReadCards(const SquareMask& inSight);
    void MarkCalledNumbers(std::vector<cardnum>& cards);
    // Probes only the board cells in sight; for a cell out of sight a square
    // keeps the called flag `earlier` (the last card list) gave it.
    void MarkCalledNumbers(std::vector<cardnum>& cards, const BoardMask& cellsInSight,
                           const std::vector<cardnum>& earlier);
    int ReadSquareNumber(RECT rect);
    int ReadSquareNumberGrey(RECT rect);
    int ReadResultTokens();
    int ReadTokenCount();
    int ReadScore();

    // --- clicking a decision ---
    bool PerformActions(const std::vector<int>& decision);

    // --- finding the game ---
    bool FindGameWindow();
    bool LocateGameArea();

    // Fields, in the order the rest of the program knows them.
    HWND gameWindow = nullptr;     // the browser window that shows the game; null = none
    TextRecog textRecog;           // used by the number readers
    int anchorX = 0;               // anchor point; (0, 0) = not found
    int anchorY = 0;
    RECT regions[kStatusLength]{}; // region p belongs to status position p
};

// --- values the detectors leave behind ---
extern AtomicPoint g_bingoButtonPoint88;   // centre of the last hit; (-1, -1) until then
extern AtomicPoint g_bingoButtonPoint89;
extern AtomicPoint g_bingoButtonPoint90;
extern uint8_t g_cardBingo[3];             // card k's bingo mark seen since the last counted game
extern RECT g_hoverBox;                    // visited for 20 ms after a corrective click
extern CTransBmp g_cardsSnapshot;          // picture of the three cards for the display
extern RECT g_cardsSnapshotRect;

// --- values of the scan ---
extern std::string g_scanStatus;             // updated in place by every full scan
extern std::vector<int> g_rememberedNumbers; // last number read per square, 0 when none
extern CTransBmp g_regionBitmaps[kStatusLength]; // first picture of each region that showed
// Set when a screen between two games (76-78) shows; the next card reading
// without one forgets the remembered numbers (the cards are a new game's).
extern bool g_newCardsDue;
// The click targets of the last card reading that can take a click; every
// target until a scan has measured them.
extern ClickableTargets g_clickableTargets;

// Test seam of GameScreen::Scan: a test replaces the game-area location, the
// primary-button query and the sight of the game window so that a scan runs
// on a picture the test made. Empty functions restore the real ones.
struct ScanTestHooks {
    std::function<bool(GameScreen&)> locateGameArea;
    std::function<bool()> primaryButtonDown;
    std::function<GameSight(GameScreen&)> measureSight;
};
void SetScanTestHooks(ScanTestHooks hooks);

// --- values of the game window discovery ---
extern HWND g_cachedGameWindow; // the game window once its anchor point was confirmed in it
extern HWND g_mainWnd;          // the program's own main window: never taken for the game

// --- values of the game area location ---
extern bool g_gameAreaFound;
extern HWND g_lastGameWindow;
extern RECT g_windowRect[2];          // [0] this call, [1] the previous call
extern DWORD g_gameWindowSeenTick;
extern bool g_newGameWindow;          // a zoom reset is pending for a newly seen window
extern bool g_resizeMarkSeen;
extern POINT g_resizeMarkHit;
extern int g_searchPhase;             // 1..6 while searching, 7 once found
extern POINT g_anchorHit;
extern bool g_altArt;                 // the alternative art is showing
extern bool g_resultsLayout2;         // the second results layout is showing
extern bool g_anchorByBoardArt;       // anchor found by the board-art corner

// --- window discovery helpers ---
using WindowList = std::vector<HWND>;
int EnumCandidateWindows(WindowList& list);
BOOL CALLBACK CollectCandidateWindowProc(HWND window, LPARAM list);
struct ChildWindowSearch {
    std::vector<std::string> include;
    std::vector<std::string> exclude;
    bool matchCase = false;
    HWND result = nullptr;
};
HWND FindChildByTextLists(HWND parent, const std::vector<std::string>& include,
                          const std::vector<std::string>& exclude, bool matchCase);
HWND FindChildByClassLists(HWND parent, const std::vector<std::string>& include,
                           const std::vector<std::string>& exclude, bool matchCase);
HWND FindChildByText(HWND parent, const char* text, bool matchCase);
HWND FindChildByClass(HWND parent, const char* classText, bool matchCase);
BOOL CALLBACK MatchChildByTextProc(HWND child, LPARAM search);
BOOL CALLBACK MatchChildByClassProc(HWND child, LPARAM search);
