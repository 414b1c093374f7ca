// The program's global objects, made before the program starts in the order
// of their definitions below and destroyed at exit in the reverse order.
//
// The application object comes first in that order but is defined with its
// class in App.cpp: the game, screen and settings libraries, and every unit
// test of them, need the objects of this file, while the application object
// drags the whole program (main dialog, support library import) behind it.
// So these objects form a small library of their own that the subsystem
// libraries link, and the application object stays with the program. Neither
// depends on the other's construction: the application object's constructor
// touches none of these, and none of these touches it.
#include "app/ProgramGlobals.h"

#include "game/CardSquare.h"
#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/StatusString.h"
#include "screen/Capture.h"
#include "settings/Settings.h"

// 2. The start sound's file name; the settings load may replace it.
std::string SoundFile = kDefaultSoundFile;
// 3. Empty until the main dialog's start fills it with 100 '.'.
std::string g_blankStatusString;
// 4. The first picture of each region that showed, for the display.
CTransBmp g_regionBitmaps[kStatusLength];
// 5. The picture of the three cards, for the display.
CTransBmp g_cardsSnapshot;
// 6-8. The decision worker's copies of its inputs, and the last ones it saw.
std::string g_workerStatus;
std::vector<cardnum> g_workerCards;
std::vector<cardnum> g_lastWorkerCards;
// 9. The cards as the latest scan read them.
std::vector<cardnum> g_cards;
// 10-12. The cards' bingo buttons, none seen yet.
AtomicPoint g_bingoButtonPoint88{-1, -1};
AtomicPoint g_bingoButtonPoint90{-1, -1};
AtomicPoint g_bingoButtonPoint89{-1, -1};
// 13. The last number read per square.
std::vector<int> g_rememberedNumbers;
// 14-15. Frame pens of the searches; they live as long as the process.
HPEN g_greenPen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
HPEN g_redPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));

// The decision worker reads objects 6, 7 and 10-12 while it runs. Its busy
// flag lives here, and the guard after it is the last object made, so the
// first destroyed: a process that ends while a worker is still choosing waits
// (a little) for it before the objects it reads go.
std::atomic<bool> g_engineBusy{false};

namespace {

struct WorkerExitGuard {
    ~WorkerExitGuard() { WaitForEngineIdle(kEngineExitWaitMs); }
} g_workerExitGuard;

} // namespace

// Filled by the main dialog's start for the windows that show them.
HICON g_iconBrowse = nullptr;
HICON g_iconPlay = nullptr;
