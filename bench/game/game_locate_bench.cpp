// Figures of one GameScreen::LocateGameArea call against the stand-in game's
// window: each sweep phase (1-6, a quarter or a strip of the window) and the
// found phase 7 (a 51 x 51 box), as medians, with the share of the one screen
// capture per call.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/BenchStart.h"
#include "bench/support/BenchTiming.h"
#include "game/GameAreaLocator.h"
#include "game/GameScreen.h"
#include "screen/Capture.h"
#include "tests/standin_game/StandinProcess.h"
#include "tests/support/PumpedWait.h"

namespace {

// An odd count gives each phase's list of times one middle value.
constexpr int kRepeats = 21;

// One call in `phase`: the location state is set so that the call searches it.
double TimedCall(GameScreen& screen, int phase, bool& found)
{
    // In the found phase the flag alone is set, so the call searches the box around the anchor
    // that the warm-up loop located.
    if (phase == kFoundPhase) {
        g_gameAreaFound = true;
    } else {
        // Otherwise the phase before the wanted one is stored, so the call searches `phase` next:
        // phase 3 stores 2.
        g_gameAreaFound = false;
        g_searchPhase = phase - 1;
    }
    // Only the call is timed, not the state setup; the call takes its own capture, which the
    // percentages below compare against.
    const double start = vxbench::NowMs();
    found = screen.LocateGameArea();
    return vxbench::NowMs() - start;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code =
            vxbench::StartOnly(argc, argv, "game_locate_bench", {standin::StandinProcess::ExecutablePath()})) {
        return *code;
    }
    standin::StandinProcess game;
    std::string error;
    const std::vector<std::string> args = {"--class", "chrome",        "--view", "848x600",
                                           "--start-screen", "game", "--pos", "30,30"};
    if (!game.Start(args, error)) {
        std::printf("game_locate_bench: %s\n", error.c_str());
        return 1;
    }
    SetForegroundWindow(game.Window());
    vxtest::PumpedWait(600);

    GameScreen screen;
    bool found = false;
    // Up to 12 tries, 50 ms apart, let the search sweep its phases until it reaches the anchor;
    // without an anchor, phase 7 would have nothing to measure.
    for (int i = 0; i < 12 && !found; ++i) {
        found = screen.LocateGameArea();
        vxtest::PumpedWait(50);
    }
    if (!found) {
        std::printf("game_locate_bench: the anchor was not found in the stand-in's window\n");
        return 1;
    }
    RECT rect{};
    GetWindowRect(game.Window(), &rect);
    const int width = static_cast<int>(rect.right - rect.left);
    const int height = static_cast<int>(rect.bottom - rect.top);
    std::printf("game window %d x %d, anchor (%d, %d), %d repeats per figure\n", width, height,
                screen.anchorX, screen.anchorY, kRepeats);

    // The capture is timed on its own so that each phase's median can be shown with its capture
    // share.
    std::vector<double> captures;
    for (int i = 0; i < kRepeats; ++i) {
        const double start = vxbench::NowMs();
        CaptureWindowScreenshot(game.Window(), g_gameWindowShot);
        captures.push_back(vxbench::NowMs() - start);
    }
    const double capture = vxbench::Median(captures);
    std::printf("capture of the window alone: median %.2f ms\n", capture);

    // This list is indexed by phase number; index 0 is never printed because the phases start at
    // 1.
    const char* const names[] = {"",
                                 "top-left quarter",
                                 "top-right quarter",
                                 "bottom-left quarter",
                                 "bottom-right quarter",
                                 "vertical middle strip",
                                 "horizontal middle strip",
                                 "51 x 51 box around the last hit"};
    // The times of phases 1-6 are pooled, so the last line gives one median over the whole sweep
    // rather than a median of medians.
    std::vector<double> sweep;
    for (int phase = 1; phase <= kFoundPhase; ++phase) {
        std::vector<double> times;
        int hits = 0;
        for (int i = 0; i < kRepeats; ++i) {
            times.push_back(TimedCall(screen, phase, found));
            hits += found ? 1 : 0;
        }
        const double median = vxbench::Median(times);
        if (phase < kFoundPhase) {
            sweep.insert(sweep.end(), times.begin(), times.end());
        }
        // Capture share is 100 × capture / median: a 2 ms capture in an 8 ms median prints 25%; a
        // zero median prints 0 so nothing is divided by zero.
        std::printf("phase %d (%s): median %.2f ms, capture %.0f%%, anchor %s\n", phase,
                    names[phase], median, median > 0 ? 100.0 * capture / median : 0.0,
                    hits == kRepeats ? "found" : hits == 0 ? "not here" : "found at times");
    }
    const double sweepMedian = vxbench::Median(sweep);
    std::printf("phases 1-6 together: median %.2f ms, capture %.0f%% (target well under 50 ms)\n",
                sweepMedian, sweepMedian > 0 ? 100.0 * capture / sweepMedian : 0.0);
    return 0;
}
