// The three play modes of the main dialog (monitoring, auto-play, a play-hint
// run) and the events that move it among them, driven on the dialog hosted
// here against the stand-in game: the user's presses (real clicks), the
// auto-play ticks that find the game gone or ended, a held button, the
// engine's worker. After each event the test reads the mode as the dialog
// shows and runs it: the two run-state flags, the AutoPlay button's faces and
// the hint buttons it lets be pressed, status line 0, and the timers that run
// (every timer of auto-play while it or a run goes on, none of them while
// monitoring).
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/TimerIds.h"
#include "resources/AppIds.h"
#include "tests/app/TimerTickLog.h"
#include "tests/integration/HeldButton.h"
#include "tests/integration/HostedProgram.h"
#include "tests/integration/StandinGame.h"
#include "tests/skin/SkinPixels.h"

namespace {

using vxplay::HostedProgram;
using vxplay::PumpUntil;
using vxplay::StandinGame;
using vxplay::kStillGame;
using vxtest::TimerTickLog;

// A game screen with nothing to click: no number called yet, and the free
// centres daubed.
const std::vector<std::string> kNothingToClick = {"--start-screen", "game", "--precalled", "0", "--autodaub",
                                                  "--sentinel"};
// A game's results, which stay: its play-again button shows.
const std::vector<std::string> kResults = {"--start-screen", "results", "--sentinel"};

constexpr char kMonitoringLine[] = "Monitoring game...";
constexpr char kPlayingLine[] = "Playing...";
constexpr char kThinkingLine[] = "Thinking...";
constexpr char kNoGameLine[] = "Game Not Found";

// The PlayTime setting that sets no limit.
constexpr int kNeverStop = 6;

enum class Mode { Monitoring, AutoPlay, PlayHintRun };

const char* Name(Mode mode)
{
    switch (mode) {
    case Mode::Monitoring: return "monitoring";
    case Mode::AutoPlay: return "auto-play";
    case Mode::PlayHintRun: return "play-hint run";
    }
    return "?";
}

enum class Event {
    PressAutoPlay,
    PressPlayHint,
    // Play Hint's BN_CLICKED: its button is disabled while auto-play runs, so
    // no click of the user's reaches the dialog then.
    PlayHintCommand,
    NextStep,          // the next auto-play tick
    NextClick,         // auto-play's next click in the game
    GameWindowCloses,  // then the next auto-play tick
    HeldStill,         // the primary button held still beside the game until auto-play stops (at most 15 s)
    WorkerHolds,       // the engine's worker is still choosing at the next auto-play step
    WorkerChoseNothing,
};

const char* Name(Event event)
{
    switch (event) {
    case Event::PressAutoPlay: return "AutoPlay pressed";
    case Event::PressPlayHint: return "Play Hint pressed";
    case Event::PlayHintCommand: return "Play Hint's command";
    case Event::NextStep: return "the next auto-play step";
    case Event::NextClick: return "the next click";
    case Event::GameWindowCloses: return "the game window closes";
    case Event::HeldStill: return "a held button";
    case Event::WorkerHolds: return "the worker still choosing";
    case Event::WorkerChoseNothing: return "the worker chose nothing";
    }
    return "?";
}

// The test plays the engine's worker where a row needs it slow: it holds the
// busy flag, and lets go of it with no point chosen.
class Worker {
public:
    ~Worker() { Release(); }
    bool Hold()
    {
        if (!PumpUntil([] { return !g_engineBusy.load(); }, 10000)) {
            return false;
        }
        g_engineBusy = true;
        m_held = true;
        return true;
    }
    void Release()
    {
        if (m_held) {
            g_clickPoint.store(-1, -1);
            g_engineBusy.store(false, std::memory_order_release);
            m_held = false;
        }
    }

private:
    bool m_held = false;
};

struct Play {
    HostedProgram& program;
    StandinGame* game;  // null: no game runs
    TimerTickLog& ticks;
    Worker& worker;

    bool WaitForTick(UINT_PTR id)
    {
        const size_t before = ticks.Count(id);
        return PumpUntil([&] { return ticks.Count(id) > before; }, 10000);
    }

    testing::AssertionResult Drive(Event event)
    {
        bool done = false;
        switch (event) {
        case Event::PressAutoPlay: done = program.Press(IDC_AUTOPLAY); break;
        case Event::PressPlayHint: done = program.Press(IDC_PLAY_HINT); break;
        case Event::PlayHintCommand:
            program.Dialog().Send(WM_COMMAND, MAKEWPARAM(IDC_PLAY_HINT, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(program.Dialog().Item(IDC_PLAY_HINT).Get()));
            done = true;
            break;
        case Event::NextStep: done = WaitForTick(TIMER_AUTOPLAY); break;
        case Event::NextClick: done = game->WaitForClicks(game->EventCount(), 1, 10000); break;
        case Event::GameWindowCloses:
            game->process.Stop();
            done = WaitForTick(TIMER_AUTOPLAY);
            break;
        case Event::HeldStill: {
            vxplay::HoldingPlace place;
            vxplay::PointAt(place.Centre());
            vxplay::SendButton(MOUSEEVENTF_LEFTDOWN);
            done = program.WaitForAutoPlay(false, 15000);
            vxplay::SendButton(MOUSEEVENTF_LEFTUP);
            vxtest::PumpedWait(100);
            break;
        }
        case Event::WorkerHolds: done = worker.Hold() && WaitForTick(TIMER_AUTOPLAY); break;
        case Event::WorkerChoseNothing:
            worker.Release();
            done = WaitForTick(TIMER_WAIT_AUTOPLAY);
            break;
        }
        return done ? testing::AssertionSuccess() : testing::AssertionFailure() << "it did not come about";
    }
};

// Which faces the AutoPlay button shows: those that offer to start auto-play,
// those that offer to stop it, or neither.
std::string AutoPlayFacesShown(HWND button)
{
    struct Faces {
        const char* name;
        WORD ids[3];  // normal, hover, pressed
    };
    const Faces sets[] = {{"AutoPlay", {IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED}},
                          {"Stop", {IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED}}};
    RECT client{};
    GetClientRect(button, &client);
    const vxtest::Pixels shown = vxtest::ClientPixels(button, client);
    for (const Faces& set : sets) {
        for (WORD id : set.ids) {
            if (vxtest::Mismatches(shown, vxtest::ResourcePixels(id)) == 0) {
                return set.name;
            }
        }
    }
    return "neither";
}

// The timers of auto-play that are armed. KillTimer answers whether a timer
// was; one that was is armed again, so that the run goes on.
std::string ArmedPlayTimers(HWND dialog)
{
    struct Timer {
        UINT_PTR id;
        const char* name;
        UINT periodMs;
    };
    const Timer timers[] = {{TIMER_AUTOPLAY, "auto-play", static_cast<UINT>(PlaySpeed) * 301},
                            {TIMER_PLAY_TIME_LIMIT, "play-time limit", 3600000},
                            {TIMER_CLOCK, "clock", 1000},
                            {TIMER_KEEP_GAME_FRONT, "keep-in-front", 500}};
    std::string armed;
    for (const Timer& timer : timers) {
        if (KillTimer(dialog, timer.id) != 0) {
            SetTimer(dialog, timer.id, timer.periodMs, nullptr);
            armed += armed.empty() ? timer.name : std::string(", ") + timer.name;
        }
    }
    return armed;
}

// What `mode` looks like and runs: `line0` is null where the mode lasts too
// short a time for the monitor to write its line.
testing::AssertionResult ShowsMode(HostedProgram& program, Mode mode, const char* line0, int playTime)
{
    const bool running = mode != Mode::Monitoring;
    std::string differs;
    if (g_autoPlay.load() != running) {
        differs += std::string(" g_autoPlay is ") + (running ? "off;" : "on;");
    }
    if (g_playHintMode != (mode == Mode::PlayHintRun)) {
        differs += std::string(" g_playHintMode is ") + (g_playHintMode ? "on;" : "off;");
    }
    // The buttons painted as they are now (no tick runs meanwhile).
    vxplay::PumpAllButTimers(100);
    const std::string faces = AutoPlayFacesShown(program.Dialog().Item(IDC_AUTOPLAY).Get());
    if (faces != (running ? "Stop" : "AutoPlay")) {
        differs += " AutoPlay shows the " + faces + " faces;";
    }
    const struct {
        int id;
        const char* name;
    } hints[] = {{IDC_SHOW_HINT, "Show Hint"}, {IDC_PLAY_HINT, "Play Hint"}};
    for (const auto& hint : hints) {
        if ((IsWindowEnabled(program.Dialog().Item(hint.id).Get()) != FALSE) == running) {
            differs += std::string(" ") + hint.name + (running ? " enabled;" : " disabled;");
        }
    }
    std::string timers;
    if (running) {
        timers = playTime < kNeverStop ? "auto-play, play-time limit, clock, keep-in-front"
                                       : "auto-play, clock, keep-in-front";
    }
    const std::string armed = ArmedPlayTimers(program.Window());
    if (armed != timers) {
        differs += " timers armed: \"" + armed + "\";";
    }
    if (line0 != nullptr && !program.WaitForLine(0, line0, 5000)) {
        differs += " line 0 reads \"" + program.Line(0) + "\";";
    }
    if (differs.empty()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "not " << Name(mode) << ":" << differs;
}

struct Step {
    Event event;
    Mode mode;          // after the event
    const char* line0;  // status line 0 then (null: not read)
};

struct Case {
    const char* name;
    std::vector<std::string> game;  // the stand-in's switches; none: no game runs
    std::vector<Step> steps;
    bool alwaysPlayAgain = true;
    int playTime = 0;  // a limit of an hour, armed at each start
};

TEST(PlayModeTransitionsTest, EachEventLeavesTheDialogInTheModeItLeadsTo)
{
    using E = Event;
    using M = Mode;
    const std::vector<Case> cases = {
        {"neither AutoPlay nor Play Hint starts anything without a game",
         {},
         {{E::PressAutoPlay, M::Monitoring, kNoGameLine}, {E::PressPlayHint, M::Monitoring, kNoGameLine}}},
        {"auto-play goes on after its clicks, Play Hint does nothing meanwhile, AutoPlay stops it",
         kStillGame,
         {{E::PressAutoPlay, M::AutoPlay, kPlayingLine},
          {E::PlayHintCommand, M::AutoPlay, nullptr},
          {E::NextClick, M::AutoPlay, kPlayingLine},
          {E::PressAutoPlay, M::Monitoring, kMonitoringLine}}},
        {"a play-hint run ends with its first click",
         kStillGame,
         {{E::PressPlayHint, M::PlayHintRun, nullptr}, {E::NextClick, M::Monitoring, kMonitoringLine}}},
        {"AutoPlay ends a play-hint run",
         kNothingToClick,
         {{E::PressPlayHint, M::PlayHintRun, nullptr}, {E::PressAutoPlay, M::Monitoring, kMonitoringLine}}},
        {"a closed game window ends a play-hint run",
         kNothingToClick,
         {{E::PressPlayHint, M::PlayHintRun, nullptr}, {E::GameWindowCloses, M::Monitoring, kNoGameLine}}},
        {"with Always play again off, the step that sees a game's end stops auto-play",
         kResults,
         {{E::PressAutoPlay, M::AutoPlay, nullptr}, {E::NextStep, M::Monitoring, kMonitoringLine}},
         false,
         kNeverStop},
        {"with Always play again on, auto-play goes on past a game's end",
         kResults,
         {{E::PressAutoPlay, M::AutoPlay, nullptr},
          {E::NextStep, M::AutoPlay, kPlayingLine},
          {E::PressAutoPlay, M::Monitoring, kMonitoringLine}}},
        {"a button held still stops auto-play",
         kNothingToClick,
         {{E::PressAutoPlay, M::AutoPlay, kPlayingLine}, {E::HeldStill, M::Monitoring, kMonitoringLine}}},
        {"Play Hint waits until the decision in hand is done with",
         kStillGame,
         {{E::PressAutoPlay, M::AutoPlay, kPlayingLine},
          {E::WorkerHolds, M::AutoPlay, kThinkingLine},
          {E::PressAutoPlay, M::Monitoring, kThinkingLine},
          {E::PressPlayHint, M::Monitoring, nullptr},
          {E::WorkerChoseNothing, M::Monitoring, kMonitoringLine},
          {E::PressPlayHint, M::PlayHintRun, nullptr},
          {E::PressAutoPlay, M::Monitoring, kMonitoringLine}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<StandinGame> game;
        if (!c.game.empty()) {
            game = std::make_unique<StandinGame>(c.game);
            ASSERT_TRUE(game->started) << game->error;
        }
        HostedProgram program;
        AlwaysHint = false;
        AlwaysPlayAgain = c.alwaysPlayAgain;
        PlayTime = c.playTime;
        if (game) {
            ASSERT_TRUE(program.FindsTheGame());
        } else {
            ASSERT_TRUE(program.WaitForLine(0, kNoGameLine, 10000)) << program.Line(0);
        }
        TimerTickLog ticks(program.Window());
        Worker worker;
        Play play{program, game.get(), ticks, worker};
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE(testing::Message() << "step " << i << ", " << Name(step.event));
            ASSERT_TRUE(play.Drive(step.event));
            EXPECT_TRUE(ShowsMode(program, step.mode, step.line0, c.playTime));
        }
    }
}

} // namespace
