// The background-erase handler of every skinned window (the dialog, its
// bitmap buttons and the status display): each paints all of its area
// itself, so erasing first would only make the system colour flash between
// two pictures.
#pragma once

#include <windows.h>

// WM_ERASEBKGND: erases nothing and answers FALSE.
BOOL SkinOnEraseBkgnd(HDC dc);
