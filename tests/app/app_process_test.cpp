// The real program as a user runs it: started from its folder, its window
// found by its caption, closed with the close box's message; and started a
// second time while it runs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resources/AppIds.h"
#include "tests/app/BrokenSettingsFiles.h"
#include "tests/app/ProgramProcess.h"
#include "tests/app/WineTray.h"
#include "tests/support/DesktopWindow.h"
#include "tests/support/PumpedWait.h"
#include "tests/support/WindowSearch.h"

namespace {

using vxapp::BrokenFile;
using vxapp::BrokenFileInPlace;
using vxapp::ProgramFolder;
using vxapp::ProgramProcess;

constexpr DWORD kStartWaitMs = 30000;
constexpr DWORD kEndWaitMs = 20000;
constexpr DWORD kEventWaitMs = 10000;

struct RunOutcome {
    bool windowShown = false;
    bool topmost = false;
    SIZE client{};
    RECT outer{};
    bool ended = false;
    DWORD exitCode = 0;
};

// Waits with this thread's messages flowing: a window of the test's that
// loses the foreground to the program is told so by the program's thread.
bool WaitFor(const std::function<bool()>& done, DWORD ms = kEventWaitMs)
{
    return vxtest::PumpedWaitUntil(done, ms);
}

// The primary monitor's work area, as this test reads it.
RECT WorkArea()
{
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// Starts the program, looks at its window and closes it.
RunOutcome StartLookAndClose(const ProgramFolder& folder)
{
    RunOutcome run;
    ProgramProcess program;
    if (!program.Start(folder)) {
        return run;
    }
    const HWND window = program.WaitForMainWindow(kStartWaitMs);
    run.windowShown = window != nullptr;
    if (!run.windowShown) {
        return run;
    }
    run.topmost = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    RECT client{};
    GetClientRect(window, &client);
    run.client = SIZE{client.right, client.bottom};
    GetWindowRect(window, &run.outer);
    run.ended = program.Close(window, kEndWaitMs, run.exitCode);
    return run;
}

TEST(ProgramProcess, ShowsItsWindowAndEndsWithCodeZeroWhenClosedWritingNothing)
{
    ProgramFolder folder;
    const std::vector<std::string> before = folder.Names();

    const RunOutcome run = StartLookAndClose(folder);
    ASSERT_TRUE(run.windowShown);
    EXPECT_TRUE(run.topmost);  // the default of "Always on top"
    EXPECT_EQ(run.client.cx, 227);
    EXPECT_EQ(run.client.cy, 328);
    // In the work area's top-right corner, clear of a browser at the left.
    const RECT area = WorkArea();
    EXPECT_EQ(run.outer.right, area.right);
    EXPECT_EQ(run.outer.top, area.top);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0u);
    // No settings file, and no debug log (nothing went wrong).
    EXPECT_EQ(folder.Names(), before);
}

TEST(ProgramProcess, StartsAndEndsTwentyTimesInARow)
{
    ProgramFolder folder;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const RunOutcome run = StartLookAndClose(folder);
        ASSERT_TRUE(run.windowShown);
        ASSERT_TRUE(run.ended);
        ASSERT_EQ(run.exitCode, 0u);
    }
}

class BrokenSettingsFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenSettingsFile, TheProgramRunsOnItAndLeavesItAsItWas)
{
    const BrokenFile& file = GetParam();
    ProgramFolder folder;
    BrokenFileInPlace broken(file, folder.IniPath());

    const RunOutcome run = StartLookAndClose(folder);
    ASSERT_TRUE(run.windowShown);
    EXPECT_EQ(run.topmost, file.expected.alwaysOnTop);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0u);
    broken.Unlock();
    if (file.kind == vxapp::FileKind::Folder) {
        EXPECT_TRUE(std::filesystem::is_directory(folder.IniPath()));
    } else {
        EXPECT_EQ(vxapp::ReadWholeFile(folder.IniPath()), file.content);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenSettingsFile, ::testing::ValuesIn(vxapp::kBrokenFiles),
                         [](const auto& param) { return std::string(param.param.name); });

// --- a second start while the program runs ------------------------------------

// A start that finds the program running must end by itself, and soon (the
// bound is a deadline for a loaded machine, not a measure).
constexpr DWORD kSecondStartEndMs = 30000;

// Starts the program from `folder` while another copy runs; its exit code, or
// none when it did not end in time (it is then ended).
std::optional<DWORD> StartAgain(const ProgramFolder& folder)
{
    ProgramProcess again;
    DWORD exitCode = 0;
    if (!again.Start(folder) || !WaitFor([&] { return again.HasEnded(); }, kSecondStartEndMs) ||
        !again.WaitExit(0, exitCode)) {
        return std::nullopt;
    }
    return exitCode;
}

std::string CaptionOf(HWND window)
{
    char caption[128] = {};
    GetWindowTextA(window, caption, sizeof(caption));
    return caption;
}

// The shown windows with the main caption, of every process.
int ShownMainWindows()
{
    int shown = 0;
    vxtest::FindShownWindow([&shown](HWND window) {
        shown += CaptionOf(window) == vxapp::kMainCaption ? 1 : 0;
        return false;  // on to the next
    });
    return shown;
}

bool Answers(HWND window)
{
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored) != 0;
}

TEST(SecondStart, EndsWithCodeZeroAndLeavesTheFirstCopyRunningWithItsOneWindow)
{
    ProgramFolder folder;
    ProgramFolder elsewhere;
    ProgramProcess first;
    ASSERT_TRUE(first.Start(folder));
    const HWND window = first.WaitForMainWindow(kStartWaitMs);
    ASSERT_NE(window, nullptr);

    // From the same folder and from a copy elsewhere: both are the same
    // program on the same game.
    for (const ProgramFolder* from : {&folder, &elsewhere, &folder}) {
        const std::optional<DWORD> exitCode = StartAgain(*from);
        ASSERT_TRUE(exitCode.has_value()) << "the second start did not end";
        EXPECT_EQ(*exitCode, 0u);
        EXPECT_FALSE(first.HasEnded());
        EXPECT_EQ(first.WaitForMainWindow(0), window);
        EXPECT_TRUE(Answers(window));
        EXPECT_EQ(ShownMainWindows(), 1);
    }

    DWORD exitCode = 1;
    ASSERT_TRUE(first.Close(window, kEndWaitMs, exitCode));
    EXPECT_EQ(exitCode, 0u);
    // Closed, it leaves the session to the next start.
    ProgramProcess next;
    ASSERT_TRUE(next.Start(folder));
    const HWND nextWindow = next.WaitForMainWindow(kStartWaitMs);
    ASSERT_NE(nextWindow, nullptr);
    ASSERT_TRUE(next.Close(nextWindow, kEndWaitMs, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

// The options dialog of process `processId`, once it shows.
HWND OptionsDialogOf(DWORD processId)
{
    return vxtest::FindShownWindow([processId](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return owner == processId && CaptionOf(window) == "Program options";
    });
}

TEST(SecondStart, BringsTheFirstCopysWindowBackAndToTheFront)
{
    enum class Before { Behind, Minimised, InTheTray, OptionsOpen };
    struct Case {
        const char* what;
        Before before;
        const char* settings;
    };
    const Case cases[] = {
        {"behind another window", Before::Behind, ""},
        {"minimised", Before::Minimised, ""},
        {"hidden in the tray", Before::InTheTray, "[GENERAL]\r\nMinimizeToTray:=1\r\n"},
        {"with its options dialog open, behind another window", Before::OptionsOpen, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        std::ofstream(folder.IniPath(), std::ios::binary) << c.settings;
        ProgramProcess first;
        ASSERT_TRUE(first.Start(folder));
        const HWND window = first.WaitForMainWindow(kStartWaitMs);
        ASSERT_NE(window, nullptr);

        HWND options = nullptr;
        switch (c.before) {
        case Before::Behind:
            break;
        case Before::Minimised:
            PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            ASSERT_TRUE(WaitFor([&] { return IsIconic(window) != 0; }));
            break;
        case Before::InTheTray:
            PostMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(window); }));
            break;
        case Before::OptionsOpen:
            PostMessageA(window, WM_COMMAND, ID_PROGRAM_OPTIONS, 0);
            ASSERT_TRUE(WaitFor([&] { return (options = OptionsDialogOf(first.Id())) != nullptr; }));
            break;
        }
        // The user has been working in another window since.
        vxtest::DesktopWindow elsewhere(RECT{300, 300, 500, 400}, {}, vxtest::WindowOptions{WS_POPUP, 0});
        elsewhere.ShowInFront();
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == elsewhere.hwnd(); }));

        const std::optional<DWORD> exitCode = StartAgain(folder);
        ASSERT_TRUE(exitCode.has_value()) << "the second start did not end";
        EXPECT_EQ(*exitCode, 0u);
        EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(window) && !IsIconic(window); }));
        const HWND front = options != nullptr ? options : window;
        EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == front; }))
            << "in front: \"" << CaptionOf(GetForegroundWindow()) << "\"";
        if (c.before == Before::InTheTray && vxapp::WineTrayWindow() != nullptr) {
            EXPECT_TRUE(WaitFor([] { return vxapp::WineTrayIcon() == nullptr; })) << "the tray icon stayed";
        }
        EXPECT_FALSE(first.HasEnded());
        EXPECT_EQ(ShownMainWindows(), 1);

        if (options != nullptr) {
            PostMessageA(options, WM_COMMAND, IDCANCEL, 0);
            ASSERT_TRUE(WaitFor([&] { return !IsWindow(options); }));
        }
        DWORD closedWith = 1;
        ASSERT_TRUE(first.Close(window, kEndWaitMs, closedWith));
        EXPECT_EQ(closedWith, 0u);
    }
}

} // namespace
