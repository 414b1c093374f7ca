/*
 * Creates, activates, feeds and destroys one tooltip window held by handle; Activate and
 * RelayEvent do nothing once that window is gone.
 */
#include "ToolTip.h"

#include <commctrl.h>

#include "CommonControls.h"

namespace vx {

bool ToolTip::Create(HWND parent, DWORD style) {
    if (IsCreated()) return false;
    // The tooltip class belongs to the common controls, which have to be initialized before a
    // window of it can be made.
    EnsureCommonControls();
    m_window = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    return !m_window.IsNull();
}

void ToolTip::Activate(bool active) const {
    // The control takes TRUE or FALSE in wParam, so the bool is spelled out.
    if (IsCreated()) m_window.Send(TTM_ACTIVATE, active ? TRUE : FALSE);
}

void ToolTip::RelayEvent(const MSG& msg) const {
    if (!IsCreated()) return;
    MSG copy = msg;  // the control takes a pointer it may write through
    m_window.Send(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
}

void ToolTip::Destroy() {
    if (IsCreated()) m_window.Destroy();
    m_window = WindowRef();
}

} // namespace vx
