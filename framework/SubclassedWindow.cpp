#include "SubclassedWindow.h"

#include "ErrorReport.h"

namespace vx {
namespace {

// The procedure a subclassed window had before ours. Kept in the window too,
// so that our procedure can still pass messages on when the object had to let
// go while another subclass sat on top of ours.
constexpr const char* kPreviousProperty = "VxPreviousProcedure";

WNDPROC CurrentProcedure(HWND window) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

} // namespace

SubclassedWindow::~SubclassedWindow() {
    if (IsBound()) Unhook();
}

bool SubclassedWindow::Attach(HWND window) {
    if (IsBound() || !window || !::IsWindow(window)) return false;
    // Our procedure is still in this window's chain from an earlier object.
    if (GetPropA(window, kPreviousProperty)) return false;
    if (!Bind(window)) return false;
    try {
        PreSubclassWindow();
    } catch (...) {
        Unbind();
        throw;
    }
    if (!IsBound()) return false;  // the hook destroyed or released the window
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassedWindow::Procedure)));
    if (!previous) {
        Unbind();
        return false;
    }
    m_previous = previous;
    SetPropA(window, kPreviousProperty, reinterpret_cast<HANDLE>(previous));
    return true;
}

bool SubclassedWindow::SubclassDlgItem(int id, HWND parent) {
    return parent && Attach(GetDlgItem(parent, id));
}

HWND SubclassedWindow::Detach() {
    if (!IsBound()) return nullptr;
    const HWND window = m_hwnd;
    Unhook();
    return window;
}

void SubclassedWindow::Unhook() {
    const HWND window = m_hwnd;
    if (CurrentProcedure(window) == &SubclassedWindow::Procedure) {
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previous));
        RemovePropA(window, kPreviousProperty);
    }
    Unbind();
}

LRESULT SubclassedWindow::DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(m_previous, m_hwnd, message, wParam, lParam);
}

LRESULT CALLBACK SubclassedWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = dynamic_cast<SubclassedWindow*>(FromHandle(window));
    if (!self) {
        const auto previous = reinterpret_cast<WNDPROC>(GetPropA(window, kPreviousProperty));
        if (message == WM_NCDESTROY) RemovePropA(window, kPreviousProperty);
        return previous ? CallWindowProcA(previous, window, message, wParam, lParam)
                        : DefWindowProcA(window, message, wParam, lParam);
    }

    const WNDPROC previous = self->m_previous;
    if (message == WM_NCDESTROY) {
        self->Unhook();
        RemovePropA(window, kPreviousProperty);  // no message comes after this one
        const LRESULT result = CallWindowProcA(previous, window, message, wParam, lParam);
        try {
            self->OnFinalMessage();
        } catch (...) {
            ReportCurrentException("exception in OnFinalMessage");
        }
        return result;
    }

    const Outcome outcome = self->Dispatch(message, wParam, lParam);
    if (outcome.answered) return outcome.result;
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

} // namespace vx
