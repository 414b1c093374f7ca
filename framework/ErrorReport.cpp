/*
 * Holds one reporter in an atomic that is constant-initialised, so reports made from static
 * constructors reach it; installing null puts back the debug-output default.
 */
#include "ErrorReport.h"

#include <windows.h>

#include <atomic>
#include <exception>

namespace vx {
namespace {

void DebugOutput(const char* text) {
    OutputDebugStringA(text);
    OutputDebugStringA("\n");
}

constinit std::atomic<ErrorReporter> g_reporter = &DebugOutput;

} // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    return g_reporter.exchange(reporter ? reporter : &DebugOutput);
}

void ReportError(const std::string& text) {
    g_reporter.load()(text.c_str());
}

void ReportCurrentException(const std::string& where) {
    std::string text = where + ": ";
    try {
        // Rethrowing lets the catch clauses pick the message of the active exception. A bare throw
        // with no exception being handled calls std::terminate.
        throw;
    } catch (const std::exception& error) {
        text += error.what();
    } catch (...) {
        text += "unknown exception";
    }
    try {
        ReportError(text);
    } catch (...) {
        // A reporter that throws must not turn one fault into two.
    }
}

} // namespace vx
