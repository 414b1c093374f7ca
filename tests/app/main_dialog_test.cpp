// The main dialog hosted in the test program: what its start shows and does,
// read from the window, its pixels and the dialog object; and the application
// object's run around it.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/DpiScaling.h"
#include "app/MainDlg.h"
#include "app/RunCounters.h"
#include "app/TrayIconData.h"
#include "framework/Resources.h"
#include "game/Engine.h"
#include "game/GameScreen.h"
#include "resources/AppIds.h"
#include "settings/Config.h"
#include "settings/Settings.h"
#include "settings/SoundPlayer.h"
#include "tests/app/BrokenSettingsFiles.h"
#include "tests/app/SettingsFileBeside.h"
#include "tests/skin/SkinPixels.h"
#include "tests/support/DesktopWindow.h"
#include "tests/support/PumpedWait.h"

namespace {

using vxapp::IniPath;
using vxapp::RemoveIni;
using vxapp::WriteIni;

// The caption that the first test compares, and that FindMainDialog searches for among top-level
// windows from another thread.
constexpr char kMainCaption[] = "Norvenda 4.7 - bingo.example";

// The DPI that TestScreenDpi reports. SetUp puts it back to 96, so a test that raises it cannot
// carry a higher value into the next one.
int g_screenDpi = 96;

ScreenDpi TestScreenDpi()
{
    // Gives the same value for both axes, so the tests only ever describe square DPI.
    return ScreenDpi{g_screenDpi, g_screenDpi};
}

// Each path handed to the sound player, in call order. Tests compare the whole vector, so a second
// play would show as an extra entry.
std::vector<std::string> g_soundsPlayed;

void RecordSound(const char* path)
{
    g_soundsPlayed.push_back(path);
}

// Settings back to their defaults: a load without a file.
void LoadDefaultSettings()
{
    // The file goes first, so that LoadSettings finds none and fills every setting with its
    // default.
    RemoveIni();
    LoadSettings();
}

class MainDialogTest : public ::testing::Test {
protected:
    // The hooks and counters are reset before any Open, because the dialog's start reads the DPI,
    // may play a sound and shows the counters. RemoveIni makes each test start without a settings
    // file unless it writes one.
    void SetUp() override
    {
        g_screenDpi = 96;
        SetScreenDpiReader(&TestScreenDpi);
        g_soundsPlayed.clear();
        SetSoundPlayer(&RecordSound);
        RemoveIni();
        ResetRunCounters();
    }

    void TearDown() override
    {
        // The dialog is closed before its hooks are removed. LoadDefaultSettings then drops the
        // settings the dialog loaded from a test's file, so they do not reach the next test.
        Close();
        SetSoundPlayer(nullptr);
        SetScreenDpiReader(nullptr);
        LoadDefaultSettings();
        ResetRunCounters();
    }

    // The dialog, made and started as the program makes it (without its own
    // message loop: the test's waits run the messages).
    CBaseTemplateDlg& Open()
    {
        // Closing first lets a test open again inside a loop without leaving the earlier window
        // behind.
        Close();
        m_dialog = std::make_unique<CBaseTemplateDlg>();
        EXPECT_TRUE(m_dialog->Create());
        // The pump lets the messages the start posts be handled before the test looks at the
        // window.
        vxtest::PumpedWait(50);
        return *m_dialog;
    }

    void Close()
    {
        // Nothing is destroyed when no dialog is open, but g_mainWnd is always cleared. The first
        // test shows it points at the open dialog.
        if (m_dialog) {
            m_dialog->Destroy();
            m_dialog.reset();
            // Pumps so the messages sent while destroying are handled before the next Open.
            vxtest::PumpedWait(20);
        }
        g_mainWnd = nullptr;
    }

    // Null whenever no dialog is open.
    std::unique_ptr<CBaseTemplateDlg> m_dialog;
};

bool IsTopmost(HWND window)
{
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

bool RectsEqual(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != 0;
}

std::string Text(const RECT& r)
{
    char text[64];
    // Prints (left, top, right, bottom) for failure messages. 64 bytes hold four long values with
    // their separators.
    std::snprintf(text, sizeof(text), "(%ld, %ld, %ld, %ld)", r.left, r.top, r.right, r.bottom);
    return text;
}

TEST_F(MainDialogTest, ShowsItsCaptionTheSkinsClientSizeAndTheButtonsInTheirSlots)
{
    CBaseTemplateDlg& dialog = Open();
    ASSERT_TRUE(dialog.IsWindow());
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.Text(), kMainCaption);
    const RECT client = dialog.ClientRect();
    // The client size at 96 DPI. The picture test also requires the skin bitmap to have exactly
    // this size.
    EXPECT_EQ(client.right - client.left, 227);
    EXPECT_EQ(client.bottom - client.top, 328);

    struct Slot {
        int id;
        RECT rect;
    };
    // Client coordinates. Each button is 87 by 38, for example 13..100 by 227..265. The second
    // button of each column starts where the first ends, at 265.
    const Slot slots[] = {
        {IDC_SHOW_HINT, {13, 227, 100, 265}},
        {IDC_PLAY_HINT, {13, 265, 100, 303}},
        {IDC_AUTOPLAY, {127, 227, 214, 265}},
        {IDC_COLLAPSE, {127, 265, 214, 303}},
        {IDC_SPARE_STATIC, {152, 311, 223, 325}},
    };
    for (const Slot& slot : slots) {
        const RECT shown = dialog.ChildRect(dialog.Item(slot.id));
        EXPECT_TRUE(RectsEqual(shown, slot.rect)) << slot.id << " at " << Text(shown);
    }
    // The spare static has its slot but is not shown.
    EXPECT_FALSE(dialog.Item(IDC_SPARE_STATIC).IsVisible());
    // WM_QUERYDRAGICON must answer with the same handle the dialog keeps as its icon.
    EXPECT_EQ(reinterpret_cast<HICON>(dialog.Send(WM_QUERYDRAGICON)), dialog.Icon());
    EXPECT_NE(dialog.Icon(), nullptr);
    EXPECT_EQ(g_mainWnd, dialog.Get());
}

TEST_F(MainDialogTest, CounterLinesReadZeroAndTheStateLinesWaitForTheFirstTick)
{
    CBaseTemplateDlg& dialog = Open();
    EXPECT_EQ(dialog.StatusText(0), "");
    EXPECT_EQ(dialog.StatusText(1), "");
    EXPECT_EQ(dialog.StatusText(2), "Games: 0");
    EXPECT_EQ(dialog.StatusText(3), "HiScore: 0");
    EXPECT_EQ(dialog.StatusText(4), "Tokens: 0");
    EXPECT_EQ(dialog.StatusText(5), "Bingos: 0");
}

TEST_F(MainDialogTest, CountedGamesReachTheirLines)
{
    CBaseTemplateDlg& dialog = Open();
    // The stand-in's results screen of the second layout, with nothing to read.
    g_resultsLayout2 = true;
    // UpdateCounters takes a 100-character string. With all dots and the second layout flag set,
    // no game is counted.
    dialog.UpdateCounters(std::string(100, '.'));
    g_resultsLayout2 = false;
    EXPECT_EQ(dialog.StatusText(2), "Games: 0");
    EXPECT_EQ(dialog.StatusText(3), "HiScore: 0");
    // The board art over the cards of the next game.
    std::string cards(100, '.');
    // Puts X at indices 96 and 98. Together with g_anchorByBoardArt and g_gameStarted, this makes
    // the next call count exactly one game.
    cards[96] = cards[98] = 'X';
    g_anchorByBoardArt = true;
    g_gameStarted = true;
    dialog.UpdateCounters(cards);
    // Cleared right after the call, so later code sees the flag's default again.
    g_anchorByBoardArt = false;
    EXPECT_EQ(dialog.StatusText(2), "Games: 1");
}

TEST_F(MainDialogTest, StaysOnTopExactlyWhenAlwaysOnTopIsSet)
{
    struct Case {
        const char* ini;
        bool topmost;
    };
    // No file gives topmost, so the default is on. 0 turns it off, and both 1 and 2 keep it on, so
    // any non-zero value counts as set.
    const Case cases[] = {
        {nullptr, true},
        {"[GENERAL]\r\nAlwaysOnTop:=1\r\n", true},
        {"[GENERAL]\r\nAlwaysOnTop:=0\r\n", false},
        {"[GENERAL]\r\nAlwaysOnTop:=2\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini ? c.ini : "no settings file");
        // Removed on every pass, so the file of an earlier case cannot remain for the no-file
        // case.
        RemoveIni();
        if (c.ini) {
            WriteIni(c.ini);
        }
        CBaseTemplateDlg& dialog = Open();
        EXPECT_EQ(IsTopmost(dialog), c.topmost);
        Close();
    }
}

TEST_F(MainDialogTest, PlaysTheStartSoundOnlyWhenSwitchedOnAndNamed)
{
    const std::string folder = GetExeDirectory();
    struct Case {
        const char* ini;
        std::vector<std::string> played;
    };
    // Nothing plays without a file, with the switch off, or with an empty SoundFile value. A
    // missing SoundFile key plays Vandrelix.wav beside the program. A relative name is joined to
    // the program's folder with a backslash, and a drive path is used as it stands.
    const Case cases[] = {
        {nullptr, {}},
        {"[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Vandrelix.wav\r\n", {}},
        {"[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=\r\n", {}},
        {"[SOUND]\r\nPlaySoundOnStart2:=1\r\n", {folder + "\\Vandrelix.wav"}},
        {"[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=sounds\\start.wav\r\n", {folder + "\\sounds\\start.wav"}},
        {"[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=E:\\Sounds\\start.wav\r\n", {"E:\\Sounds\\start.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini ? c.ini : "no settings file");
        RemoveIni();
        if (c.ini) {
            WriteIni(c.ini);
        }
        // SetUp clears the record only once per test, so each case clears it itself.
        g_soundsPlayed.clear();
        Open();
        EXPECT_EQ(g_soundsPlayed, c.played);
        Close();
    }
}

TEST_F(MainDialogTest, GrowsByFixedFactorsOnScreensOfMoreThan96Dpi)
{
    struct Case {
        int dpi;
        SIZE window;  // outer size; 0 x 0: the template's
    };
    // At 96 DPI the template's client size stays. Above it the outer width is 233 each time, while
    // the height goes 387, 396, 455 for 120, 144 and 192.
    const Case cases[] = {{96, {0, 0}}, {120, {233, 387}}, {144, {233, 396}}, {192, {233, 455}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        g_screenDpi = c.dpi;
        CBaseTemplateDlg& dialog = Open();
        const RECT outer = dialog.WindowRect();
        const RECT display = dialog.ChildRect(dialog.Display());
        if (c.window.cx == 0) {
            // Right and bottom serve as width and height, because a client rectangle starts at 0,
            // 0.
            EXPECT_EQ(dialog.ClientRect().right, 227);
            EXPECT_EQ(dialog.ClientRect().bottom, 328);
        } else {
            EXPECT_EQ(outer.right - outer.left, c.window.cx);
            EXPECT_EQ(outer.bottom - outer.top, c.window.cy);
            EXPECT_TRUE(RectsEqual(display, kScaledDisplayRect)) << Text(display);
            // The scaled start keeps the default always-on-top state.
            EXPECT_EQ(IsTopmost(dialog), true);
        }
        Close();
    }
}

TEST_F(MainDialogTest, MinimisingArmsTheTrayTimerOnlyWithMinimizeToTray)
{
    for (bool toTray : {false, true}) {
        SCOPED_TRACE(toTray);
        WriteIni(toTray ? "[GENERAL]\r\nMinimizeToTray:=1\r\n" : "[GENERAL]\r\nMinimizeToTray:=0\r\n");
        CBaseTemplateDlg& dialog = Open();
        // Send is synchronous, so the minimise has been handled before IsIconic is read.
        dialog.Send(WM_SYSCOMMAND, SC_MINIMIZE);
        EXPECT_TRUE(dialog.IsIconic());
        // KillTimer answers whether the timer was armed.
        EXPECT_EQ(KillTimer(dialog, 103) != 0, toTray);
        Close();
    }
}

TEST_F(MainDialogTest, MinimisedWithMinimizeToTrayItHidesAMomentLater)
{
    WriteIni("[GENERAL]\r\nMinimizeToTray:=1\r\n");
    CBaseTemplateDlg& dialog = Open();
    dialog.Send(WM_SYSCOMMAND, SC_MINIMIZE);
    // The hide does not come with the minimise itself; it waits for the timer.
    EXPECT_TRUE(dialog.IsVisible());
    // Polls for up to five seconds, 10 ms at a time, pumping so the timer's message is dispatched.
    const ULONGLONG end = GetTickCount64() + 5000;
    while (dialog.IsVisible() && GetTickCount64() < end) {
        vxtest::PumpedWait(10);
    }
    EXPECT_FALSE(dialog.IsVisible());
    // Only once: the tick does not come again.
    EXPECT_EQ(KillTimer(dialog, 103), 0);
    // Deletes the notification-area icon described by g_trayIconData, so none stays behind for
    // later tests.
    Shell_NotifyIconA(NIM_DELETE, &g_trayIconData);
}

// A minimised window has an empty client area here, so nothing of what it
// paints shows. The first shells gave it one, its icon's place; this one,
// given to the dialog while it is minimised, is its whole minimised frame, so
// that its picture can be seen.
WNDPROC g_dialogProcedure = nullptr;

LRESULT CALLBACK WholeFrameWhenMinimised(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // For a minimised window, answering 0 to WM_NCCALCSIZE leaves the proposed rectangle as it is,
    // so the client area becomes the whole window rectangle. Every other message goes to the saved
    // procedure.
    if (message == WM_NCCALCSIZE && (GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE) != 0) {
        return 0;
    }
    return CallWindowProcA(g_dialogProcedure, window, message, wParam, lParam);
}

TEST_F(MainDialogTest, MinimisedItShowsItsIconInTheMiddleOfItsClientArea)
{
    CBaseTemplateDlg& dialog = Open();
    // The previous window procedure is kept in g_dialogProcedure, both for forwarding and to be
    // put back at the end.
    g_dialogProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WholeFrameWhenMinimised)));
    dialog.Send(WM_SYSCOMMAND, SC_MINIMIZE);
    vxtest::PumpedWait(200);
    ASSERT_TRUE(dialog.IsIconic());
    const RECT client = dialog.ClientRect();
    // An empty client area here would mean the replacement procedure did not apply.
    ASSERT_FALSE(IsRectEmpty(&client));
    // Forces an immediate erase and paint of the whole window before the capture.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    vxtest::PumpedWait(200);
    const vxtest::Pixels shown = vxtest::ClientPixels(dialog, client);

    // The icon's own pixels: those it paints alike on black and on white.
    const int width = GetSystemMetrics(SM_CXICON);
    const int height = GetSystemMetrics(SM_CYICON);
    // Draws the dialog's icon at the system icon size onto a solid background in a memory bitmap.
    // Pixels that differ between the black and the white drawing are transparent or blended, and
    // are left out.
    auto iconOn = [&](COLORREF background) {
        const vx::WindowDc screen(nullptr);
        const vx::MemoryDc dc(screen);
        const vx::Bitmap bitmap = vx::Bitmap::CreateCompatible(screen, width, height);
        const vx::SelectGuard selected(dc, bitmap.Get());
        vxtest::FillSolid(dc, RECT{0, 0, width, height}, background);
        DrawIcon(dc, 0, 0, dialog.Icon());
        return vxtest::Pixels{RECT{0, 0, width, height}, vxtest::CapturePixels(dc, 0, 0, width, height)};
    };
    const vxtest::Pixels onBlack = iconOn(RGB(0, 0, 0));
    const vxtest::Pixels onWhite = iconOn(RGB(255, 255, 255));

    // Centred, halves dropped toward zero: a client area lower than the icon
    // starts it above its top.
    const int left = (client.right - width + 1) / 2;
    const int top = (client.bottom - height + 1) / 2;
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Holds drops icon pixels that fall outside the captured client area, such as the rows
            // above a negative top.
            if (onBlack.At(x, y) != onWhite.At(x, y) || !shown.Holds(left + x, top + y)) {
                continue;
            }
            ++compared;
            differing += shown.At(left + x, top + y) != onBlack.At(x, y);
        }
    }
    // At least four rows' worth of opaque icon pixels must have been compared for the match to
    // mean anything.
    EXPECT_GT(compared, width * 4) << "too little of the icon in a client area of " << Text(client);
    EXPECT_EQ(differing, 0) << "of " << compared << " pixels of the icon at (" << left << ", " << top << ")";
    SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_dialogProcedure));
}

// Inherits the fixture's SetUp and TearDown, so each broken file starts with the same clean hooks.
class BrokenSettingsOnStart : public MainDialogTest, public ::testing::WithParamInterface<vxapp::BrokenFile> {};

TEST_P(BrokenSettingsOnStart, TheDialogStartsWithTheDefaultsAndTheClamps)
{
    const vxapp::BrokenFile& file = GetParam();
    const vxapp::ExpectedSettings& e = file.expected;
    vxapp::BrokenFileInPlace broken(file, IniPath());
    // The locked case must really hold its file locked; otherwise it would only repeat a readable
    // or missing file.
    if (file.kind == vxapp::FileKind::Locked) {
        ASSERT_TRUE(broken.Locked());
    }
    CBaseTemplateDlg& dialog = Open();
    ASSERT_TRUE(dialog.IsWindow());
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.StatusText(2), "Games: 0");
    EXPECT_EQ(PlaySpeed, e.playSpeed);
    EXPECT_EQ(AlwaysHint, e.alwaysHint);
    EXPECT_EQ(MinimizeToTray, e.minimizeToTray);
    EXPECT_EQ(AlwaysOnTop, e.alwaysOnTop);
    // The window's topmost style must agree with the flag the start loaded.
    EXPECT_EQ(IsTopmost(dialog), e.alwaysOnTop);
    EXPECT_EQ(AlwaysPlayAgain, e.alwaysPlayAgain);
    EXPECT_EQ(PlayTime, e.playTime);
    EXPECT_EQ(predict, e.predict);
    EXPECT_EQ(SoundFile, e.soundFile);
    EXPECT_TRUE(g_soundsPlayed.empty());
}

// Each instance is named after its entry's name field.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSettingsOnStart, ::testing::ValuesIn(vxapp::kBrokenFiles),
                         [](const auto& param) { return std::string(param.param.name); });

// --- the window's picture ---------------------------------------------------

bool Inside(const RECT& r, int x, int y)
{
    // Half-open: the right and bottom edges are outside.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

TEST_F(MainDialogTest, ItsPictureIsTheSkinWithTheFacesInTheirSlotsAndTheCountersInTheirBand)
{
    CBaseTemplateDlg& dialog = Open();
    // Moves the window to 60, 60, above other windows and without resizing, so nothing covers it
    // during the capture.
    dialog.SetPos(HWND_TOPMOST, 60, 60, 0, 0, SWP_NOSIZE);
    // The pointer away from the buttons, so that none shows its hover face.
    SetCursorPos(1200, 1000);
    dialog.SetForeground();
    dialog.Invalidate();
    vxtest::PumpedWait(500);

    const vxtest::Pixels shown = vxtest::ClientPixels(dialog, dialog.ClientRect());
    const vxtest::Pixels skin = vxtest::ResourcePixels(IDB_SKIN);
    // The sizes must match, because the loops below index both pictures with the same coordinates.
    ASSERT_EQ(shown.Width(), skin.Width());
    ASSERT_EQ(shown.Height(), skin.Height());

    struct Face {
        int id;
        WORD face;
    };
    const Face faces[] = {{IDC_SHOW_HINT, IDB_SHOW_HINT_NORMAL},
                          {IDC_PLAY_HINT, IDB_PLAY_HINT_NORMAL},
                          {IDC_AUTOPLAY, IDB_AUTOPLAY_NORMAL},
                          {IDC_COLLAPSE, IDB_COLLAPSE_NORMAL}};
    // The display area is skipped in the final comparison, and nothing is compared inside it.
    std::vector<RECT> covered{dialog.ChildRect(dialog.Display())};
    for (const Face& f : faces) {
        const RECT slot = dialog.ChildRect(dialog.Item(f.id));
        covered.push_back(slot);
        // Every pixel of each slot must equal the button's normal face.
        EXPECT_EQ(vxtest::Mismatches(vxtest::ClientPixels(dialog, slot), vxtest::ResourcePixels(f.face)), 0)
            << "face " << f.face;
    }

    // Each counter line has ink inside its own rectangle.
    for (int line = 2; line <= 5; ++line) {
        const RECT r = dialog.StatusRect(line);
        covered.push_back(r);
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                // Ink is any pixel that differs from the skin beneath it. More than 20 are
                // required on each line.
                ink += shown.At(x, y) != skin.At(x, y);
            }
        }
        EXPECT_GT(ink, 20) << "line " << line;
    }

    // Line 0 tells the monitor's state from its first tick on.
    covered.push_back(dialog.StatusRect(0));
    // Everywhere else, the empty line 1 included, the skin as it is.
    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            // A pixel is left out if it lies in any covered rectangle.
            bool inCovered = false;
            for (const RECT& r : covered) {
                inCovered = inCovered || Inside(r, x, y);
            }
            if (!inCovered) {
                differing += shown.At(x, y) != skin.At(x, y);
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// --- the application object's run ---------------------------------------------

HWND FindMainDialog()
{
    return FindWindowA(nullptr, kMainCaption);
}

TEST(Application, AMainDialogThatCannotBeMadeEndsTheRunWithANonZeroCode)
{
    // A module without the dialog's template.
    vx::SetResourceModule(GetModuleHandleA("kernel32.dll"));
    // False means the run ends without a message loop. The exit code then has to be non-zero.
    const bool loop = theApp.InitInstance();
    vx::SetResourceModule(nullptr);
    EXPECT_FALSE(loop);
    EXPECT_NE(theApp.ExitInstance(), 0);
    // Put back to zero, so the next run in this process starts from a clean code.
    theApp.SetExitCode(0);
}

TEST(Application, TheRunEndsWithCodeZeroOnlyOnceTheDecisionWorkerIsIdle)
{
    // Without the fixture, the defaults are loaded here.
    LoadDefaultSettings();
    std::atomic<bool> workerDone{false};
    std::atomic<bool> dialogSeen{false};
    const DWORD guiThread = GetCurrentThreadId();
    // Waits up to 3000 × 10 ms for the window. If it never appears, WM_QUIT is posted so that
    // InitInstance returns instead of waiting forever.
    std::thread closer([&] {
        HWND window = nullptr;
        for (int i = 0; i < 3000 && window == nullptr; ++i) {
            Sleep(10);
            window = FindMainDialog();
        }
        dialogSeen = window != nullptr;
        if (window == nullptr) {
            PostThreadMessageA(guiThread, WM_QUIT, 0, 0);
            return;
        }
        // A worker still choosing when the user closes the window.
        g_engineBusy = true;
        PostMessageA(window, WM_CLOSE, 0, 0);
        Sleep(300);
        // workerDone is set before g_engineBusy is cleared. A run that waits for the engine to be
        // idle therefore always finds workerDone true once it returns.
        workerDone = true;
        g_engineBusy = false;
    });
    // Runs the dialog on this thread and returns only after it is closed.
    const bool loop = theApp.InitInstance();
    // Read before the join, so the value shows the state when InitInstance returned, not after the
    // closer ended.
    const bool doneAtReturn = workerDone.load();
    closer.join();
    EXPECT_TRUE(dialogSeen.load());
    EXPECT_FALSE(loop);
    EXPECT_TRUE(doneAtReturn);
    EXPECT_EQ(theApp.ExitInstance(), 0);
    EXPECT_EQ(FindMainDialog(), nullptr);
    // The closed dialog leaves its handle here; it is cleared for the tests that follow.
    g_mainWnd = nullptr;
}

TEST_F(MainDialogTest, OpensInTheWorkAreasTopRightCornerAtItsFinalSize)
{
    RECT area{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0));
    // At both DPIs, the outer rectangle's right and top edges must meet those of the work area.
    for (int dpi : {96, 192}) {
        SCOPED_TRACE(dpi);
        g_screenDpi = dpi;
        const RECT outer = Open().WindowRect();
        EXPECT_EQ(outer.right, area.right);
        EXPECT_EQ(outer.top, area.top);
        Close();
    }
}

} // namespace
