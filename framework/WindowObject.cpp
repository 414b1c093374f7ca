/*
 * Keeps the object pointer of each bound window in a window property and runs each message through
 * OnMessage inside an exception guard. Dispatch records the message for its duration so Default
 * can run the kind's default handling on it, and unhandled WM_DRAWITEM goes to the object of the
 * owner-drawn control.
 */
#include "WindowObject.h"

#include <cstdio>

#include "App.h"
#include "ErrorReport.h"

namespace vx {
namespace {

constexpr const char* kObjectProperty = "VxWindowObject";

// Restores the object's record of the message being dispatched when a
// dispatch ends, also by an exception.
template <class Record>
class CurrentGuard {
public:
    // Saves the slot's old value before overwriting it, so a message sent from inside a handler
    // restores the outer record on return.
    CurrentGuard(Record*& slot, Record* record) : m_slot(slot), m_saved(slot) { slot = record; }
    ~CurrentGuard() { m_slot = m_saved; }
    CurrentGuard(const CurrentGuard&) = delete;
    CurrentGuard& operator=(const CurrentGuard&) = delete;

private:
    Record*& m_slot;
    Record* m_saved;
};

} // namespace

WindowObject* FromHandle(HWND window) {
    if (!window) return nullptr;
    return static_cast<WindowObject*>(GetPropA(window, kObjectProperty));
}

WindowObject::~WindowObject() {
    Unbind();
    // An object that was the application's main window clears that record, so App keeps no pointer
    // to a destroyed object.
    if (App* app = App::Current(); app && app->MainWindow() == this) app->SetMainWindow(nullptr);
}

bool WindowObject::PreTranslateMessage(MSG&) {
    return false;
}

void WindowObject::DrawItem(const DRAWITEMSTRUCT&) {}

bool WindowObject::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

LRESULT WindowObject::Default() {
    if (!m_current || !m_hwnd) return 0;
    CurrentMessage& current = *m_current;
    current.defaultResult = DefaultProcedure(current.message, current.wParam, current.lParam);
    current.defaultDone = true;
    return current.defaultResult;
}

WindowObject::Outcome WindowObject::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    CurrentMessage current{message, wParam, lParam, false, 0};
    CurrentGuard<CurrentMessage> guard(m_current, &current);
    Outcome outcome;
    try {
        LRESULT result = 0;
        bool handled = OnMessage(message, wParam, lParam, result);
        // For menus hwndItem holds a menu handle, not a window, so only controls are looked up; a
        // control that is this object itself is skipped so the message is not handed back to it.
        if (!handled && message == WM_DRAWITEM && lParam != 0) {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            WindowObject* control = item.CtlType == ODT_MENU ? nullptr : FromHandle(item.hwndItem);
            if (control && control != this) {
                control->DrawItem(item);
                result = TRUE;
                handled = true;
            }
        }
        if (handled) {
            outcome.answered = true;
            outcome.result = result;
            return outcome;
        }
    } catch (...) {
        char where[64];
        std::snprintf(where, sizeof(where), "exception in the handler of message 0x%04X", message);
        ReportCurrentException(where);
    }
    // After an exception or an unhandled message, a Default() already run answers the message;
    // otherwise the kind's procedure will.
    if (current.defaultDone) {
        outcome.answered = true;
        outcome.result = current.defaultResult;
    }
    return outcome;
}

bool WindowObject::Bind(HWND window) {
    // Refuses a window that already carries an object, so two objects never share one window.
    if (!window || m_hwnd || FromHandle(window)) return false;
    if (!SetPropA(window, kObjectProperty, this)) return false;
    m_hwnd = window;
    return true;
}

void WindowObject::Unbind() {
    if (!m_hwnd) return;
    // Removes the property only when it still names this object, leaving another object's binding
    // in place.
    if (FromHandle(m_hwnd) == this) RemovePropA(m_hwnd, kObjectProperty);
    m_hwnd = nullptr;
}

} // namespace vx
