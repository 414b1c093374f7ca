/*
 * Registers the common control classes for the process. The static initialiser runs
 * InitCommonControlsEx on the first call only, and later calls return at once.
 */
#include "CommonControls.h"

#include <windows.h>
#include <commctrl.h>

namespace vx {

void EnsureCommonControls() {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls{};
        controls.dwSize = sizeof(controls);
        controls.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES;
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)registered;
}

} // namespace vx
