// The program's main dialog hosted in the test program, made and started as
// the program makes it (its settings file beside the test program is left
// absent, so it starts with the defaults). The dialog has no loop of its own
// here: the test's waits run its messages, timers included. Its buttons are
// pressed with real mouse clicks at their place on the screen, as a person
// would press them.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "app/MainDlg.h"
#include "app/PlayModes.h"
#include "app/RunCounters.h"
#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/RunState.h"
#include "settings/Settings.h"
#include "tests/integration/GameLog.h"
#include "tests/support/PumpedWait.h"
#include "tests/tools/ProgramRemote.h"

namespace vxplay {

// Where the dialog stands: right of the stand-in game's window at (20, 20).
inline constexpr POINT kDialogPlace{980, 40};

// Runs this thread's messages until `done` answers true or `timeoutMs` has
// passed; true when done.
inline bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        if (done()) {
            return true;
        }
        if (GetTickCount64() >= end) {
            return false;
        }
        vxtest::PumpedWait(10);
    }
}

// Runs this thread's messages for about `ms` milliseconds, except the timers'.
inline void PumpAllButTimers(DWORD ms)
{
    const ULONGLONG end = GetTickCount64() + ms;
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
               PeekMessageA(&msg, nullptr, WM_TIMER + 1, 0xFFFF, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    } while (GetTickCount64() < end);
}

// The hosted program's four counters.
inline ExpectedCounters HostedCounters()
{
    return ExpectedCounters{g_gamesCount, g_hiScore, g_tokensCount, g_bingosCount};
}

class HostedProgram {
public:
    HostedProgram()
    {
        ResetRunState();
        m_dialog = std::make_unique<CBaseTemplateDlg>();
        m_created = m_dialog->Create();
        m_dialog->SetPos(nullptr, kDialogPlace.x, kDialogPlace.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        vxtest::PumpedWait(50);
    }

    ~HostedProgram()
    {
        if (m_dialog) {
            m_dialog->Destroy();
            m_dialog.reset();
        }
        vxtest::PumpedWait(20);
        // A worker still choosing reads the game's objects: let it finish.
        WaitForEngineIdle(kEngineExitWaitMs);
        ResetRunState();
        g_mainWnd = nullptr;
    }

    HostedProgram(const HostedProgram&) = delete;
    HostedProgram& operator=(const HostedProgram&) = delete;

    bool Created() const { return m_created; }
    CBaseTemplateDlg& Dialog() { return *m_dialog; }
    HWND Window() const { return m_dialog->Get(); }

    // A real click at the centre of button `id`; this thread's messages run
    // meanwhile, so the dialog has handled the click when it returns.
    // `releasedAt` (optional): GetTickCount64 just after the button went up.
    //
    // The program's ticks wait until the click is done: a step of auto-play
    // that clicked in the game in the middle of the user's click would move
    // the pointer away under it.
    bool Press(int id, ULONGLONG* releasedAt = nullptr)
    {
        const bool pressed = vxremote::PressButton(Window(), id, [] { PumpAllButTimers(30); }, releasedAt);
        PumpAllButTimers(30);
        return pressed;
    }

    POINT ButtonCentre(int id) const
    {
        POINT centre{};
        vxremote::ButtonCentre(Window(), id, centre);
        return centre;
    }

    std::string Line(int line) const { return m_dialog->StatusText(line); }

    bool WaitForLine(int line, const std::string& text, DWORD timeoutMs)
    {
        return PumpUntil([&] { return Line(line) == text; }, timeoutMs);
    }

    bool WaitForAutoPlay(bool on, DWORD timeoutMs)
    {
        return PumpUntil([on] { return g_autoPlay.load() == on; }, timeoutMs);
    }

    // Waits until the monitor has found the game and says so on line 0; a
    // failure tells what line 0 reads instead.
    testing::AssertionResult FindsTheGame()
    {
        if (WaitForLine(0, "Monitoring game...", 30000)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "line 0 reads \"" << Line(0) << "\"";
    }

    // The game window finder keeps the window in which it last confirmed the
    // game until a later look finds another one in front, and that look
    // loses the game area once. A test that puts a new game window in place
    // of one that has gone lets the finder forget the old one, so that a
    // press does not fall on that one look.
    static void ForgetGameWindow() { g_cachedGameWindow = nullptr; }

private:
    // What a fresh program starts with: nothing playing, the counters at
    // zero, no card bingo seen, no game window known from before, the
    // default settings.
    static void ResetRunState()
    {
        g_cachedGameWindow = nullptr;
        g_lastGameWindow = nullptr;
        g_playHintStartTick = 0;
        g_keepFrontWaited = false;
        g_holdStartTick = 0;
        g_holdAnchor = POINT{0, 0};
        g_holdClockStarted = false;
        g_autoPlay = false;
        g_playHintMode = false;
        ResetRunCounters();
        GameScreen::ResetCardBingos();
        LoadSettings();
    }

    std::unique_ptr<CBaseTemplateDlg> m_dialog;
    bool m_created = false;
};

// The user's start of auto-play: once the monitor has found the game, a
// real press on AutoPlay, which turns it on.
inline testing::AssertionResult StartAutoPlay(HostedProgram& program)
{
    if (!program.Created()) {
        return testing::AssertionFailure() << "the main dialog was not made";
    }
    if (testing::AssertionResult found = program.FindsTheGame(); !found) {
        return found;
    }
    if (!program.Press(IDC_AUTOPLAY)) {
        return testing::AssertionFailure() << "AutoPlay could not be pressed";
    }
    if (!program.WaitForAutoPlay(true, 5000)) {
        return testing::AssertionFailure() << "auto-play did not start";
    }
    return testing::AssertionSuccess();
}

} // namespace vxplay
