#include "game/Engine.h"

#include <process.h>

#include "game/GameScreen.h"
#include "game/StatusString.h"
#include "settings/Settings.h"

AtomicPoint g_clickPoint{-1, -1};
std::atomic<bool> g_hoverAfterClick{false};
std::string g_lastWorkerStatus;
ClickableTargets g_workerClickable = ClickableTargets::All();
ClickableTargets g_lastWorkerClickable = ClickableTargets::All();

namespace {

constexpr int kFirstDismissButton = 76;
constexpr int kLastDismissButton = 81;
constexpr int kCardsMarkA = 96;
constexpr int kCardsMarkB = 98;
constexpr int kEndOfGame = 97;

// The status position of the prediction range button the setting names, or 0.
int PredictionButtonPosition(int range)
{
    switch (range) {
    case 0: return 87; // 1-15
    case 1: return 86; // 16-30
    case 2: return 85; // 31-45
    case 3: return 84; // 46-60
    case 4: return 83; // 61-75
    default: return 0;
    }
}

struct BingoPair {
    int button;
    int mark;
    const AtomicPoint* point;
    size_t card; // 0 left, 1 middle, 2 right
};

// Left, middle and right card, in the order their buttons are pressed.
const BingoPair kBingoPairs[] = {
    {88, 93, &g_bingoButtonPoint88, 0},
    {90, 95, &g_bingoButtonPoint90, 1},
    {89, 94, &g_bingoButtonPoint89, 2},
};

bool IsNone(POINT p)
{
    return p.x == -1 && p.y == -1;
}

// Starts one worker; false (and idle again) when the thread cannot be started.
bool StartWorker(Engine* engine)
{
    g_clickPoint.store(-1, -1, std::memory_order_relaxed);
    g_engineBusy.store(true, std::memory_order_release);
    const uintptr_t thread = _beginthreadex(nullptr, 0, &TargetWorkerProc, engine, 0, nullptr);
    if (thread == 0) {
        g_engineBusy.store(false, std::memory_order_release);
        return false;
    }
    // Never joined: the worker ends by itself once it has published its point.
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return true;
}

} // namespace

Engine::~Engine()
{
    WaitForEngineIdle(kEngineExitWaitMs);
}

std::vector<int> Engine::NextActions(std::string status)
{
    const bool idle = !g_engineBusy.load(std::memory_order_acquire);
    if (idle) {
        g_workerStatus = status;
        g_workerCards = g_cards;
        g_workerClickable = g_clickableTargets;
    }
    const bool changed = g_lastWorkerStatus != g_workerStatus ||
                         CardsDiffer(g_workerCards, g_lastWorkerCards) ||
                         g_workerClickable != g_lastWorkerClickable || g_settingsChanged.load();

    for (int position = kFirstDismissButton; position <= kLastDismissButton; ++position) {
        if (IsShown(status, position)) {
            // The first call after the button has gone starts a fresh worker.
            g_lastWorkerStatus.clear();
            return {position};
        }
    }

    const int prediction = PredictionButtonPosition(predict);
    if (prediction != 0 && IsShown(status, prediction)) {
        return {prediction};
    }

    if (idle && changed) {
        g_lastWorkerStatus = g_workerStatus;
        g_lastWorkerCards = g_workerCards;
        g_lastWorkerClickable = g_workerClickable;
        // A settings change counts as handled only once a worker has seen it;
        // one made while a worker runs or a button shows waits for the next start.
        const bool settingsChanged = g_settingsChanged.exchange(false);
        if (!StartWorker(this) && settingsChanged) {
            g_settingsChanged.store(true);
        }
    }

    const POINT point = g_clickPoint.load(std::memory_order_acquire);
    if (point.x > -1 && point.y > -1) {
        return {99};
    }
    return {};
}

bool CardsDiffer(const std::vector<cardnum>& a, const std::vector<cardnum>& b)
{
    if (a.size() != b.size()) {
        return true;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].called != b[i].called || a[i].number != b[i].number) {
            return true;
        }
    }
    return false;
}

POINT ChooseClickTarget()
{
    POINT point{-1, -1};
    g_hoverAfterClick.store(false, std::memory_order_relaxed);
    if (!IsShown(g_workerStatus, kCardsMarkA) || !IsShown(g_workerStatus, kCardsMarkB)) {
        return point;
    }

    // A target that cannot take a click now is passed over, so that it does
    // not hold up every target after it.
    const bool everySquare = allsquares.load();
    for (size_t i = 0; i < g_workerCards.size(); ++i) {
        const cardnum& square = g_workerCards[i];
        if (i < g_workerClickable.squares.size() && !g_workerClickable.squares[i]) {
            continue;
        }
        if (square.called && square.number != 0 && (everySquare || square.bingoInk)) {
            point = POINT{square.x, square.y};
            g_hoverAfterClick.store(false, std::memory_order_relaxed);
            break;
        }
        if (square.called && square.centre) {
            point = POINT{square.x, square.y};
            g_hoverAfterClick.store(false, std::memory_order_relaxed);
            break;
        }
        if (square.mark) {
            point = POINT{square.x, square.y};
            g_hoverAfterClick.store(true, std::memory_order_relaxed);
            break;
        }
    }

    const bool saveBingos = savebingo.load();
    const bool gameEnding = IsShown(g_workerStatus, kEndOfGame);
    for (const BingoPair& pair : kBingoPairs) {
        if (saveBingos && !gameEnding) {
            continue;
        }
        if (IsNone(point) && IsShown(g_workerStatus, pair.button) &&
            IsShown(g_workerStatus, pair.mark) && g_workerClickable.bingoButtons[pair.card]) {
            point = pair.point->load();
            g_hoverAfterClick.store(false, std::memory_order_relaxed);
        }
    }
    return point;
}

unsigned __stdcall TargetWorkerProc(void* /*engine*/)
{
    const POINT point = ChooseClickTarget();
    g_clickPoint.store(point, std::memory_order_relaxed);
    // Clearing the flag publishes the point and the hover flag.
    g_engineBusy.store(false, std::memory_order_release);
    return 0;
}
