/*
 * Builds the bug report's file name and text from a local time, writes that text to a new file,
 * and turns system error codes and outcomes into messages for the user. The file name and the date
 * line share the zero-padded digit helpers. A failed write's reason comes from SystemErrorText,
 * and ReportNotSavedMessage puts it into a sentence.
 */
#include "support/BugReportFile.h"

#include <cstdio>

#include "support/WebPages.h"

namespace vx {
namespace {

constexpr char kLineEnd[] = "\r\n";

std::string TwoDigits(unsigned value)
{
    char text[8];
    // The remainder keeps the text to two digits, so 7 gives "07" and 123 gives "23".
    std::snprintf(text, sizeof(text), "%02u", value % 100);
    return text;
}

std::string FourDigits(unsigned value)
{
    char text[8];
    // The remainder keeps the text to four digits, so 7 gives "0007" and 12345 gives "2345".
    std::snprintf(text, sizeof(text), "%04u", value % 10000);
    return text;
}

bool WriteAll(HANDLE file, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const size_t rest = text.size() - done;
        // Each WriteFile call takes at most 0x10000000 bytes, so text longer than a DWORD can
        // count is written in pieces.
        const DWORD chunk = rest > 0x10000000 ? 0x10000000 : static_cast<DWORD>(rest);
        DWORD written = 0;
        // A call that writes nothing ends the loop with false instead of spinning forever.
        if (!WriteFile(file, text.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace

std::string ReportFileName(const SYSTEMTIME& time)
{
    return "BugReport-" + FourDigits(time.wYear) + TwoDigits(time.wMonth) + TwoDigits(time.wDay) +
           "-" + TwoDigits(time.wHour) + TwoDigits(time.wMinute) + TwoDigits(time.wSecond) + ".txt";
}

std::string ReportFileText(const std::string& source, const SYSTEMTIME& time,
                           const std::optional<std::string>& windowTitle,
                           const std::string& report)
{
    std::string window = "(none)";
    if (windowTitle) {
        // A present but empty title gives "(untitled)"; only a missing one gives "(none)".
        window = windowTitle->empty() ? "(untitled)" : *windowTitle;
    }
    std::string text = "Vandrelix bug report";
    text += kLineEnd;
    text += "Source: " + source + kLineEnd;
    text += "Date: " + FourDigits(time.wYear) + "-" + TwoDigits(time.wMonth) + "-" +
            TwoDigits(time.wDay) + " " + TwoDigits(time.wHour) + ":" + TwoDigits(time.wMinute) +
            ":" + TwoDigits(time.wSecond) + kLineEnd;
    text += "Window: " + window + kLineEnd;
    text += kLineEnd;
    text += report;
    // Text that already ends in LF keeps its own ending, and an empty report adds nothing after
    // the blank line.
    if (!report.empty() && report.back() != '\n') {
        text += kLineEnd;
    }
    return text;
}

bool WriteNewTextFile(const std::string& path, const std::string& text, std::string& error)
{
    // CREATE_NEW: a report never replaces a file that is already there.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = SystemErrorText(GetLastError());
        return false;
    }
    const bool written = WriteAll(file, text);
    // The write's error code is read before CloseHandle can overwrite it. If the write succeeded
    // but the close failed, the close's code is used instead.
    const DWORD writeError = GetLastError();
    const bool closed = CloseHandle(file) != FALSE;
    if (written && closed) {
        return true;
    }
    error = SystemErrorText(written ? GetLastError() : writeError);
    // A cut-off report would pass for a whole one.
    DeleteFileA(path.c_str());
    return false;
}

std::string SystemErrorText(DWORD code)
{
    char* buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length != 0 && buffer != nullptr ? std::string(buffer, length) : std::string();
    LocalFree(buffer);
    // Trailing CR, LF, spaces and full stops are stripped, so "Access is denied.\r\n" becomes
    // "Access is denied".
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' ||
                             text.back() == '.')) {
        text.pop_back();
    }
    if (text.empty()) {
        // A code with no system text, say 12345, gives "error 12345".
        text = "error " + std::to_string(code);
    }
    return text;
}

std::string ReportSavedMessage(const std::string& path)
{
    return "Your bug report was saved to:\n\n" + path +
           "\n\nPlease send this file to " + kMakerSupportMail + ".";
}

std::string ReportNotSavedMessage(const std::string& path, const std::string& error)
{
    // The error text carries no full stop of its own, so one is added after it.
    return "The bug report could not be saved to:\n\n" + path + "\n\n" + error +
           ".\n\nYour text is still in the window.";
}

} // namespace vx
