// The pieces of a message loop of our own: the pre-translate walk, and the
// plain loop the application runs when it keeps running after its start.
#pragma once

#include <windows.h>

namespace vx {

// Offers `msg` to PreTranslateMessage of the object of its window, then of
// the objects of that window's parents, up to `top` (or to the top-level
// window when `top` is null or not among them). Answers true when one of them
// took the message: it is then not dispatched. An exception is reported and
// the message goes on as not taken.
bool PreTranslate(MSG& msg, HWND top);

// Gets, pre-translates, translates and dispatches messages until WM_QUIT;
// answers the WM_QUIT's exit code.
int RunMessageLoop();

} // namespace vx
