// An existing window (usually a control of a dialog template) taken over by
// an object: its window procedure is replaced by ours, and default handling
// (Default(), and every message that no handler takes) goes on to the
// procedure it had before. The control's own procedure is put back when the
// object lets go of it (Detach, or the object's destruction) or when the
// window is destroyed (at WM_NCDESTROY, before the control's own procedure
// sees that last message).
#pragma once

#include <windows.h>

#include "WindowObject.h"

namespace vx {

class SubclassedWindow : public WindowObject {
public:
    SubclassedWindow() = default;
    ~SubclassedWindow() override;

    // Takes over `window`. Fails when this object holds a window already or
    // the window belongs to another object. PreSubclassWindow runs once, after
    // the object is bound (FromHandle finds it) and before our procedure is
    // installed.
    bool Attach(HWND window);
    // Takes over the child `id` of `parent`.
    bool SubclassDlgItem(int id, HWND parent);
    // Puts the control's procedure back and lets go of the window, which
    // lives on. Returns the window.
    HWND Detach();

protected:
    virtual void PreSubclassWindow() {}
    LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Unhook();

    WNDPROC m_previous = nullptr;
};

} // namespace vx
