// Where the window layer reports what it cannot hand back to a caller: a C++
// exception caught in a window procedure (user32 must never see one) or a
// control that a dialog expected and did not find. The program points the
// reporter at its debug log; by default the text goes to OutputDebugStringA.
#pragma once

#include <string>

namespace vx {

using ErrorReporter = void (*)(const char* text);

// Installs `reporter` (null puts the default back) and returns the previous one.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Hands one line of text to the current reporter.
void ReportError(const std::string& text);

// Reports the exception being handled (call it inside a catch block only),
// with `where` saying what was running.
void ReportCurrentException(const std::string& where);

} // namespace vx
