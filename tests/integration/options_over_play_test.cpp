// The options dialog opened over the running program, as a user opens it from
// the menu while auto-play runs: the dialog's own loop goes on delivering the
// main dialog's timers, so the game goes on being played behind it, and
// nothing is clicked outside the game meanwhile.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "resources/AppIds.h"
#include "settings/Settings.h"
#include "tests/integration/GameLog.h"
#include "tests/integration/HostedProgram.h"
#include "tests/integration/StandinGame.h"

namespace {

using vxplay::ClicksFrom;
using vxplay::HostedProgram;
using vxplay::PumpUntil;
using vxplay::StandinGame;

// The options dialog of this process while it shows.
HWND ShownOptionsDialog()
{
    const HWND found = FindWindowA("#32770", "Program options");
    DWORD process = 0;
    GetWindowThreadProcessId(found, &process);
    return found != nullptr && process == GetCurrentProcessId() && IsWindowVisible(found) ? found : nullptr;
}

TEST(OptionsOverPlay, AutoPlayGoesOnWhileTheOptionsDialogIsOpenAndCancelLeavesItRunning)
{
    // A game screen that stays, with many called squares to daub.
    StandinGame game({"--start-screen", "game", "--precalled", "45", "--seed", "7", "--sentinel"});
    ASSERT_TRUE(game.started) << game.error;

    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(vxplay::StartAutoPlay(program));

    // This thread runs the options dialog's loop from the moment the command
    // is handled until the dialog ends; a second thread plays the user, who
    // watches the game meanwhile and then cancels.
    struct Seen {
        bool shown = false;
        size_t clicksWhileOpen = 0;
        bool stillOpen = false;
    } seen;
    std::atomic<bool> done{false};
    std::thread user([&] {
        HWND options = nullptr;
        const ULONGLONG end = GetTickCount64() + 15000;
        while (options == nullptr && GetTickCount64() < end) {
            Sleep(20);
            options = ShownOptionsDialog();
        }
        if (options != nullptr) {
            seen.shown = true;
            const size_t from = game.EventCount();
            const ULONGLONG clicksEnd = GetTickCount64() + 30000;
            while (seen.clicksWhileOpen < 3 && GetTickCount64() < clicksEnd) {
                Sleep(50);
                seen.clicksWhileOpen = ClicksFrom(game.process.Events(), from).size();
            }
            seen.stillOpen = ShownOptionsDialog() == options;
            PostMessageA(options, WM_COMMAND, IDCANCEL, 0);
        }
        done = true;
    });
    program.Dialog().Post(WM_COMMAND, ID_PROGRAM_OPTIONS);
    const bool finished = PumpUntil([&] { return done.load(); }, 60000);
    user.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(seen.shown);
    EXPECT_GE(seen.clicksWhileOpen, 3u) << "auto-play stopped while the options dialog was open";
    EXPECT_TRUE(seen.stillOpen);

    // Cancelled, the dialog leaves auto-play as it was.
    EXPECT_TRUE(PumpUntil([] { return ShownOptionsDialog() == nullptr; }, 10000));
    EXPECT_TRUE(g_autoPlay.load());
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    EXPECT_TRUE(program.WaitForAutoPlay(false, 5000));
    vxplay::ExpectNoClickAstray(game.process.Events());
}

} // namespace
