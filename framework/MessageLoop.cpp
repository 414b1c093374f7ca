/*
 * Offers each message of a plain GetMessage loop to the PreTranslateMessage hooks of its window's
 * object and its parents' objects, then translates and dispatches whatever none of them took.
 */
#include "MessageLoop.h"

#include "ErrorReport.h"
#include "WindowObject.h"

namespace vx {

bool PreTranslate(MSG& msg, HWND top) {
    HWND window = msg.hwnd;
    while (window) {
        if (WindowObject* object = FromHandle(window)) {
            try {
                if (object->PreTranslateMessage(msg)) return true;
            } catch (...) {
                ReportCurrentException("exception in PreTranslateMessage");
                return false;
            }
        }
        if (window == top) break;
        // Without WS_CHILD the window is top-level and GetParent would give its owner, so the walk
        // ends here.
        if (!(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD)) break;
        window = GetParent(window);
    }
    return false;
}

int RunMessageLoop() {
    MSG msg;
    for (;;) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(msg.wParam);
        if (got == -1) return -1;
        if (PreTranslate(msg, nullptr)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace vx
