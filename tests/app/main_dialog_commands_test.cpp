// The main dialog's tray icon, menus, commands and folding, hosted in the test
// program: notifications and commands posted as the shell and the menus post
// them, the tray menu driven with real input from a second thread while its
// loop runs, the Collapse button clicked with real input, the pages the
// commands open noted through the two page seams (the program's own and the
// support library's), and a shell that refuses the icon put in through the
// tray icon's seam.
#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Input.h"
#include "app/App.h"
#include "app/DpiScaling.h"
#include "app/MainDlg.h"
#include "app/TimerIds.h"
#include "app/TrayIcon.h"
#include "app/TrayIconData.h"
#include "game/RunState.h"
#include "resources/AppIds.h"
#include "settings/Config.h"
#include "settings/Settings.h"
#include "support/Support.h"
#include "support/WebPages.h"
#include "tests/app/SettingsFileBeside.h"
#include "tests/skin/SkinPixels.h"
#include "tests/support/DesktopWindow.h"
#include "tests/support/PumpedWait.h"
#include "tests/support/WindowSearch.h"

namespace {

using vxapp::IniPath;
using vxapp::RemoveIni;
using vxapp::WriteIni;
using vxtest::ClassOf;

// ---------------------------------------------------------------------------
// Seams and small helpers
// ---------------------------------------------------------------------------

ScreenDpi g_screenDpi{96, 96};

// Installed as the resolution reader in SetUp; a test sets g_screenDpi before Open to choose the
// resolution the dialog sizes itself by.
ScreenDpi TestScreenDpi()
{
    return g_screenDpi;
}

// Pages from both openers, in the order they were asked for.
std::vector<std::string> g_opened;

// Installed as both the program's and the support library's page opener, so every address either
// one asks for is recorded here in order.
void NotePage(const char* address)
{
    g_opened.push_back(address);
}

// Whether the shell holds the program's icon now: only an icon that is shown
// can be changed.
bool TrayIconShown()
{
    // NIM_MODIFY succeeds only for an icon the shell already holds. The probe works on a copy so
    // the program's own icon data is left as it is.
    NOTIFYICONDATAA probe = g_trayIconData;
    return Shell_NotifyIconA(NIM_MODIFY, &probe) != FALSE;
}

// Handles messages until `done` holds, at most `ms` milliseconds.
bool WaitUntil(const std::function<bool()>& done, DWORD ms = 10000)
{
    // GetTickCount is unsigned, so `GetTickCount() - start` still measures the elapsed time
    // correctly when the counter wraps.
    const DWORD start = GetTickCount();
    // The condition is tested before the deadline, so a condition that already holds returns true
    // at once. While waiting, messages keep being handled in 5 ms steps, which is what runs the
    // dialog on this thread.
    while (!done()) {
        if (GetTickCount() - start > ms) {
            return false;
        }
        vxtest::PumpedWait(5);
    }
    return true;
}

// A real press and release of a mouse button at a screen pixel.
void ClickScreen(POINT point, int button = 0)
{
    // A one-pixel rectangle in desktop coordinates makes the click land exactly on `point`;
    // `button` selects the mouse button.
    ClickInRectOnce(GetDesktopWindow(), RECT{point.x, point.y, point.x + 1, point.y + 1}, button, false, 0, 30);
}

// A real click in the middle part of a control or window.
void ClickInside(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    // The rectangle is relative to the window's own corner and inset 4 pixels on each side; a 100
    // by 30 window gives (4, 4, 96, 26). This keeps the click off the control's edge.
    const RECT inner{4, 4, outer.right - outer.left - 4, outer.bottom - outer.top - 4};
    ClickInRectOnce(window, inner, 0, false, 0, 30);
}

void PressKey(WORD key)
{
    // Both the press and the release go in one SendInput call, so they reach the input queue
    // together and in order.
    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = key;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

RECT Shifted(RECT rect, int dy)
{
    // Moves the rectangle vertically only. The collapse test uses this to predict where each
    // button should land.
    OffsetRect(&rect, 0, dy);
    return rect;
}

// Formats a rectangle for failure messages.
std::string Text(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// The visible "Program options" dialogs of this process.
std::vector<HWND> OptionsDialogs()
{
    std::vector<HWND> found;
    // EnumWindows sees only top-level windows. A window is kept when it belongs to this process,
    // is visible and has exactly this caption. The callback returns TRUE so the enumeration goes
    // on to the end.
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            char caption[64] = {};
            // A 64-byte buffer is enough for this caption; a longer title would be cut short and
            // would not match anyway.
            GetWindowTextA(window, caption, sizeof(caption));
            if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
                std::string(caption) == "Program options") {
                // The vector travels through the LPARAM because the lambda has no captures and is
                // passed as a plain callback.
                reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

bool IsTopmost(HWND window)
{
    // Tests the WS_EX_TOPMOST bit of the extended style.
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// ---------------------------------------------------------------------------
// The dialog, with a note of what reaches it
// ---------------------------------------------------------------------------

class HostedMainDlg : public CBaseTemplateDlg {
public:
    // The counters are atomic because driver threads read them while the dialog's thread
    // increments them.
    std::atomic<int> nullMessages{0};
    std::atomic<int> monitorTicks{0};
    std::atomic<int> hideToTrayTicks{0};
    // Whether the tray icon was still shown when the window began to go.
    std::optional<bool> iconShownAtDestroy;

protected:
    // Only notes what arrives and always returns the base class's answer, so the dialog behaves
    // exactly as the program's own.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case WM_NULL:
            // A WM_NULL counted after the tray menu closes shows that the dialog's thread is
            // handling messages again.
            ++nullMessages;
            break;
        case WM_TIMER:
            if (wParam == TIMER_MONITOR) {
                ++monitorTicks;
            }
            if (wParam == TIMER_HIDE_TO_TRAY) {
                ++hideToTrayTicks;
            }
            break;
        case WM_DESTROY:
            // Probed at the start of destruction, so a true here means the icon was still in the
            // shell when the window began to go.
            iconShownAtDestroy = TrayIconShown();
            break;
        }
        return CBaseTemplateDlg::OnMessage(message, wParam, lParam, result);
    }
};

class MainDialogCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resolution is reset to 96 and the reader installed before any Open, so the window
        // starts at the skin's own size unless a test changes g_screenDpi.
        g_screenDpi = ScreenDpi{96, 96};
        SetScreenDpiReader(&TestScreenDpi);
        g_opened.clear();
        // The openers being replaced are kept so TearDown can put them back.
        m_pageOpener = vx::SetPageOpener(&NotePage);
        m_supportPageOpener = SupportSetPageOpener(&NotePage);
        // The tray tests minimise into the tray; nothing else minds.
        WriteIni("[GENERAL]\r\nMinimizeToTray:=1\r\n");
        g_autoPlay = false;
    }

    void TearDown() override
    {
        // A bug report dialog left over from a failed test would otherwise still be found by the
        // next test.
        if (const HWND report = FindWindowA("libBRDlg", "Send Bug Report")) {
            DestroyWindow(report);
        }
        // The dialog goes first, while the test's seams are still installed. The saved openers and
        // the default reader are restored after it.
        Close();
        vx::SetPageOpener(m_pageOpener);
        SupportSetPageOpener(m_supportPageOpener);
        SetScreenDpiReader(nullptr);
        // With the ini gone, reloading the settings returns the globals to their defaults for the
        // next test.
        RemoveIni();
        LoadSettings();
        g_autoPlay = false;
    }

    // The dialog as the program makes it (without its own message loop: the
    // test's waits run the messages), out of the way of Wine's tray window,
    // and the application's main window as the program's is.
    HostedMainDlg& Open()
    {
        // Only one hosted dialog exists at a time. It becomes the application's main window so
        // commands that look for it find it.
        Close();
        m_dialog = std::make_unique<HostedMainDlg>();
        // EXPECT rather than ASSERT, because this function returns a reference and cannot return
        // early.
        EXPECT_TRUE(m_dialog->Create());
        theApp.SetMainWindow(m_dialog.get());
        // The dialog is moved to 300, 150 and keeps its size and place in the z-order.
        m_dialog->SetPos(nullptr, 300, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Handles the messages that creation and the move queued before the test begins.
        vxtest::PumpedWait(50);
        return *m_dialog;
    }

    void Close()
    {
        if (m_dialog) {
            if (m_dialog->IsWindow()) {
                // The icon is deleted here too, so a test that ends with the dialog in the tray
                // leaves no icon behind for the next one.
                Shell_NotifyIconA(NIM_DELETE, &g_trayIconData);
                m_dialog->Destroy();
            }
            m_dialog.reset();
            // Lets the destruction's messages run before the next Open.
            vxtest::PumpedWait(20);
        }
        // Clears both global pointers so nothing later reaches the freed dialog.
        theApp.SetMainWindow(nullptr);
        g_mainWnd = nullptr;
    }

    // Minimised as by its caption button; true once it has gone into the tray
    // (hidden, its icon shown).
    static bool PutInTray(HostedMainDlg& dialog)
    {
        // Posted rather than sent, so the minimise runs in the dialog's own message handling as a
        // caption click would. Success needs both the hidden window and the shown icon.
        dialog.Post(WM_SYSCOMMAND, SC_MINIMIZE);
        return WaitUntil([&] { return !dialog.IsVisible() && TrayIconShown(); });
    }

    std::unique_ptr<HostedMainDlg> m_dialog;

private:
    vx::PageOpener m_pageOpener = nullptr;
    SupportPageOpener m_supportPageOpener = nullptr;
};

// Another window of the desktop, in front, to see the dialog take the
// foreground.
class OtherWindow {
public:
    // The window sits at 900, 700, clear of the dialog at 300, 150. An extended style of 0 makes
    // it a plain window.
    OtherWindow() : m_window(RECT{900, 700, 1100, 800}, {}, Options()) {}
    // True once it is the foreground window.
    bool BringToFront()
    {
        // Returns false if this window has not become the foreground window within WaitUntil's 10
        // seconds.
        m_window.ShowInFront(100);
        return WaitUntil([this] { return GetForegroundWindow() == m_window.hwnd(); });
    }

private:
    static vxtest::WindowOptions Options()
    {
        vxtest::WindowOptions options;
        options.title = "Another program";
        options.exStyle = 0;
        return options;
    }
    vxtest::DesktopWindow m_window;
};

// ---------------------------------------------------------------------------
// The tray icon
// ---------------------------------------------------------------------------

TEST_F(MainDialogCommandsTest, MinimisedItGoesIntoTheTrayAndOnlyADoubleClickOfItsIconBringsItBackInFront)
{
    HostedMainDlg& dialog = Open();
    OtherWindow other;
    // No icon before the minimise, so the icon seen afterwards comes from going into the tray.
    ASSERT_FALSE(TrayIconShown());
    ASSERT_TRUE(PutInTray(dialog));
    EXPECT_TRUE(dialog.IsIconic());

    struct Case {
        const char* what;
        WPARAM icon;
        UINT message;
        bool restored;
    };
    // The icon's id travels in wParam and the mouse message in lParam. Only a primary-button
    // double click on icon 1 restores the window; other ids and other messages leave it in the
    // tray.
    const Case cases[] = {
        {"a single click", 1, WM_LBUTTONDOWN, false},
        {"a release", 1, WM_LBUTTONUP, false},
        {"a move over the icon", 1, WM_MOUSEMOVE, false},
        {"a double click of the secondary button", 1, WM_RBUTTONDBLCLK, false},
        {"a double click on icon 2", 2, WM_LBUTTONDBLCLK, false},
        {"a double click on icon 0", 0, WM_LBUTTONDBLCLK, false},
        {"a double click", 1, WM_LBUTTONDBLCLK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The other window takes the foreground before each case, so a restore must win the
        // foreground back for the check to pass.
        ASSERT_TRUE(other.BringToFront());
        // Every notification is answered with 0.
        EXPECT_EQ(dialog.Send(kTrayCallbackMessage, c.icon, c.message), 0);
        if (c.restored) {
            EXPECT_TRUE(WaitUntil([&] { return dialog.IsVisible() && GetForegroundWindow() == dialog.Get(); }));
            EXPECT_FALSE(dialog.IsIconic());
            EXPECT_FALSE(TrayIconShown());
        } else {
            // A case that does not restore gets 150 ms to act wrongly before the window is checked
            // as still hidden with its icon shown.
            vxtest::PumpedWait(150);
            EXPECT_FALSE(dialog.IsVisible());
            EXPECT_TRUE(TrayIconShown());
        }
    }
}

// The shell of a desktop without a notification area, for as long as it
// lives: every new icon is refused.
class ShellRefusingIcons {
public:
    // Installs Refuse, keeps the adder it replaced and resets the refusal count. The destructor
    // puts the kept adder back.
    ShellRefusingIcons() : m_shell(SetTrayIconAdder(&Refuse)) { s_refused = 0; }
    ~ShellRefusingIcons() { SetTrayIconAdder(m_shell); }
    // Copying is deleted so the saved adder is restored exactly once.
    ShellRefusingIcons(const ShellRefusingIcons&) = delete;
    ShellRefusingIcons& operator=(const ShellRefusingIcons&) = delete;

    static int Refused() { return s_refused; }

private:
    // Counts each refusal and returns false, as a shell with no notification area would.
    static bool Refuse(NOTIFYICONDATAA&)
    {
        ++s_refused;
        return false;
    }
    // Static because Refuse is a plain function pointer with no object to reach.
    static inline std::atomic<int> s_refused{0};
    const TrayIconAdder m_shell;
};

// A real click in the middle of the window's minimise button, found by asking
// the window what lies under the points of its caption.
bool ClickMinimiseButton(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    // Starts inverted (left beyond right, top beyond bottom), so the first hit sets the box. If
    // nothing hits, left stays greater than right and the function returns false.
    RECT button{outer.right, outer.bottom, outer.left, outer.top};
    // Asks WM_NCHITTEST about every pixel of the window's top 60 rows, in screen coordinates, and
    // grows the box around each HTMINBUTTON answer.
    for (int y = outer.top; y < outer.top + 60; ++y) {
        for (int x = outer.left; x < outer.right; ++x) {
            if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTMINBUTTON) {
                button = RECT{std::min<LONG>(button.left, x), std::min<LONG>(button.top, y),
                              std::max<LONG>(button.right, x), std::max<LONG>(button.bottom, y)};
            }
        }
    }
    if (button.left > button.right) {
        return false;
    }
    // Clicks the box's centre; hits spanning x 500 to 520 and y 155 to 170 give a click at (510,
    // 162).
    ClickScreen(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    return true;
}

TEST_F(MainDialogCommandsTest, AMinimiseGoesIntoTheTrayOnlyWhenTheShellTakesTheIcon)
{
    struct Case {
        const char* what;
        bool shellRefuses;
        bool hidden; // after the tray tick
    };
    const Case cases[] = {
        {"the shell takes the icon", false, true},
        // Hidden with no icon and no taskbar button, it could not be reached.
        {"the shell refuses the icon", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusing shell exists only in its own case and is destroyed at the end of that
        // iteration, which puts the real adder back.
        std::optional<ShellRefusingIcons> refusing;
        if (c.shellRefuses) {
            refusing.emplace();
        }
        HostedMainDlg& dialog = Open();
        // The dialog is brought to the front first, so the real click reaches its caption.
        dialog.SetForeground();
        vxtest::PumpedWait(100);
        ASSERT_TRUE(ClickMinimiseButton(dialog));
        // The hide-to-tray timer must have fired at least once, and its effects are then given 300
        // ms to settle.
        ASSERT_TRUE(WaitUntil([&] { return dialog.hideToTrayTicks > 0; }));
        vxtest::PumpedWait(300);

        // The program asks for the icon exactly once when the shell refuses it, and the shell is
        // not asked at all when it takes it.
        EXPECT_EQ(ShellRefusingIcons::Refused(), c.shellRefuses ? 1 : 0);
        EXPECT_EQ(IsWindowVisible(dialog) != FALSE, !c.hidden);
        // The window is minimised either way; only its visibility and its icon depend on the
        // shell.
        EXPECT_TRUE(IsIconic(dialog));
        EXPECT_EQ(TrayIconShown(), c.hidden);
        if (!c.hidden) {
            // Back from its taskbar button.
            dialog.Post(WM_SYSCOMMAND, SC_RESTORE);
            EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(dialog) && !IsIconic(dialog); }));
            EXPECT_FALSE(TrayIconShown());
        }
    }
}

TEST_F(MainDialogCommandsTest, RestoreOfTheTrayMenuBringsTheWindowBackAndRemovesTheIcon)
{
    HostedMainDlg& dialog = Open();
    // The test needs the window already hidden in the tray, with its icon shown, before the
    // restore command is posted.
    ASSERT_TRUE(PutInTray(dialog));
    // Whether the window also comes to the front is the system's choice:
    // restoring activates it, and Wine then gives it the foreground.
    dialog.Post(WM_COMMAND, ID_TRAY_RESTORE);
    EXPECT_TRUE(WaitUntil([&] { return dialog.IsVisible() && !dialog.IsIconic(); }));
    EXPECT_FALSE(TrayIconShown());
}

// Drives the tray menu from a second thread while the dialog's thread is in
// the menu's loop: waits for the menu to show, notes its place and its
// entries, and then chooses as a user would.
class TrayMenuDriver {
public:
    enum class Choice { Restore, Options, Exit, Escape, ClickElsewhere };

    // m_thread is the last member declared, so every other member is initialised before Run starts
    // on the new thread.
    explicit TrayMenuDriver(Choice choice) : m_choice(choice), m_thread([this] { Run(); }) {}
    ~TrayMenuDriver()
    {
        // m_stop cuts short any wait that is still running, so the join cannot hang for the full
        // timeout.
        m_stop = true;
        m_thread.join();
    }
    TrayMenuDriver(const TrayMenuDriver&) = delete;
    TrayMenuDriver& operator=(const TrayMenuDriver&) = delete;

    // m_done is stored only after every other result has been written, so the plain fields are
    // safe to read once Done() is true.
    bool Done() const { return m_done; }
    // Read once Done() holds.
    bool Shown() const { return m_shown; }
    // After Options: whether the options dialog came (it is cancelled then).
    bool OptionsShown() const { return m_optionsShown; }
    const std::vector<std::string>& Entries() const { return m_entries; }
    RECT Place() const { return m_place; }

private:
    static HWND ShownMenuWindow()
    {
        return vxtest::FindShownWindow([](HWND window) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            // "#32768" is the system's class for popup menu windows; only menus of this process
            // are matched.
            return process == GetCurrentProcessId() && ClassOf(window) == "#32768";
        });
    }

    void Run()
    {
        HWND menuWindow = nullptr;
        const DWORD start = GetTickCount();
        // Polls every 20 ms, for at most 15 seconds, until a menu shows or m_stop is set.
        while (!m_stop && menuWindow == nullptr && GetTickCount() - start < 15000) {
            Sleep(20);
            menuWindow = ShownMenuWindow();
        }
        // With no menu, the driver finishes with Shown() false and no entries.
        if (menuWindow == nullptr) {
            m_done = true;
            return;
        }
        // Gives the menu 150 ms to settle before its place and entries are read.
        Sleep(150);
        m_shown = true;
        GetWindowRect(menuWindow, &m_place);
        // MN_GETHMENU asks the menu window for the menu it shows.
        const HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
        // Each entry becomes "text = id", or "-" for a separator. Text longer than the 64-byte
        // buffer is cut.
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[64] = {};
            MENUITEMINFOA item{};
            item.cbSize = sizeof(item);
            item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
            item.dwTypeData = text;
            item.cch = sizeof(text);
            GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &item);
            m_entries.push_back((item.fType & MFT_SEPARATOR) != 0
                                    ? std::string("-")
                                    : std::string(text) + " = " + std::to_string(item.wID));
        }
        switch (m_choice) {
        case Choice::Restore:
            // Positions follow the expected layout: 0 is Restore, 2 is Options (1 is a separator),
            // and the last entry is Exit.
            ClickEntry(menu, 0);
            break;
        case Choice::Options:
            ClickEntry(menu, 2);
            if (WaitForOptions()) {
                m_optionsShown = true;
                // The options dialog is cancelled at once, so the tray menu's case ends with
                // nothing applied.
                PostMessageA(OptionsDialogs().front(), WM_COMMAND, IDCANCEL, 0);
            }
            break;
        case Choice::Exit:
            ClickEntry(menu, GetMenuItemCount(menu) - 1);
            break;
        case Choice::Escape:
            PressKey(VK_ESCAPE);
            break;
        case Choice::ClickElsewhere:
            // A point well away from both the menu at the pointer and the dialog.
            ClickScreen(POINT{1200, 950});
            break;
        }
        m_done = true;
    }

    bool WaitForOptions() const
    {
        const DWORD start = GetTickCount();
        // Polls for a shown options dialog, for at most 15 seconds, and stops early on m_stop.
        while (!m_stop && GetTickCount() - start < 15000) {
            if (!OptionsDialogs().empty()) {
                return true;
            }
            Sleep(20);
        }
        return false;
    }

    static void ClickEntry(HMENU menu, int position)
    {
        RECT entry{};
        // With no window given, GetMenuItemRect reports the entry in screen coordinates while the
        // menu is shown. If it fails, nothing is clicked and the test sees the menu's choice not
        // carried out.
        if (GetMenuItemRect(nullptr, menu, static_cast<UINT>(position), &entry)) {
            ClickScreen(POINT{(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2});
        }
    }

    const Choice m_choice;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    bool m_shown = false;
    bool m_optionsShown = false;
    std::vector<std::string> m_entries;
    RECT m_place{};
    std::thread m_thread;
};

TEST_F(MainDialogCommandsTest, ASecondaryPressOnTheIconShowsTheTrayMenuAtThePointerAndItsChoiceIsCarriedOut)
{
    using Choice = TrayMenuDriver::Choice;
    struct Case {
        const char* what;
        UINT notification;
        Choice choice;
        bool restored;
        bool closed;
    };
    const Case cases[] = {
        {"Restore after a secondary press", WM_RBUTTONDOWN, Choice::Restore, true, false},
        {"Restore from the context-menu key", WM_CONTEXTMENU, Choice::Restore, true, false},
        {"Options (then cancelled)", WM_RBUTTONDOWN, Choice::Options, false, false},
        {"Esc", WM_RBUTTONDOWN, Choice::Escape, false, false},
        {"a click elsewhere", WM_RBUTTONDOWN, Choice::ClickElsewhere, false, false},
        {"Exit", WM_RBUTTONDOWN, Choice::Exit, false, true},
    };
    // Restore, Options and Exit in that order, with separators between them, as the driver's
    // positions assume.
    const std::vector<std::string> entries = {"Restore = 32789", "-", "Options = 32791", "-", "Exit = 57665"};
    // The menu's bottom-right corner is expected within one pixel of this point.
    const POINT pointer{640, 520};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostedMainDlg& dialog = Open();
        ASSERT_TRUE(PutInTray(dialog));
        // The pointer is placed before the notification, because the menu opens where the pointer
        // is.
        SetCursorPos(pointer.x, pointer.y);
        const int nullsBefore = dialog.nullMessages;
        {
            TrayMenuDriver driver(c.choice);
            // Posted, not sent: the handler stays in the menu's loop until a choice is made, and
            // WaitUntil's pumping is what runs it.
            dialog.Post(kTrayCallbackMessage, 1, c.notification);
            // 20 seconds, longer than the driver's own 15-second search.
            ASSERT_TRUE(WaitUntil([&] { return driver.Done(); }, 20000));
            ASSERT_TRUE(driver.Shown()) << "no menu";
            EXPECT_EQ(driver.Entries(), entries);
            // Up and to the left of the pointer.
            const RECT place = driver.Place();
            EXPECT_NEAR(place.right, pointer.x, 1) << Text(place);
            EXPECT_NEAR(place.bottom, pointer.y, 1) << Text(place);
            EXPECT_EQ(driver.OptionsShown(), c.choice == Choice::Options);
        }
        if (c.closed) {
            // Exit destroys the window, and the icon must already be gone when destruction begins.
            ASSERT_TRUE(WaitUntil([&] { return !dialog.IsWindow(); }));
            ASSERT_TRUE(dialog.iconShownAtDestroy.has_value());
            EXPECT_FALSE(*dialog.iconShownAtDestroy);
            continue;
        }
        // The menu has gone, and a message came after it.
        EXPECT_TRUE(WaitUntil([&] { return dialog.nullMessages > nullsBefore; }));
        if (c.restored) {
            EXPECT_TRUE(WaitUntil([&] { return dialog.IsVisible() && !dialog.IsIconic(); }));
            EXPECT_FALSE(TrayIconShown());
        } else {
            vxtest::PumpedWait(200);
            EXPECT_FALSE(dialog.IsVisible());
            EXPECT_TRUE(TrayIconShown());
        }
        EXPECT_TRUE(dialog.IsWindow());
    }
}

TEST_F(MainDialogCommandsTest, ClosingRemovesTheTrayIconBeforeTheWindowGoesWhetherOrNotItShows)
{
    // Both starting states are covered, since the icon has to be gone at destruction whether it
    // was ever shown or not.
    for (bool inTray : {false, true}) {
        SCOPED_TRACE(inTray ? "in the tray" : "never in the tray");
        HostedMainDlg& dialog = Open();
        if (inTray) {
            ASSERT_TRUE(PutInTray(dialog));
        }
        // WM_CLOSE is sent as a caption close or Alt+F4 would send it, and the icon must be gone
        // before WM_DESTROY.
        dialog.Send(WM_CLOSE);
        EXPECT_TRUE(WaitUntil([&] { return !dialog.IsWindow(); }));
        ASSERT_TRUE(dialog.iconShownAtDestroy.has_value());
        EXPECT_FALSE(*dialog.iconShownAtDestroy);
    }
}

// ---------------------------------------------------------------------------
// The menus' commands
// ---------------------------------------------------------------------------

TEST_F(MainDialogCommandsTest, EachPageCommandOpensItsOwnPageAndTheHiddenIdsDoNothing)
{
    HostedMainDlg& dialog = Open();
    struct Case {
        UINT id;
        std::string page; // empty: none
    };
    // Each command opens exactly one page, its own. The hidden ids open nothing and leave the
    // window open, visible, unmoved and expanded.
    const Case cases[] = {
        {ID_ROOM_3_CARD, "https://bingo.example/play/bingo?tab=3card"},
        {ID_ROOM_BLACKOUT, "https://bingo.example/play/bingo?tab=3card-blkout"},
        {ID_ROOM_REGULAR, "https://bingo.example/play/bingo?rule=regular"},
        {ID_ROOM_SPEEDY, "https://bingo.example/play/bingo?rule=speedy"},
        {ID_ROOM_SUPER_SPEEDY, "https://bingo.example/play/bingo?rule=superspeedy"},
        {ID_SOCIAL_PAGE, vx::kGameSocialPage},
        // The support library's own pages.
        {ID_REQUEST_FEATURE, vx::kMakerFeatureRequestPage},
        {ID_REFERRAL, vx::kMakerReferralPage},
        {ID_INSTRUCTIONS, vx::kMakerHelpPage},
        {ID_WEBSITE, vx::kMakerForumPage},
        // Bound to nothing.
        {ID_NO_OP_1, ""},
        {ID_NO_OP_2, ""},
        {IDC_TEST, ""},
    };
    // Kept to show that none of these commands moves or resizes the window.
    const RECT placeBefore = dialog.WindowRect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        g_opened.clear();
        dialog.Post(WM_COMMAND, c.id);
        vxtest::PumpedWait(50);
        // An empty expected page means the list must be empty, not merely free of wrong addresses.
        EXPECT_EQ(g_opened, c.page.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.page});
        EXPECT_TRUE(dialog.IsWindow());
        EXPECT_TRUE(dialog.IsVisible());
    }
    // The hidden button's own click too.
    g_opened.clear();
    // The same command as a real click would make: the BN_CLICKED code in the high word and the
    // button's handle as lParam.
    dialog.Send(WM_COMMAND, MAKEWPARAM(IDC_TEST, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.Item(IDC_TEST).Get()));
    EXPECT_TRUE(g_opened.empty());
    const RECT placeAfter = dialog.WindowRect();
    EXPECT_TRUE(EqualRect(&placeBefore, &placeAfter));
    EXPECT_TRUE(dialog.IsExpanded());
}

TEST_F(MainDialogCommandsTest, TheAboutBoxRunsOverTheMainWindowWhoseTimersGoOn)
{
    HostedMainDlg& dialog = Open();
    struct Seen {
        bool shown = false;
        HWND owner = nullptr;
        bool mainEnabled = true;
        int ticksWhileOpen = 0;
    } seen;
    std::atomic<bool> done{false};
    // The About box runs its own modal loop inside the command's handler, so it is watched and
    // closed from a second thread while this thread pumps.
    std::thread watcher([&] {
        HWND about = nullptr;
        const DWORD start = GetTickCount();
        while (about == nullptr && GetTickCount() - start < 15000) {
            Sleep(20);
            // "#32770" is the system's dialog class; the caption picks out the About box.
            about = FindWindowA("#32770", "About Norvenda");
        }
        if (about != nullptr) {
            // Made first, then the owner disabled and the box shown.
            while (GetTickCount() - start < 15000 &&
                   (!IsWindowVisible(about) || IsWindowEnabled(dialog.Get()))) {
                Sleep(20);
            }
            seen.shown = IsWindowVisible(about) != FALSE;
            seen.owner = GetWindow(about, GW_OWNER);
            seen.mainEnabled = IsWindowEnabled(dialog.Get()) != FALSE;
            // The monitor timer keeps its pace behind the box.
            const int ticks = dialog.monitorTicks;
            Sleep(1600);
            seen.ticksWhileOpen = dialog.monitorTicks - ticks;
            PostMessageA(about, WM_COMMAND, IDOK, 0);
        }
        done = true;
    });
    dialog.Post(WM_COMMAND, ID_ABOUT);
    const bool finished = WaitUntil([&] { return done.load(); }, 20000);
    // Joined before `seen` is read; its fields are plain and written on the watcher's thread.
    watcher.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.owner, dialog.Get());
    EXPECT_FALSE(seen.mainEnabled);
    EXPECT_GE(seen.ticksWhileOpen, 2);
    // After OK the main window is enabled again and still exists.
    EXPECT_TRUE(WaitUntil([] { return FindWindowA("#32770", "About Norvenda") == nullptr; }));
    EXPECT_TRUE(dialog.IsWindow());
    EXPECT_TRUE(dialog.IsEnabled());
}

TEST_F(MainDialogCommandsTest, BothOptionsCommandsOpenOneOptionsDialogAndOkAppliesAlwaysOnTop)
{
    struct Case {
        const char* what;
        UINT command;
        UINT secondCommand; // given while the dialog is open
        int button;         // that ends the dialog, after "Always on top" is unchecked
        bool topmostAfter;
    };
    const Case cases[] = {
        {"menu, then OK", ID_PROGRAM_OPTIONS, ID_TRAY_OPTIONS, IDOK, false},
        {"the tray menu's command, then Cancel", ID_TRAY_OPTIONS, ID_PROGRAM_OPTIONS, IDCANCEL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without an ini the dialog opens topmost, which the check after Open requires.
        RemoveIni();
        HostedMainDlg& dialog = Open();
        ASSERT_TRUE(IsTopmost(dialog));
        struct Seen {
            HWND owner = nullptr;
            size_t dialogsAfterSecondCommand = 0;
            bool unchecked = false;
            bool closed = false;
        } seen;
        std::atomic<bool> done{false};
        std::thread driver([&] {
            HWND options = nullptr;
            // Waits until an options dialog is the foreground window, so the real clicks that
            // follow reach it.
            WaitUntil([&] {
                const std::vector<HWND> open = OptionsDialogs();
                options = open.empty() ? nullptr : open.front();
                return options != nullptr && GetForegroundWindow() == options;
            });
            if (options != nullptr) {
                seen.owner = GetWindow(options, GW_OWNER);
                // The other options command arrives while the dialog is open; after 500 ms there
                // must still be exactly one options dialog.
                PostMessageA(dialog.Get(), WM_COMMAND, c.secondCommand, 0);
                Sleep(500);
                seen.dialogsAfterSecondCommand = OptionsDialogs().size();
                const HWND onTop = GetDlgItem(options, IDC_ALWAYS_ON_TOP);
                // A real click on the checked "Always on top" box, which must end up unchecked.
                ClickInside(onTop);
                seen.unchecked = WaitUntil([&] { return SendMessageA(onTop, BM_GETCHECK, 0, 0) == BST_UNCHECKED; });
                ClickInside(GetDlgItem(options, c.button));
                seen.closed = WaitUntil([&] { return OptionsDialogs().empty(); });
            }
            done = true;
        });
        dialog.Post(WM_COMMAND, c.command);
        const bool finished = WaitUntil([&] { return done.load(); }, 30000);
        driver.join();
        ASSERT_TRUE(finished);
        EXPECT_EQ(seen.owner, dialog.Get());
        EXPECT_EQ(seen.dialogsAfterSecondCommand, 1u);
        EXPECT_TRUE(seen.unchecked);
        EXPECT_TRUE(seen.closed);
        // OK applies the unchecked box, so the window stops being topmost and AlwaysOnTop becomes
        // false. Cancel leaves both as they were.
        EXPECT_TRUE(WaitUntil([&] { return IsTopmost(dialog) == c.topmostAfter; }));
        EXPECT_EQ(AlwaysOnTop, c.topmostAfter);
    }
}

// Closes, from a second thread, the first message box owned by `owner` that
// shows: the box runs its own loop inside the handler that showed it, where
// the test's thread cannot reach it.
class OwnedBoxCloser {
public:
    // m_thread is declared last, so m_owner and the flags are set before Run reads them.
    explicit OwnedBoxCloser(HWND owner) : m_owner(owner), m_thread([this] { Run(); }) {}
    ~OwnedBoxCloser()
    {
        m_stop = true;
        m_thread.join();
    }
    OwnedBoxCloser(const OwnedBoxCloser&) = delete;
    OwnedBoxCloser& operator=(const OwnedBoxCloser&) = delete;

    bool Closed() const { return m_closed; }

private:
    void Run()
    {
        const DWORD start = GetTickCount();
        // Polls every 20 ms for up to 20 seconds; m_stop ends the search early.
        while (!m_stop && GetTickCount() - start < 20000) {
            if (const HWND box = OwnedBox()) {
                PostMessageA(box, WM_COMMAND, IDOK, 0);
                m_closed = true;
                return;
            }
            Sleep(20);
        }
    }

    HWND OwnedBox() const
    {
        return vxtest::FindShownWindow([this](HWND window) {
            // A shown dialog-class window owned by `owner` counts as the message box.
            return GetWindow(window, GW_OWNER) == m_owner && ClassOf(window) == "#32770";
        });
    }

    const HWND m_owner;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_closed{false};
    std::thread m_thread;
};

// The bug reports written beside the test program.
std::set<std::string> ReportFiles()
{
    std::set<std::string> names;
    // The error_code overload gives an empty set, without throwing, when the directory cannot be
    // read.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(GetExeDirectory(), ignored)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test; full paths are kept so the files can be read and
        // removed.
        if (name.rfind("BugReport-", 0) == 0) {
            names.insert(entry.path().string());
        }
    }
    return names;
}

std::string ReadWholeFile(const std::string& path)
{
    // Binary mode keeps the "\r\n" line ends that the report test searches for.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(MainDialogCommandsTest, TheBugReportIsTaggedFromTheHelpMenuAndOwnedByTheGameWindowWhenOneIsKnown)
{
    vxtest::WindowOptions gameOptions;
    gameOptions.title = "Bingo Game - Test Browser";
    gameOptions.exStyle = 0;
    // A plain window with this title stands as the game window in the second case.
    vxtest::DesktopWindow game(RECT{600, 100, 900, 300}, {}, gameOptions);
    struct Case {
        const char* what;
        HWND gameWindow;
        const char* windowLine;
    };
    const Case cases[] = {
        {"no game window known", nullptr, "Window: (none)\r\n"},
        {"a game window", game.hwnd(), "Window: Bingo Game - Test Browser\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostedMainDlg& dialog = Open();
        // The game window is set on the dialog before the command, and the report dialog is
        // expected to be owned by it, or by no window when it is null.
        dialog.Screen().gameWindow = c.gameWindow;
        // Files taken before the command, so the new report is found by difference.
        const std::set<std::string> before = ReportFiles();

        dialog.Post(WM_COMMAND, ID_BUG_REPORT);
        HWND report = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (report = FindWindowA("libBRDlg", "Send Bug Report")) != nullptr; }));
        EXPECT_EQ(GetWindow(report, GW_OWNER), c.gameWindow);

        // Saved, the report says where it was asked for.
        SetWindowTextA(FindWindowExA(report, nullptr, "Edit", nullptr), "Nothing happened.");
        {
            OwnedBoxCloser closer(report);
            PostMessageA(report, WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(WaitUntil([&] { return closer.Closed() && !IsWindow(report); }, 20000));
        }
        std::vector<std::string> added;
        for (const std::string& file : ReportFiles()) {
            if (before.count(file) == 0) {
                added.push_back(file);
            }
        }
        // Exactly one new report per case. It is removed after reading, so the next case's
        // difference starts from the same set.
        ASSERT_EQ(added.size(), 1u);
        const std::string text = ReadWholeFile(added.front());
        std::filesystem::remove(added.front());
        // The report names the help menu as its source, and the window line follows the owner
        // case.
        EXPECT_NE(text.find("Source: hlpmenu\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find(c.windowLine), std::string::npos) << text;
    }
}

// ---------------------------------------------------------------------------
// Folding the window
// ---------------------------------------------------------------------------

constexpr int kPlayButtons[] = {IDC_AUTOPLAY, IDC_SHOW_HINT, IDC_PLAY_HINT, IDC_COLLAPSE};

struct Layout {
    RECT window{};                              // screen coordinates
    // One rectangle per entry of kPlayButtons, in the same order.
    RECT buttons[std::size(kPlayButtons)]{};    // client coordinates
};

Layout LayoutOf(const HostedMainDlg& dialog)
{
    Layout layout;
    layout.window = dialog.WindowRect();
    for (size_t i = 0; i < std::size(kPlayButtons); ++i) {
        layout.buttons[i] = dialog.ChildRect(dialog.Item(kPlayButtons[i]));
    }
    return layout;
}

// A real click on the Collapse button wherever it is now; true once its text
// has become `textAfter`.
bool PressCollapse(HostedMainDlg& dialog, const std::string& textAfter)
{
    // The Collapse button's text flips between "Collapse" and "Expand", so the new text shows the
    // click was handled.
    ClickInside(dialog.Item(IDC_COLLAPSE));
    return WaitUntil([&] { return dialog.Item(IDC_COLLAPSE).Text() == textAfter; });
}

TEST_F(MainDialogCommandsTest, CollapseFoldsTheWindowAndItsButtonsBy232AndExpandPutsEverythingBack)
{
    struct Case {
        const char* what;
        int dpi;
        bool autoPlay; // while expanding
    };
    // The fold is 232 pixels at every resolution, whether the window is tall or not.
    const Case cases[] = {
        {"96 dpi", 96, false},
        {"96 dpi, expanded during auto-play", 96, true},
        {"144 dpi (a taller window)", 144, false},
        {"192 dpi, expanded during auto-play", 192, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before Open, because the window takes its size from the reader when it is made.
        g_screenDpi = ScreenDpi{c.dpi, c.dpi};
        HostedMainDlg& dialog = Open();
        dialog.SetForeground();
        vxtest::PumpedWait(100);
        const Layout expanded = LayoutOf(dialog);

        ASSERT_TRUE(PressCollapse(dialog, "Expand"));
        const Layout collapsed = LayoutOf(dialog);
        EXPECT_EQ(collapsed.window.left, expanded.window.left);
        EXPECT_EQ(collapsed.window.top, expanded.window.top);
        EXPECT_EQ(collapsed.window.right, expanded.window.right);
        // Only the bottom edge moves; the window keeps its left, top and right edges.
        EXPECT_EQ(collapsed.window.bottom, expanded.window.bottom - 232);
        for (size_t i = 0; i < std::size(kPlayButtons); ++i) {
            SCOPED_TRACE(kPlayButtons[i]);
            // Each button moves up by the same 232 pixels in client coordinates.
            const RECT up = Shifted(expanded.buttons[i], -232);
            EXPECT_TRUE(EqualRect(&collapsed.buttons[i], &up)) << Text(collapsed.buttons[i]);
        }
        EXPECT_FALSE(dialog.Display().IsVisible());
        EXPECT_FALSE(dialog.Item(IDC_SHOW_HINT).IsEnabled());
        EXPECT_FALSE(dialog.IsExpanded());

        // Auto-play is set before expanding; once expanded, the hint button is enabled only when
        // auto-play is off.
        g_autoPlay = c.autoPlay;
        ASSERT_TRUE(PressCollapse(dialog, "Collapse"));
        const Layout again = LayoutOf(dialog);
        EXPECT_TRUE(EqualRect(&again.window, &expanded.window)) << Text(again.window);
        for (size_t i = 0; i < std::size(kPlayButtons); ++i) {
            SCOPED_TRACE(kPlayButtons[i]);
            EXPECT_TRUE(EqualRect(&again.buttons[i], &expanded.buttons[i])) << Text(again.buttons[i]);
        }
        EXPECT_TRUE(dialog.Display().IsVisible());
        EXPECT_EQ(dialog.Item(IDC_SHOW_HINT).IsEnabled(), !c.autoPlay);
        EXPECT_TRUE(dialog.IsExpanded());
        g_autoPlay = false;
    }
}

TEST_F(MainDialogCommandsTest, CollapsedItShowsTheSkinFromRow232AndTheExpandFace)
{
    HostedMainDlg& dialog = Open();
    const vx::WindowRef collapse = dialog.Item(IDC_COLLAPSE);
    // A posted button notification, not real input, so no pointer is left over the button.
    dialog.Post(WM_COMMAND, MAKEWPARAM(IDC_COLLAPSE, BN_CLICKED), reinterpret_cast<LPARAM>(collapse.Get()));
    ASSERT_TRUE(WaitUntil([&] { return collapse.Text() == "Expand"; }));
    // The pointer away from the buttons, so that none shows its hover face.
    SetCursorPos(1200, 1000);
    dialog.SetForeground();
    // Repainted and given 500 ms, so the pixels read are the collapsed painting.
    dialog.Invalidate();
    vxtest::PumpedWait(500);

    const RECT client = dialog.ClientRect();
    // At 96 dpi the client is the skin's width, and its height is 328 - 232 = 96 rows.
    ASSERT_EQ(client.right, 227);
    ASSERT_EQ(client.bottom, 328 - 232);
    const vxtest::Pixels shown = vxtest::ClientPixels(dialog, client);
    const vxtest::Pixels skin = vxtest::ResourcePixels(IDB_SKIN);

    const RECT collapseSlot = dialog.ChildRect(collapse);
    // The Collapse button's slot must match the Expand face bitmap exactly.
    EXPECT_EQ(vxtest::Mismatches(vxtest::ClientPixels(dialog, collapseSlot), vxtest::ResourcePixels(IDB_EXPAND_NORMAL)),
              0);

    // Everywhere but the buttons and the status lines, skin rows 232 to 327.
    std::vector<RECT> covered;
    for (int id : kPlayButtons) {
        covered.push_back(dialog.ChildRect(dialog.Item(id)));
    }
    for (int line = 0; line < 6; ++line) {
        covered.push_back(dialog.StatusRect(line));
    }
    int differing = 0;
    int compared = 0;
    // Each client pixel outside the buttons and status lines must equal the skin pixel 232 rows
    // lower; client (10, 5) is compared with skin (10, 237).
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            const POINT p{x, y};
            bool inCovered = false;
            for (const RECT& r : covered) {
                inCovered = inCovered || PtInRect(&r, p);
            }
            if (!inCovered) {
                ++compared;
                differing += shown.At(x, y) != skin.At(x, y + 232);
            }
        }
    }
    // At least a quarter of the 227 × 96 = 21792 client pixels (5448) must be compared, so covered
    // rectangles cannot swallow the whole check.
    EXPECT_GT(compared, 227 * 96 / 4);
    EXPECT_EQ(differing, 0);
}

} // namespace
