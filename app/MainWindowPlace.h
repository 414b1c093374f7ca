// Where the main window opens: at the top-right corner of the primary
// monitor's work area, clear of a browser at its usual place on the left and
// of the taskbar. Once open, the user may drag it anywhere.
#pragma once

#include <windows.h>

// The top-left corner for a window of outer size `window` in `workArea`: its
// right edge on the work area's right edge, its top on the work area's top.
// A window wider than the work area starts at the work area's left instead,
// so that the start of its caption (the system menu and the title to drag it
// by) stays on the screen.
POINT TopRightPlace(const RECT& workArea, SIZE window);

// The primary monitor's work area (the screen without the taskbar and the
// docked bars); the whole primary screen when the system cannot tell.
RECT PrimaryWorkArea();
