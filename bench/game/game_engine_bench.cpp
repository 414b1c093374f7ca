// One look at the running stand-in game and one decision of the engine:
// median cost of GameScreen::Scan in the found state (phase 7), split into the
// capture, its conversion into memory, the location's searches (resize mark and
// anchor), the detectors, the card reading and the cards snapshot; and the cost
// of one decision from the worker's start to the published point, split into
// the start of a thread and the choice itself. The machine's load average is
// printed beside the figures: they are those of a busy machine when it is high.
#include <windows.h>

#include <process.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/game/RunningGame.h"
#include "bench/support/BenchStart.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/LoadAverage.h"
#include "tests/standin_game/StandinProcess.h"
#include "game/Engine.h"
#include "game/GameAreaLocator.h"
#include "game/GameScreen.h"
#include "game/ScanPicture.h"
#include "game/ScreenLayout.h"
#include "game/StatusString.h"
#include "screen/Capture.h"
#include "settings/Settings.h"

namespace {

constexpr int kRounds = 200;

// Median microseconds of one call of `work`.
double MedianUs(int rounds, const std::function<void()>& work)
{
    return vxbench::TimePerCall(rounds, 1, [&](int) { work(); });
}

void RunDetectors(GameScreen& screen)
{
    // The order of a scan.
    screen.DetectRegion76();
    screen.DetectRegion77();
    screen.DetectRegion78();
    screen.DetectRegion98();
    screen.DetectPredictButton83();
    screen.DetectPredictButton84();
    screen.DetectPredictButton85();
    screen.DetectPredictButton86();
    screen.DetectPredictButton87();
    screen.DetectEndOfGame97();
    screen.DetectRegion79();
    screen.DetectRegion96();
    screen.DetectRegion80();
    screen.DetectBingoButton89();
    screen.DetectBingoButton90();
    screen.DetectCardBingo94();
    screen.DetectCardBingo95();
    screen.DetectRegion81();
    screen.DetectRegion91();
    screen.DetectCardBingo93();
    screen.DetectBingoButton88();
    screen.DetectPlayAgain82();
}

// Microseconds from starting a thread until it runs: the part of a decision
// that the worker design costs before any choosing.
std::atomic<bool> g_threadRan{false};

unsigned __stdcall MarkRun(void*)
{
    g_threadRan.store(true, std::memory_order_release);
    return 0;
}

double ThreadStartUs()
{
    g_threadRan.store(false);
    const double start = vxbench::NowUs();
    const uintptr_t thread = _beginthreadex(nullptr, 0, &MarkRun, nullptr, 0, nullptr);
    if (thread == 0) {
        return -1;
    }
    while (!g_threadRan.load(std::memory_order_acquire)) {
    }
    const double us = vxbench::NowUs() - start;
    WaitForSingleObject(reinterpret_cast<HANDLE>(thread), INFINITE);
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return us;
}

void PrintFigure(const char* name, double us, double targetUs)
{
    if (targetUs > 0) {
        std::printf("  %-40s %9.1f us   (target < %.0f us: %s)\n", name, us, targetUs,
                    us < targetUs ? "met" : "NOT met");
    } else {
        std::printf("  %-40s %9.1f us\n", name, us);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code =
            vxbench::StartOnly(argc, argv, "game_engine_bench", {standin::StandinProcess::ExecutablePath()})) {
        return *code;
    }
    InitBlankStatusString();
    standin::StandinProcess game;
    GameScreen screen;
    std::string status;
    if (!vxbench::StartRunningGame("game_engine_bench", game, screen, status)) {
        return 1;
    }

    std::printf("game_engine_bench: stand-in running game, %d rounds each, medians, %s\n",
                kRounds, vxbench::LoadAverageText().c_str());
    std::printf("GameScreen::Scan (phase 7, cards showing)\n");
    const double scan = MedianUs(kRounds, [&] { screen.Scan(); });
    const double capture = MedianUs(kRounds, [&] {
        CaptureWindowScreenshot(screen.gameWindow, g_gameWindowShot);
    });
    const double conversion = MedianUs(kRounds, [&] { ConvertGameWindowShot(); });
    const double locate = MedianUs(kRounds, [&] { screen.LocateGameArea(); });
    const double discovery = MedianUs(kRounds, [&] { screen.FindGameWindow(); });
    // The location's searches on the converted screenshot, as it runs them.
    RECT window{};
    GetWindowRect(screen.gameWindow, &window);
    const int width = window.right - window.left;
    const GameShot& shot = ConvertGameWindowShot();
    const RECT phase7 = SearchPhaseArea(7, width, window.bottom - window.top, g_anchorHit);
    const double resizeMark = MedianUs(kRounds, [&] {
        POINT hit{};
        FindResizeMark(shot, width, hit);
    });
    const double anchor = MedianUs(kRounds, [&] { SearchAnchorGroups(shot, phase7); });
    // The rest of a scan reads the location step's screenshot in memory, bound
    // as the scan binds it.
    double detectors = 0;
    double cards = 0;
    double snapshot = 0;
    {
        const uint64_t before = GameShotGeneration();
        screen.LocateGameArea();
        const ScanPicture picture(screen.gameWindow, before);
        if (!picture.IsBound()) {
            std::printf("game_engine_bench: the screenshot could not be bound\n");
            return 1;
        }
        detectors = MedianUs(kRounds, [&] { RunDetectors(screen); });
        cards = MedianUs(kRounds, [&] {
            screen.ReadCards();
            screen.MarkCalledNumbers(g_cards);
        });
        snapshot = MedianUs(kRounds, [&] {
            screen.CaptureCardsSnapshot(CardsSnapshotRect(screen.anchorX, screen.anchorY));
        });
    }
    PrintFigure("whole scan", scan, 6000);
    PrintFigure("  capture of the game window", capture, 0);
    PrintFigure("  conversion into memory", conversion, 0);
    PrintFigure("  locate (capture, conversion, searches)", locate, 0);
    PrintFigure("    finding the game window", discovery, 0);
    PrintFigure("    resize mark search (15 %)", resizeMark, 0);
    PrintFigure("    anchor search (phase 7)", anchor, 0);
    PrintFigure("  22 detectors", detectors, 0);
    PrintFigure("  card reading (75 squares + board)", cards, 0);
    PrintFigure("  cards snapshot", snapshot, 0);

    // The same work through the window functions of the pixel layer, which
    // cut a bitmap out of the screenshot for every question (no binding).
    constexpr int kWindowRounds = 5;
    std::printf("Without the screenshot in memory (%d rounds)\n", kWindowRounds);
    PrintFigure("  22 detectors", MedianUs(kWindowRounds, [&] { RunDetectors(screen); }), 0);
    PrintFigure("  card reading (75 squares + board)", MedianUs(kWindowRounds, [&] {
                    screen.ReadCards();
                    screen.MarkCalledNumbers(g_cards);
                }), 0);

    // Decisions: each round changes one called flag, so a worker starts; the
    // time runs from the call that starts it until the point is published.
    screen.Scan();
    Engine engine;
    std::vector<cardnum> cardsRead = g_cards;
    std::vector<double> decisions;
    std::vector<double> choices;
    std::vector<double> starts;
    for (int i = 0; i < kRounds; ++i) {
        g_cards = cardsRead;
        g_cards[static_cast<size_t>(i % kCardSquares)].called ^= 1;
        const double start = vxbench::NowUs();
        engine.NextActions(status);
        while (g_engineBusy.load(std::memory_order_acquire)) {
        }
        decisions.push_back(vxbench::NowUs() - start);

        const double chooseStart = vxbench::NowUs();
        volatile LONG sink = ChooseClickTarget().x;
        (void)sink;
        choices.push_back(vxbench::NowUs() - chooseStart);
        starts.push_back(ThreadStartUs());
    }
    std::printf("Engine decision\n");
    PrintFigure("worker start to published point", vxbench::Median(decisions), 1000);
    PrintFigure("  start of a thread until it runs", vxbench::Median(starts), 0);
    PrintFigure("  ChooseClickTarget alone", vxbench::Median(choices), 0);
    std::printf("%s\n", vxbench::LoadAverageText().c_str());
    return 0;
}
