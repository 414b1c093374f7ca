// The bug report's file: its name from the moment of saving, its text, and a
// write that never replaces what is already there and leaves nothing behind
// when it fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/BugReportFile.h"
#include "tests/settings/TempFolder.h"

namespace {

// Moment sets only the date and time fields, leaving day of week at zero, and fixes milliseconds
// at 999. The expected names and dates below show no milliseconds, so 14:03:22.999 must still read
// as 22 seconds rather than round up to 23.
SYSTEMTIME Moment(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME time{};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    time.wMilliseconds = 999;
    return time;
}

} // namespace

// Each field is padded to a fixed width, four digits for the year and two for the rest. So
// 2025-01-02 00:00:00 must give "20250102-000000".
TEST(BugReportFile, NameCarriesTheDateAndTimeWithLeadingZeros)
{
    struct Case {
        SYSTEMTIME time;
        const char* name;
    };
    // The last case is the final second of a year: even with 999 milliseconds it must stay
    // 1999-12-31 23:59:59.
    const Case cases[] = {
        {Moment(2024, 5, 1, 14, 3, 22), "BugReport-20240501-140322.txt"},
        {Moment(2025, 1, 2, 0, 0, 0), "BugReport-20250102-000000.txt"},
        {Moment(1999, 12, 31, 23, 59, 59), "BugReport-19991231-235959.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vx::ReportFileName(c.time), c.name);
    }
}

TEST(BugReportFile, TextHoldsSourceDateWindowAndReportInCrLfLines)
{
    const SYSTEMTIME time = Moment(2024, 5, 1, 14, 3, 22);
    // The heading and date lines are shared by all three cases. Every header line ends in CRLF,
    // and a blank line separates the header from the report.
    const std::string heading = "Vandrelix bug report\r\n";
    const std::string date = "Date: 2024-05-01 14:03:22\r\n";
    struct Case {
        const char* source;
        std::optional<std::string> window;
        const char* report;
        std::string expected;
    };
    // A report without a final CRLF gets one, and a report already ending in CRLF does not get a
    // second. A null window reads "(none)" while an empty title reads "(untitled)". An empty
    // report leaves the text ending at the blank line.
    const Case cases[] = {
        {"hlpmenu", std::string("Bingo - Browser"), "It froze.\r\nTwice.",
         heading + "Source: hlpmenu\r\n" + date + "Window: Bingo - Browser\r\n\r\nIt froze.\r\nTwice.\r\n"},
        {"hlpmenu", std::nullopt, "Already ends.\r\n",
         heading + "Source: hlpmenu\r\n" + date + "Window: (none)\r\n\r\nAlready ends.\r\n"},
        {"", std::string(), "",
         heading + "Source: \r\n" + date + "Window: (untitled)\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        EXPECT_EQ(vx::ReportFileText(c.source, time, c.window, c.report), c.expected);
    }
}

TEST(BugReportFile, WritesANewFileByteForByte)
{
    TempFolder folder;
    std::string text = "first\r\nsecond\r\n";
    // The NUL, 0x01 and 0xFF bytes check that the whole string is written by its length, not cut
    // at the first zero byte.
    text += std::string("\0\x01\xff", 3);
    text += std::string(1 << 20, 'x'); // longer than any single small write
    const std::string path = folder.File("report.txt");
    std::string error;
    ASSERT_TRUE(vx::WriteNewTextFile(path, text, error)) << error;
    // Reading back must give the same bytes, with no line-ending translation and no truncation of
    // the megabyte tail.
    EXPECT_EQ(ReadTextFile(path), text);
}

TEST(BugReportFile, FailsWithAReasonAndLeavesEverythingAsItWas)
{
    TempFolder folder;
    const std::string existing = folder.File("existing.txt");
    WriteTextFile(existing, "keep me");
    const std::string asFolder = folder.File("folder.txt");
    std::filesystem::create_directory(asFolder);
    const std::string missingFolder = folder.File("no-such-folder\\report.txt");

    // There are three failing targets: an existing file, a name taken by a folder, and a path
    // inside a folder that does not exist. Each must return false and put a non-empty reason in
    // error.
    for (const std::string& path : {existing, asFolder, missingFolder}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(vx::WriteNewTextFile(path, "new text", error));
        EXPECT_FALSE(error.empty());
    }
    // After the failures nothing changed: the file keeps its text, the folder is still a folder,
    // and no file appeared.
    EXPECT_EQ(ReadTextFile(existing), "keep me");
    EXPECT_TRUE(std::filesystem::is_directory(asFolder));
    EXPECT_FALSE(FileExists(missingFolder));
}

TEST(BugReportFile, MessagesNameTheFile)
{
    const std::string path = "C:\\Games\\Vandrelix\\BugReport-20240501-140322.txt";
    // Both messages must carry the full path, and the failure message must also carry the reason
    // text unchanged.
    EXPECT_NE(vx::ReportSavedMessage(path).find(path), std::string::npos);
    const std::string failed = vx::ReportNotSavedMessage(path, "Access denied");
    EXPECT_NE(failed.find(path), std::string::npos);
    EXPECT_NE(failed.find("Access denied"), std::string::npos);
    // SystemErrorText must produce some text for this code too, so a failure message built from it
    // still has a reason.
    EXPECT_EQ(vx::SystemErrorText(0xDEADBEEF).empty(), false);
}
