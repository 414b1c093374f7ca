#include "support/BugReportWindow.h"

#include <utility>

#include "settings/Config.h"
#include "support/BugReportFile.h"
#include "support/BugReportIds.h"

namespace vx {
namespace {

constexpr char kClassName[] = "libBRDlg";
constexpr char kTitle[] = "Send Bug Report";

// The library's own module: its resources and its window class live there.
HMODULE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ThisModule), &module);
    return module;
}

// A dialog class of our own name, so that the host can find the window by
// class and title.
bool RegisterWindowClass(HMODULE module)
{
    WNDCLASSA existing{};
    if (GetClassInfoA(module, kClassName, &existing)) {
        return true;
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefDlgProcA;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = module;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    return RegisterClassA(&wc) != 0;
}

std::string WindowText(HWND window)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

std::unique_ptr<BugReportWindow> BugReportWindow::s_open;

BugReportWindow::BugReportWindow(std::string source, std::optional<std::string> ownerTitle)
    : m_source(std::move(source)), m_ownerTitle(std::move(ownerTitle))
{
}

BugReportWindow::~BugReportWindow()
{
    if (m_hook != nullptr) {
        UnhookWindowsHookEx(m_hook);
    }
}

void BugReportWindow::Open(const char* source, HWND owner)
{
    if (s_open != nullptr) {
        s_open->BringToFront();
        return;
    }
    const HMODULE module = ThisModule();
    if (!RegisterWindowClass(module)) {
        return;
    }
    // A window that has gone cannot own ours: the report then stands alone.
    if (owner != nullptr && !IsWindow(owner)) {
        owner = nullptr;
    }
    std::optional<std::string> ownerTitle;
    if (owner != nullptr) {
        ownerTitle = WindowText(owner);
    }
    s_open.reset(new BugReportWindow(source != nullptr ? source : "", std::move(ownerTitle)));
    const HWND window = CreateDialogParamA(module, MAKEINTRESOURCEA(IDD_BUG_REPORT), owner,
                                           &BugReportWindow::DialogProc,
                                           reinterpret_cast<LPARAM>(s_open.get()));
    if (window == nullptr) {
        // Never shown (or already gone): nothing stays open.
        s_open.reset();
        return;
    }
    SetForegroundWindow(window);
}

INT_PTR CALLBACK BugReportWindow::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        if (message == WM_INITDIALOG) {
            auto* self = reinterpret_cast<BugReportWindow*>(lParam);
            SetWindowLongPtrA(window, DWLP_USER, lParam);
            return self->OnInitDialog(window);
        }
        auto* self = reinterpret_cast<BugReportWindow*>(GetWindowLongPtrA(window, DWLP_USER));
        if (self == nullptr) {
            return FALSE;
        }
        switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                self->Save();
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                DestroyWindow(window);
                return TRUE;
            }
            break;
        case WM_NCDESTROY:
            SetWindowLongPtrA(window, DWLP_USER, 0);
            if (s_open.get() == self) {
                s_open.reset();
            }
            break;
        default:
            break;
        }
    } catch (...) {
        // Nothing may unwind into the host's message loop; the message keeps
        // its default answer.
    }
    return FALSE;
}

INT_PTR BugReportWindow::OnInitDialog(HWND window)
{
    m_window = window;
    const HWND edit = GetDlgItem(window, IDC_REPORT_TEXT);
    SendMessageA(edit, EM_SETLIMITTEXT, 0, 0); // as long as memory allows
    // The host's message loop does not know this window: the hook lets the
    // dialog manager see its keys before they are dispatched.
    m_hook = SetWindowsHookExA(WH_GETMESSAGE, &BugReportWindow::KeyboardHook, nullptr,
                               GetCurrentThreadId());
    SetFocus(edit);
    return FALSE; // the focus is set
}

LRESULT CALLBACK BugReportWindow::KeyboardHook(int code, WPARAM removal, LPARAM lParam)
{
    if (code == HC_ACTION && removal == PM_REMOVE && s_open != nullptr) {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        const HWND window = s_open->m_window;
        const bool key = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
        if (key && window != nullptr && (msg->hwnd == window || IsChild(window, msg->hwnd)) &&
            IsDialogMessageA(window, msg)) {
            // Handled (and maybe the window closed): the loop gets nothing.
            msg->message = WM_NULL;
            msg->wParam = 0;
            msg->lParam = 0;
        }
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}

void BugReportWindow::BringToFront() const
{
    if (IsIconic(m_window)) {
        ShowWindow(m_window, SW_RESTORE);
    }
    // While a message of ours is up, that message is what comes forward.
    SetForegroundWindow(GetLastActivePopup(m_window));
}

std::string BugReportWindow::ReportText() const
{
    return WindowText(GetDlgItem(m_window, IDC_REPORT_TEXT));
}

void BugReportWindow::Save()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const std::string path = MakeFullPath(GetExeDirectory(), ReportFileName(now));
    const std::string text = ReportFileText(m_source, now, m_ownerTitle, ReportText());
    std::string error;
    if (!WriteNewTextFile(path, text, error)) {
        MessageBoxA(m_window, ReportNotSavedMessage(path, error).c_str(), kTitle,
                    MB_OK | MB_ICONERROR);
        SetFocus(GetDlgItem(m_window, IDC_REPORT_TEXT));
        return;
    }
    MessageBoxA(m_window, ReportSavedMessage(path).c_str(), kTitle, MB_OK | MB_ICONINFORMATION);
    DestroyWindow(m_window); // deletes this object
}

} // namespace vx
