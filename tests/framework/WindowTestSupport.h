// Helpers of the window-layer tests: the error reports caught for a test, a
// window class with a procedure of its own (what a subclass sits on), and a
// dialog whose behaviour each test scripts.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Dialog.h"
#include "framework/ErrorReport.h"
#include "tests/framework/window_test_resources.h"

namespace vxtest {

// Collects what the window layer reports while it lives.
class ReportedErrors {
public:
    ReportedErrors() {
        Store().clear();
        m_previous = vx::SetErrorReporter(&Collect);
    }
    ~ReportedErrors() { vx::SetErrorReporter(m_previous); }
    ReportedErrors(const ReportedErrors&) = delete;
    ReportedErrors& operator=(const ReportedErrors&) = delete;

    const std::vector<std::string>& Texts() const { return Store(); }

private:
    static std::vector<std::string>& Store() {
        static std::vector<std::string> texts;
        return texts;
    }
    static void Collect(const char* text) { Store().push_back(text); }

    vx::ErrorReporter m_previous = nullptr;
};

// A window class whose own procedure answers kOriginalMessage with
// kOriginalAnswer, counts what it sees and notes at WM_NCDESTROY whether it is
// the window's procedure again by then.
constexpr UINT kOriginalMessage = WM_APP + 5;
constexpr LRESULT kOriginalAnswer = 77;

struct OriginalLog {
    int originalMessages = 0;
    int nonClientDestroys = 0;
    bool restoredAtDestroy = false;
};

inline OriginalLog& Log() {
    static OriginalLog log;
    return log;
}

inline LRESULT CALLBACK OriginalProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kOriginalMessage:
        ++Log().originalMessages;
        return kOriginalAnswer;
    case WM_NCDESTROY:
        ++Log().nonClientDestroys;
        Log().restoredAtDestroy =
            reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == &OriginalProcedure;
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A hidden top-level window of that class; the caller destroys it.
inline HWND MakeOriginalWindow() {
    static const bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &OriginalProcedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "VxTestOriginal";
        return RegisterClassA(&wc) != 0;
    }();
    if (!registered) return nullptr;
    Log() = OriginalLog{};
    return CreateWindowExA(0, "VxTestOriginal", "original", WS_POPUP, 10, 10, 50, 50, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// The test dialog with its behaviour given as callbacks. A safety timer ends
// it with kGaveUp should a test's awaited event never come, so a fault shows
// as a failed expectation instead of a hang.
constexpr INT_PTR kGaveUp = -77;

class ScriptedDialog : public vx::Dialog {
public:
    using MessageHook = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

    explicit ScriptedDialog(HWND parent = nullptr, UINT templateId = IDD_WINDOW_TEST)
        : vx::Dialog(templateId, parent) {}

    std::function<void()> onInit;
    MessageHook onMessage;
    std::function<bool(MSG&)> onPreTranslate;
    std::function<void(vx::DataExchange&)> onExchange;
    int closes = 0;
    int cancels = 0;
    int oks = 0;

    using vx::Dialog::Default;

protected:
    static constexpr UINT_PTR kSafetyTimer = 0x5AFE;

    bool OnInitDialog() override {
        const bool focus = vx::Dialog::OnInitDialog();
        SetTimer(kSafetyTimer, 20000);
        if (onInit) onInit();
        return focus;
    }
    void DoDataExchange(vx::DataExchange& dx) override {
        if (onExchange) onExchange(dx);
    }
    void OnOK() override {
        ++oks;
        vx::Dialog::OnOK();
    }
    void OnCancel() override {
        ++cancels;
        vx::Dialog::OnCancel();
    }
    void OnClose() override {
        ++closes;
        vx::Dialog::OnClose();
    }
    bool PreTranslateMessage(MSG& msg) override { return onPreTranslate && onPreTranslate(msg); }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_TIMER && wParam == kSafetyTimer) {
            EndDialog(kGaveUp);
            return true;
        }
        if (onMessage && onMessage(message, wParam, lParam, result)) return true;
        return vx::Dialog::OnMessage(message, wParam, lParam, result);
    }
};

} // namespace vxtest
