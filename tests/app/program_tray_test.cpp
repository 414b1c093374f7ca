// The real program in the notification area, as a user meets it under Wine on
// a virtual display: with no notification area of the desktop's, Wine shows
// the icon in a small tray window of its own, whose icon takes real clicks.
// Minimised, the program hides there; a double click on its icon brings it
// back; Exit in the icon's menu ends it with code 0.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "Input.h"
#include "tests/app/ProgramProcess.h"
#include "tests/app/WineTray.h"
#include "tests/support/WindowSearch.h"

namespace {

using vxapp::ProgramFolder;
using vxapp::ProgramProcess;
using vxapp::WineTrayIcon;
using vxapp::WineTrayWindow;
using vxtest::ClassOf;

constexpr DWORD kStartWaitMs = 30000;
constexpr DWORD kEndWaitMs = 20000;
constexpr DWORD kEventWaitMs = 10000;

bool WaitFor(const std::function<bool()>& done, DWORD ms = kEventWaitMs)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > ms) {
            return false;
        }
        Sleep(20);
    }
    return true;
}

// A popup menu of the process that shows.
HWND ShownMenuOf(DWORD processId)
{
    return vxtest::FindShownWindow([processId](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return owner == processId && ClassOf(window) == "#32768";
    });
}

// The middle part of a window, in its own coordinates.
RECT Inner(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return RECT{3, 3, outer.right - outer.left - 3, outer.bottom - outer.top - 3};
}

// Minimised as by its caption button; the icon that shows for it then.
HWND MinimiseIntoTray(HWND window)
{
    PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    HWND icon = nullptr;
    WaitFor([&] { return !IsWindowVisible(window) && (icon = WineTrayIcon()) != nullptr; });
    return icon;
}

TEST(ProgramInTheTray, ComesBackByADoubleClickOnItsIconAndEndsWithCodeZeroByExitInItsMenu)
{
    ProgramFolder folder;
    {
        std::ofstream ini(folder.IniPath(), std::ios::binary);
        ini << "[GENERAL]\r\nMinimizeToTray:=1\r\n";
    }
    ProgramProcess program;
    ASSERT_TRUE(program.Start(folder));
    const HWND window = program.WaitForMainWindow(kStartWaitMs);
    ASSERT_NE(window, nullptr);

    HWND icon = MinimiseIntoTray(window);
    if (icon == nullptr && !IsWindowVisible(window) && WineTrayWindow() == nullptr) {
        // A desktop with a notification area of its own: nothing of Wine's to click.
        PostMessageA(window, WM_COMMAND, 32789, 0);
        DWORD code = 0;
        PostMessageA(window, WM_CLOSE, 0, 0);
        program.WaitExit(kEndWaitMs, code);
        GTEST_SKIP() << "no tray window of Wine's";
    }
    ASSERT_NE(icon, nullptr) << "no icon in Wine's tray";

    // A double click on the icon: back, in front, and the icon gone.
    ClickInRect(icon, Inner(icon), 0, false, true, 0, 50);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(window) && !IsIconic(window) && WineTrayIcon() == nullptr; }));
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == window; }));

    // Into the tray again; a secondary click on the icon opens its menu, whose
    // last entry, at its bottom, is Exit.
    icon = MinimiseIntoTray(window);
    ASSERT_NE(icon, nullptr);
    ClickInRectOnce(icon, Inner(icon), 1, false, 0, 50);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = ShownMenuOf(program.Id())) != nullptr; }));
    Sleep(200);
    RECT place{};
    GetWindowRect(menu, &place);
    ClickInRectOnce(menu, RECT{10, place.bottom - place.top - 10, place.right - place.left - 10,
                               place.bottom - place.top - 8},
                    0, false, 0, 50);

    DWORD exitCode = 99;
    ASSERT_TRUE(program.WaitExit(kEndWaitMs, exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(WineTrayIcon(), nullptr);
}

} // namespace
