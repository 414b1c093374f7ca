// What one auto-play step and one monitor tick cost the GUI thread, against
// the running stand-in game, with the program's main dialog hosted here.
//
// A step is a scan, the counters, the display (its paint included) and the
// decision; the click it may make and the pacing pause are not part of it.
// The stages are timed with the calls the step makes, in its order; then the
// dialog's own ticks are timed whole, sent to it as its timers send them. The
// stand-in shows a game whose called squares are all daubed already, so that
// no tick clicks. Target: a step's own work under 15 ms, which leaves the GUI
// thread idle more than 95 % of the time even at play speed 1 (301 ms).
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/MainDlg.h"
#include "app/PlayModes.h"
#include "app/TimerIds.h"
#include "bench/support/BenchStart.h"
#include "bench/support/BenchTiming.h"
#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/RunState.h"
#include "game/StatusString.h"
#include "settings/Settings.h"
#include "tests/standin_game/StandinProcess.h"
#include "tests/support/PumpedWait.h"

namespace {

constexpr int kRounds = 100;
constexpr double kStepTargetUs = 15000;

double MedianUs(const std::function<void()>& work)
{
    return vxbench::TimePerCall(kRounds, 1, [&](int) { work(); });
}

void PrintFigure(const char* name, double us, double targetUs = 0)
{
    if (targetUs > 0) {
        std::printf("  %-46s %9.1f us   (target < %.0f us: %s)\n", name, us, targetUs,
                    us < targetUs ? "met" : "NOT met");
    } else {
        std::printf("  %-46s %9.1f us\n", name, us);
    }
}

// Paints now whatever the last call left to paint in the dialog.
void PaintNow(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void WaitForWorker()
{
    while (g_engineBusy.load(std::memory_order_acquire)) {
        Sleep(0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code =
            vxbench::StartOnly(argc, argv, "autoplay_step_bench", {standin::StandinProcess::ExecutablePath()})) {
        return *code;
    }
    InitBlankStatusString();
    standin::StandinProcess game;
    std::string error;
    if (!game.Start({"--start-screen", "game", "--seed", "5", "--precalled", "12", "--autodaub"}, error)) {
        std::printf("autoplay_step_bench: %s\n", error.c_str());
        return 1;
    }
    standin::SettleWindow(game.Window(), 800);

    CBaseTemplateDlg dialog;
    if (!dialog.Create()) {
        std::printf("autoplay_step_bench: the main dialog cannot be made\n");
        return 1;
    }
    dialog.SetPos(nullptr, 980, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const ULONGLONG end = GetTickCount64() + 30000;
    while (dialog.StatusText(0) != "Monitoring game..." && GetTickCount64() < end) {
        vxtest::PumpedWait(20);
    }
    if (dialog.StatusText(0) != "Monitoring game...") {
        std::printf("autoplay_step_bench: the monitor did not find the game (line 0: %s)\n",
                    dialog.StatusText(0).c_str());
        return 1;
    }
    // From here the bench sends the ticks itself.
    KillTimer(dialog, TIMER_MONITOR);
    vxtest::PumpedWait(200);
    WaitForWorker();

    // The stages, with a game reader and decision maker of the bench's own
    // making the calls a step makes.
    GameScreen screen;
    Engine engine;
    std::string status = screen.Scan();
    if (!screen.IsReady() || !IsShown(status, 96) || !IsShown(status, 98)) {
        std::printf("autoplay_step_bench: the game's cards are not seen\n");
        return 1;
    }
    const double scan = MedianUs([&] { status = screen.Scan(); });
    const double counters = MedianUs([&] { dialog.UpdateCounters(status); });
    const double display = MedianUs([&] {
        dialog.Display().SetStatus(status);
        dialog.Display().Update();
    });
    // A decision on a screen the worker has seen: no worker starts.
    engine.NextActions(status);
    WaitForWorker();
    const double decisionSeen = MedianUs([&] { engine.NextActions(status); });
    // A decision on a changed screen: a worker starts; its choice runs on its
    // own thread, timed apart.
    std::vector<double> starts;
    std::vector<double> choices;
    for (int i = 0; i < kRounds; ++i) {
        g_settingsChanged = true;
        const double start = vxbench::NowUs();
        engine.NextActions(status);
        const double started = vxbench::NowUs();
        WaitForWorker();
        starts.push_back(started - start);
        choices.push_back(vxbench::NowUs() - start);
    }
    const double decisionNew = vxbench::Median(starts);
    const double lineZero = MedianUs([&] {
        dialog.SetStatusText(0, "Playing...", true);
        dialog.Update();
    });
    const double bugReportCheck = MedianUs([] { FindWindowA("libBRDlg", "Send Bug Report"); });

    // The dialog's own ticks, whole. Auto-play is on (nothing is clicked on
    // this screen); a tick that leaves the decision to a worker is followed by
    // the worker's wait tick, timed apart.
    g_autoPlay = true;
    AlwaysPlayAgain = true;
    std::vector<double> autoPlayTicks;
    std::vector<double> waitTicks;
    for (int i = 0; i < kRounds; ++i) {
        // Every fourth step sees a change and asks the worker.
        g_settingsChanged = i % 4 == 0;
        const double start = vxbench::NowUs();
        SendMessageA(dialog, WM_TIMER, TIMER_AUTOPLAY, 0);
        PaintNow(dialog);
        autoPlayTicks.push_back(vxbench::NowUs() - start);
        KillTimer(dialog, TIMER_AUTOPLAY);
        if (KillTimer(dialog, TIMER_WAIT_AUTOPLAY)) {
            WaitForWorker();
            const double waitStart = vxbench::NowUs();
            SendMessageA(dialog, WM_TIMER, TIMER_WAIT_AUTOPLAY, 0);
            PaintNow(dialog);
            waitTicks.push_back(vxbench::NowUs() - waitStart);
            KillTimer(dialog, TIMER_AUTOPLAY);
        }
    }
    const double monitorPlaying = MedianUs([&] {
        SendMessageA(dialog, WM_TIMER, TIMER_MONITOR, 0);
        PaintNow(dialog);
    });
    g_autoPlay = false;
    std::vector<double> monitorTicks[2];
    for (const bool hint : {false, true}) {
        AlwaysHint = hint;
        for (int i = 0; i < kRounds; ++i) {
            const double start = vxbench::NowUs();
            SendMessageA(dialog, WM_TIMER, TIMER_MONITOR, 0);
            PaintNow(dialog);
            monitorTicks[hint].push_back(vxbench::NowUs() - start);
            WaitForWorker();
        }
    }
    KillTimer(dialog, TIMER_MONITOR);
    dialog.Destroy();

    const double stepOwnWork = scan + counters + display + decisionNew;
    std::printf("autoplay_step_bench: stand-in game with every called square daubed, %d rounds each, medians\n",
                kRounds);
    std::printf("One auto-play step, by stage (GUI thread)\n");
    PrintFigure("scan (GameScreen::Scan)", scan);
    PrintFigure("counters (UpdateCounters)", counters);
    PrintFigure("display (SetStatus and its paint)", display);
    PrintFigure("decision, a worker starts (NextActions)", decisionNew);
    PrintFigure("decision, nothing new (NextActions)", decisionSeen);
    PrintFigure("step's own work (the four above)", stepOwnWork, kStepTargetUs);
    std::printf("  (the worker's choice, on its own thread, from the call to its point: %.1f us)\n",
                vxbench::Median(choices));
    std::printf("The dialog's ticks, whole (paint included)\n");
    PrintFigure("auto-play tick", vxbench::Median(autoPlayTicks), kStepTargetUs);
    PrintFigure("  its wait tick once the worker is done", vxbench::Median(waitTicks));
    PrintFigure("monitor tick, Always hint off", vxbench::Median(monitorTicks[0]));
    PrintFigure("monitor tick, Always hint on", vxbench::Median(monitorTicks[1]));
    PrintFigure("monitor tick during auto-play", monitorPlaying);
    PrintFigure("  of which the bug-report window check", bugReportCheck);
    PrintFigure("  of which line 0 and its paint", lineZero);
    std::printf("  share of a 301 ms period the GUI thread works at play speed 1: %.1f %%\n",
                100.0 * vxbench::Median(autoPlayTicks) / 301000.0);
    return 0;
}
