/*
 * Holds the bitmap button's decisions as plain functions: each takes flags and returns a face, a
 * set of steps or a yes/no, without touching a window.
 */
#include "BitmapBtnLogic.h"

ButtonFace ChooseButtonFace(UINT itemState, bool hover) {
    if (itemState & ODS_SELECTED) return ButtonFace::Pressed;
    if (hover) return ButtonFace::Hover;
    if (itemState & ODS_DISABLED) return ButtonFace::Disabled;
    return ButtonFace::Normal;
}

PointerSteps DecidePointerMove(const PointerFacts& facts) {
    PointerSteps steps;
    // A move made with the primary button down before the button lit up does nothing, so a drag
    // that enters from elsewhere stays dark.
    if (facts.primaryDown && !facts.hover) return steps;
    if (!facts.captureIsButton && facts.activeWindow && facts.hasOwner) {
        steps.setHover = true;
        steps.capture = true;
        steps.invalidate = true;
        return steps;
    }
    if (facts.pointerOverButton) return steps;
    if (facts.hover) {
        steps.clearHover = true;
        steps.invalidate = true;
    }
    steps.releaseCapture = !facts.primaryDown;
    return steps;
}

bool ReleaseOnCaptureChanged(bool hover, HWND newOwner, HWND button) {
    return hover && newOwner != button;
}
