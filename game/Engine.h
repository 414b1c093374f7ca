// Decides what to click next: a dismiss button that shows, the chosen
// prediction button, or the square / bingo button a short-lived worker thread
// picks on the cards.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "game/AtomicPoint.h"
#include "game/CardSquare.h"
#include "game/CardsInSight.h"

class Engine {
public:
    virtual ~Engine();
    // Returns zero or one action code: 76..81, 83..87 or 99.
    std::vector<int> NextActions(std::string status);
};

// Hand-over between the GUI thread and the worker. The worker writes the hover
// flag and the point, then clears the busy flag with release order; the GUI
// thread reads the busy flag with acquire order before it reads the point.
extern std::atomic<bool> g_engineBusy;
extern AtomicPoint g_clickPoint;
extern std::atomic<bool> g_hoverAfterClick;
extern std::string g_workerStatus;
extern std::vector<cardnum> g_workerCards;
extern std::string g_lastWorkerStatus;
extern std::vector<cardnum> g_lastWorkerCards;
// The click targets the worker may choose, copied from the scan's with the
// cards; a change of them is a change the worker acts on.
extern ClickableTargets g_workerClickable;
extern ClickableTargets g_lastWorkerClickable;

POINT ChooseClickTarget();
unsigned __stdcall TargetWorkerProc(void* engine);
bool CardsDiffer(const std::vector<cardnum>& a, const std::vector<cardnum>& b);
// How long the end of the program waits for a worker that is still choosing.
inline constexpr DWORD kEngineExitWaitMs = 2000;

// Waits up to `ms` for a running worker to finish (used at shutdown); false
// when it is still busy then. Inline so that the exit guard beside the
// worker's inputs can wait without the rest of the engine.
inline bool WaitForEngineIdle(DWORD ms)
{
    const DWORD start = GetTickCount();
    while (g_engineBusy.load(std::memory_order_acquire)) {
        if (GetTickCount() - start >= ms) {
            return false;
        }
        Sleep(1);
    }
    return true;
}
