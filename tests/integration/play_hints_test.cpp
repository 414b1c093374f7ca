// What the user sees and does around auto-play, with the program's main
// dialog hosted here: the emergency stop by a held button (and the holds that
// are no emergency), Play Hint's single move, Show Hint's marker on the
// screen, status line 0 in each state, the pause while a bug report is being
// written, the play-time clock, and the game brought back to the front.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayModes.h"
#include "app/TimerIds.h"
#include "resources/AppIds.h"
#include "skin/DisplayLogic.h"
#include "skin/KestoDisplay.h"
#include "support/Support.h"
#include "tests/integration/GameLog.h"
#include "tests/integration/HeldButton.h"
#include "tests/integration/HostedProgram.h"
#include "tests/integration/StandinGame.h"
#include "tests/skin/SkinPixels.h"
#include "tests/support/DesktopWindow.h"

namespace {

using standin::JsonValue;
using vxplay::ClicksFrom;
using vxplay::HoldingPlace;
using vxplay::HostedProgram;
using vxplay::PumpUntil;
using vxplay::StandinGame;
using vxplay::kStillGame;
using vxplay::PointAt;
using vxplay::Pointer;
using vxplay::SendButton;

// --- the emergency stop -------------------------------------------------------------

struct Hold {
    const char* name;
    bool overAutoPlay;
    DWORD down;
    DWORD up;
    bool stops;
};

TEST(PlayHintsTest, AStillHoldAwayFromAutoPlayStopsItWithoutAClickAndOtherHoldsDoNot)
{
    const Hold holds[] = {
        {"the primary button away from AutoPlay", false, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, true},
        {"the primary button over AutoPlay", true, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, false},
        {"the secondary button", false, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, false},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.name);
        StandinGame game(kStillGame);
        ASSERT_TRUE(game.started) << game.error;
        HoldingPlace place;
        HostedProgram program;
        PlaySpeed = 1;
        ASSERT_TRUE(program.FindsTheGame());
        ASSERT_TRUE(vxplay::PressAutoPlayAndWaitForClicks(program, game, 2));

        const POINT at = hold.overAutoPlay ? program.ButtonCentre(IDC_AUTOPLAY) : place.Centre();
        PointAt(at);
        const size_t from = game.EventCount();
        const ULONGLONG down = GetTickCount64();
        SendButton(hold.down);
        if (hold.stops) {
            EXPECT_TRUE(program.WaitForAutoPlay(false, 15000));
            EXPECT_GE(GetTickCount64() - down, 3000u) << "stopped before a 3 s hold";
            EXPECT_TRUE(ClicksFrom(game.process.Events(), from).empty()) << "a click while the button was held";
        } else {
            // Well past 3 s, over many steps.
            vxtest::PumpedWait(5000);
            EXPECT_TRUE(g_autoPlay);
        }
        if (hold.overAutoPlay) {
            // The press brought the program to the front; with the button
            // held the game is not brought back, however long it waits.
            EXPECT_NE(GetForegroundWindow(), game.process.Window());
        }
        if (hold.overAutoPlay) {
            // Let go beside the button, so that the hold is not a press.
            PointAt(POINT{at.x, at.y + 80});
        }
        SendButton(hold.up);
        vxtest::PumpedWait(100);
        if (!hold.stops) {
            // Auto-play goes on once the game is in front again.
            EXPECT_TRUE(game.WaitForClicks(game.EventCount(), 1));
            program.Press(IDC_AUTOPLAY);
        }
        EXPECT_FALSE(g_autoPlay);
    }
}

// --- the hint buttons -----------------------------------------------------------------

TEST(PlayHintsTest, PlayHintClicksOneDecisionAndLeavesThePointerWhereItWas)
{
    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(program.FindsTheGame());
    const POINT at = program.ButtonCentre(IDC_PLAY_HINT);
    const size_t from = game.EventCount();
    ASSERT_TRUE(program.Press(IDC_PLAY_HINT));
    EXPECT_TRUE(g_autoPlay);
    EXPECT_TRUE(g_playHintMode);
    ASSERT_TRUE(program.WaitForAutoPlay(false, 15000));
    EXPECT_FALSE(g_playHintMode);
    // The click the run made reaches the game's log; then long enough for
    // any further step.
    ASSERT_TRUE(game.WaitForClicks(from, 1));
    vxtest::PumpedWait(1500);

    const std::vector<JsonValue> clicks = ClicksFrom(game.process.Events(), from);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["target"].Str(), "square");
    EXPECT_EQ(clicks[0]["effect"].Str(), "daub");
    const POINT now = Pointer();
    EXPECT_TRUE(now.x == at.x && now.y == at.y) << "the pointer is at (" << now.x << ", " << now.y << ")";
}

TEST(PlayHintsTest, ShowHintDrawsTheMarkerOnTheHintedSquare)
{
    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    AlwaysHint = false;
    ASSERT_TRUE(program.FindsTheGame());
    // The monitor holds still from here, so that its next look does not
    // paint the display over before the test has read it.
    KillTimer(program.Window(), TIMER_MONITOR);
    for (POINT& marker : g_lastMarkers) marker = kNoMarker;
    const size_t from = game.EventCount();
    ASSERT_TRUE(program.Press(IDC_SHOW_HINT));
    ASSERT_TRUE(PumpUntil([] { return g_lastMarkers[0].x >= 0; }, 10000)) << "no hint shown";

    const POINT marker = g_lastMarkers[0];
    const POINT click = g_clickPoint.load();
    EXPECT_TRUE(ClickPointInThumbnail(click, g_cardsSnapshotRect).x == marker.x &&
                ClickPointInThumbnail(click, g_cardsSnapshotRect).y == marker.y);
    // The paint that shows the marker: its glyph's centre dot, one pixel up
    // and left of the marker point, reaches the screen.
    const vxtest::Pixels glyph = vxtest::ResourcePixels(IDB_MARKER);
    const RECT dot{marker.x - 1, marker.y - 1, marker.x, marker.y};
    auto shownDot = [&] { return vxtest::ClientPixels(program.Dialog().Display(), dot).values[0]; };
    PumpUntil([&] { return shownDot() == glyph.At(11, 11); }, 10000);
    EXPECT_EQ(vxtest::Hex(shownDot()), vxtest::Hex(glyph.At(11, 11)));

    // The point is a called square that is not daubed yet; nothing was clicked.
    const JsonValue cards = game.process.Last("cards");
    const JsonValue& offset = game.process.WindowEvent()["view_offset"];
    int hinted = -1;
    for (size_t i = 0; i < cards["squares"].Size(); ++i) {
        const JsonValue& square = cards["squares"][i];
        const int x = offset[0].Int() + square["x"].Int();
        const int y = offset[1].Int() + square["y"].Int();
        if (click.x >= x - 12 && click.x <= x + 11 && click.y >= y - 8 && click.y <= y + 8) {
            hinted = static_cast<int>(i);
        }
    }
    ASSERT_GE(hinted, 0) << "the hint (" << click.x << ", " << click.y << ") is on no square";
    EXPECT_TRUE(cards["squares"][static_cast<size_t>(hinted)]["called"].Bool());
    EXPECT_FALSE(cards["squares"][static_cast<size_t>(hinted)]["daubed"].Bool());
    EXPECT_TRUE(ClicksFrom(game.process.Events(), from).empty());
    EXPECT_FALSE(g_autoPlay);
    SetTimer(program.Window(), TIMER_MONITOR, kMonitorPeriodMs, nullptr);
}

// --- what line 0 says --------------------------------------------------------------------

TEST(PlayHintsTest, LineZeroTellsEachState)
{
    HostedProgram program;
    EXPECT_TRUE(program.WaitForLine(0, "Game Not Found", 5000)) << program.Line(0);

    {
        // A window that could show the game but does not, behind the program:
        // its zoom reset waits for it to come to the front.
        vxtest::WindowOptions options;
        options.exStyle = WS_EX_NOACTIVATE;
        options.title = "Some page - Browser";
        vxtest::DesktopWindow page(RECT{60, 60, 760, 560},
                                   [](HDC dc) { vxtest::FillSolid(dc, RECT{0, 0, 700, 500}, 0xE0E0E0); }, options);
        page.ShowWithoutActivating();
        EXPECT_TRUE(program.WaitForLine(0, "searching for game area", 5000)) << program.Line(0);
        page.ShowInFront();
        EXPECT_TRUE(program.WaitForLine(0, "Searching for game area", 10000)) << program.Line(0);
    }

    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    program.ForgetGameWindow();
    EXPECT_TRUE(program.FindsTheGame());

    // The engine's worker busy at a monitor tick (the test holds its flag).
    AlwaysHint = false;
    ASSERT_TRUE(PumpUntil([] { return !g_engineBusy.load(); }, 10000));
    g_engineBusy = true;
    EXPECT_TRUE(program.WaitForLine(0, "Thinking...", 5000)) << program.Line(0);
    g_engineBusy = false;
    EXPECT_TRUE(program.WaitForLine(0, "Monitoring game...", 5000)) << program.Line(0);

    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    EXPECT_TRUE(program.WaitForLine(0, "Playing...", 5000)) << program.Line(0);
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    EXPECT_TRUE(program.WaitForLine(0, "Monitoring game...", 5000)) << program.Line(0);
}

TEST(PlayHintsTest, TheMonitorChangesNothingWhileABugReportIsOpenButAutoPlayGoesOn)
{
    auto game = std::make_unique<StandinGame>(vxplay::FastGame({"--seed", "29"}));
    ASSERT_TRUE(game->started) << game->error;
    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(program.FindsTheGame());
    ASSERT_TRUE(vxplay::PressAutoPlayAndWaitForClicks(program, *game, 1));

    SupportBugReport("hlpmenu", nullptr);
    HWND report = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (report = FindWindowA("libBRDlg", "Send Bug Report")) != nullptr; }, 5000));
    // A text of the test's own: the monitor would write over it at its next tick.
    program.Dialog().SetStatusText(0, "(report open)", true);
    const size_t from = game->EventCount();
    EXPECT_TRUE(game->WaitForClicks(from, 3)) << "auto-play stopped while the report was open";
    EXPECT_EQ(program.Line(0), "(report open)");

    // Even the loss of the game: auto-play stops, line 0 stays.
    game.reset();
    EXPECT_TRUE(program.WaitForAutoPlay(false, 10000));
    vxtest::PumpedWait(1500);
    EXPECT_EQ(program.Line(0), "(report open)");

    PostMessageA(report, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([] { return FindWindowA("libBRDlg", "Send Bug Report") == nullptr; }, 5000));
    EXPECT_TRUE(program.WaitForLine(0, "Game Not Found", 5000)) << program.Line(0);
}

// --- the clock and the game in front -----------------------------------------------------------

// The seconds of an "hh:mm:ss" text, or -1.
int Seconds(const std::string& text)
{
    int h = 0, m = 0, s = 0;
    if (text.size() != 8 || std::sscanf(text.c_str(), "%2d:%2d:%2d", &h, &m, &s) != 3) {
        return -1;
    }
    return h * 3600 + m * 60 + s;
}

TEST(PlayHintsTest, TheClockShowsThePlayTimeSinceTheLatestStartFromItsFirstMinuteOn)
{
    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(program.FindsTheGame());

    // In the program's first minute the clock leaves line 1 alone.
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    vxtest::PumpedWait(2500);
    EXPECT_EQ(program.Line(1), "");
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));

    // The minute is over.
    program.Dialog().Post(WM_TIMER, TIMER_CLOCK_ENABLE);
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    ASSERT_TRUE(PumpUntil([&] { return Seconds(program.Line(1)) >= 4; }, 15000)) << program.Line(1);
    const int shown = Seconds(program.Line(1));
    EXPECT_LT(shown, 60);
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    const std::string last = program.Line(1);
    vxtest::PumpedWait(2000);
    EXPECT_EQ(program.Line(1), last) << "a stop keeps the last time";

    // A new start counts from itself.
    ASSERT_TRUE(program.Press(IDC_AUTOPLAY));
    ASSERT_TRUE(PumpUntil([&] { return program.Line(1) != last; }, 10000));
    EXPECT_LT(Seconds(program.Line(1)), Seconds(last));
    program.Press(IDC_AUTOPLAY);
}

TEST(PlayHintsTest, TheGameComesBackToTheFrontAfterThreeSecondsInAnotherWindow)
{
    StandinGame game(kStillGame);
    ASSERT_TRUE(game.started) << game.error;
    HostedProgram program;
    PlaySpeed = 1;
    ASSERT_TRUE(program.FindsTheGame());
    ASSERT_TRUE(vxplay::PressAutoPlayAndWaitForClicks(program, game, 1));
    ASSERT_EQ(GetForegroundWindow(), game.process.Window());

    vxtest::WindowOptions options;
    options.title = "Another program";
    vxtest::DesktopWindow other(RECT{100, 700, 500, 900},
                                [](HDC dc) { vxtest::FillSolid(dc, RECT{0, 0, 400, 200}, 0x808080); }, options);
    // Read before the window takes the front: the program's ticks run while it does.
    const ULONGLONG left = GetTickCount64();
    other.ShowInFront(0);
    ASSERT_EQ(GetForegroundWindow(), other.hwnd());
    EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == game.process.Window(); }, 15000));
    EXPECT_GE(GetTickCount64() - left, 3000u) << "the user's three seconds in another window";
    program.Press(IDC_AUTOPLAY);
}

} // namespace
