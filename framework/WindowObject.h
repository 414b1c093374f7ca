// A C++ object bound to a window: the base of the three kinds of window the
// program has (vx::Window: a window of a class we register; vx::Dialog: a
// dialog from a template; vx::SubclassedWindow: an existing control taken
// over). The object pointer lives in a property of the window, so FromHandle
// finds the object of any bound window, whatever its kind.
//
// Messages reach one virtual, OnMessage. A class handles its messages in a
// switch (WM_COMMAND with its command ids inside the same switch) and hands
// everything else to its base class's OnMessage:
//
//     bool MyDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
//         switch (message) {
//         case WM_TIMER: OnTimer(wParam); return true;
//         case WM_COMMAND:
//             if (LOWORD(wParam) == IDC_START) { OnStart(); return true; }
//             break;
//         }
//         return vx::Dialog::OnMessage(message, wParam, lParam, result);
//     }
//
// A message that nobody handles gets its kind's default handling; Default()
// runs that handling right away, so a handler can let it go first and then
// add its own work. No C++ exception leaves a window procedure: it is caught,
// reported once through vx::ReportError, and the message gets its default
// answer.
#pragma once

#include <windows.h>

#include "WindowRef.h"

namespace vx {

class WindowObject : public WindowRef {
public:
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;
    virtual ~WindowObject();

    // Offered each message of the modal loops before it is dispatched: first
    // to the object of the message's window, then to the objects of its
    // parents up to the dialog. Answer true to keep it from being dispatched.
    virtual bool PreTranslateMessage(MSG& message);

    // Owner-drawn controls: the parent hands this object the WM_DRAWITEM of
    // its window when the parent's own handlers did not take it.
    virtual void DrawItem(const DRAWITEMSTRUCT& item);

protected:
    WindowObject() = default;

    // Answer true when handled, with the message's answer in `result`.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Runs the default handling of the message being dispatched to this object
    // and gives its answer (0 outside a dispatch). The message is then
    // answered with that, unless the handler says otherwise.
    LRESULT Default();

    // Called once the window is gone (after WM_NCDESTROY) and the object no
    // longer bound to it.
    virtual void OnFinalMessage() {}

    // For the kinds: what default handling means for them.
    virtual LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    struct Outcome {
        bool answered = false;   // handled, or Default() ran: `result` is the answer
        LRESULT result = 0;
    };
    // Runs OnMessage (and the owner-draw hand-over) inside the exception guard.
    Outcome Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    // Keeps this object in `window` and the window in this object. Fails when
    // either is bound already.
    bool Bind(HWND window);
    void Unbind();
    bool IsBound() const { return m_hwnd != nullptr; }

private:
    struct CurrentMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool defaultDone;
        LRESULT defaultResult;
    };
    CurrentMessage* m_current = nullptr;
};

// The object bound to `window`, or null.
WindowObject* FromHandle(HWND window);

} // namespace vx
