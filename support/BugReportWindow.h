// The bug-report window: one at a time, modeless, living until the user saves
// or cancels. It runs in whatever message loop the host has, so it brings its
// own keyboard handling (Tab, Esc, Enter, mnemonics) through a message hook of
// the thread while it is open.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace vx {

class BugReportWindow {
public:
    // Opens the window (owned by `owner` when that is a window) or, when one
    // is open, brings it to the front.
    static void Open(const char* source, HWND owner);

    ~BugReportWindow();
    BugReportWindow(const BugReportWindow&) = delete;
    BugReportWindow& operator=(const BugReportWindow&) = delete;

private:
    BugReportWindow(std::string source, std::optional<std::string> ownerTitle);

    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK KeyboardHook(int code, WPARAM removal, LPARAM lParam);

    INT_PTR OnInitDialog(HWND window);
    void BringToFront() const;
    void Save();
    std::string ReportText() const;

    // The window that is open, owned here from creation until the window has
    // gone (WM_NCDESTROY).
    static std::unique_ptr<BugReportWindow> s_open;

    std::string m_source;
    std::optional<std::string> m_ownerTitle;
    HWND m_window = nullptr;
    HHOOK m_hook = nullptr;
};

} // namespace vx
