// A tooltip control owned by an object: made on demand for a parent window,
// destroyed with the object (or with its owner window, whichever comes
// first).
#pragma once

#include <windows.h>

#include "WindowRef.h"

namespace vx {

class ToolTip {
public:
    ToolTip() = default;
    ~ToolTip() { Destroy(); }
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    // Makes the tooltip window for `parent` with TTS_* `style` bits; false
    // when it exists already or cannot be made.
    bool Create(HWND parent, DWORD style = 0);
    bool IsCreated() const { return m_window.IsWindow(); }
    WindowRef Window() const { return m_window; }

    void Activate(bool active) const;
    // Hands a mouse message of a tool's window to the tooltip.
    void RelayEvent(const MSG& msg) const;
    void Destroy();

private:
    WindowRef m_window;
};

} // namespace vx
