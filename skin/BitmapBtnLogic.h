// The decisions of the bitmap button, apart from the window that acts on
// them: which face to draw, and what a pointer move or a change of the mouse
// capture does to the hover state.
#pragma once

#include <windows.h>

enum class ButtonFace { Normal, Hover, Pressed, Disabled };

// The face for an owner-draw item state (ODS_*) and the hover flag, first
// match wins: pressed, hover, disabled, normal. A disabled button that still
// hovers shows its hover face.
ButtonFace ChooseButtonFace(UINT itemState, bool hover);

// What the button knows when the pointer moves over it (or, while it holds
// the capture, anywhere).
struct PointerFacts {
    bool primaryDown = false;        // MK_LBUTTON in the move's flags
    bool hover = false;              // the hover flag before the move
    bool captureIsButton = false;    // the button holds the mouse capture
    bool activeWindow = false;       // the application has an active window
    bool hasOwner = false;           // the button has an owner (or a parent)
    bool pointerOverButton = false;  // the window under the pointer is the button, or there is none
};

// What the button does about it.
struct PointerSteps {
    bool setHover = false;
    bool clearHover = false;
    bool capture = false;         // take the mouse capture
    bool releaseCapture = false;
    bool invalidate = false;      // the face changes: redraw the button

    bool operator==(const PointerSteps&) const = default;
};

// Lighting up: a move over the button while the application is active and
// the button does not hold the capture yet (a drag that enters with the
// primary button down does not light it). Going dark: a move, seen through
// the capture, that lies over another window; the capture stays while the
// primary button is down so that the button still sees the release.
PointerSteps DecidePointerMove(const PointerFacts& facts);

// The capture moved to `newOwner` (null: released). The button gives up a
// capture it hovers with, except when the new owner is the button itself:
// pressing a hovered button makes it capture the mouse again, and letting go
// then would cut the press short and leave its pressed face behind.
bool ReleaseOnCaptureChanged(bool hover, HWND newOwner, HWND button);
