// The bug report as a text file beside the program: its name, its contents,
// writing it without ever replacing another file, and what the user is told.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace vx {

// "BugReport-YYYYMMDD-HHMMSS.txt" for the moment given.
std::string ReportFileName(const SYSTEMTIME& time);

// The file's text: a heading, the source tag, the date and time, the title of
// the window the report was asked about ("(none)" without a window,
// "(untitled)" for one without a title), a blank line and the user's text.
// Lines end in CR LF, the last one included.
std::string ReportFileText(const std::string& source, const SYSTEMTIME& time,
                           const std::optional<std::string>& windowTitle,
                           const std::string& report);

// Creates the file (never over an existing one) and writes the text. False,
// with no file left behind and `error` saying why, when that cannot be done.
bool WriteNewTextFile(const std::string& path, const std::string& text, std::string& error);

// The system's description of an error code, one line without a full stop at
// the end; "error <code>" when the system has none.
std::string SystemErrorText(DWORD code);

// What the user is told after a save and after a failed one.
std::string ReportSavedMessage(const std::string& path);
std::string ReportNotSavedMessage(const std::string& path, const std::string& error);

} // namespace vx
