/*
 * Thin wrappers that send button messages to the subclassed control; the style accessors keep only
 * the low 16 bits of the window style, where the button type and BS_ bits sit.
 */
#include "Button.h"

namespace vx {

HICON Button::SetImage(HICON icon) const {
    return reinterpret_cast<HICON>(Send(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
}

HBITMAP Button::SetImage(HBITMAP bitmap) const {
    return reinterpret_cast<HBITMAP>(Send(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

UINT Button::ButtonStyle() const {
    return Style() & 0xFFFF;
}

void Button::SetButtonStyle(UINT style, bool redraw) const {
    Send(BM_SETSTYLE, style & 0xFFFF, MAKELPARAM(redraw ? TRUE : FALSE, 0));
}

UINT Button::CheckState() const {
    return static_cast<UINT>(Send(BM_GETCHECK));
}

void Button::SetCheckState(UINT state) const {
    Send(BM_SETCHECK, state);
}

} // namespace vx
