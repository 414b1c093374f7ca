// The real program as a user runs it: started from its folder, its window
// found by its caption, closed with the close box's message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/BrokenSettingsFiles.h"
#include "tests/app/ProgramProcess.h"

namespace {

using vxapp::BrokenFile;
using vxapp::BrokenFileInPlace;
using vxapp::ProgramFolder;
using vxapp::ProgramProcess;

constexpr DWORD kStartWaitMs = 30000;
constexpr DWORD kEndWaitMs = 20000;

struct RunOutcome {
    bool windowShown = false;
    bool topmost = false;
    SIZE client{};
    RECT outer{};
    bool ended = false;
    DWORD exitCode = 0;
};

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

} // namespace
