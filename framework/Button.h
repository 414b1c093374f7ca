// A push button, check box or radio button of a dialog, taken over as an
// object (derive from it for a button that draws itself).
#pragma once

#include <windows.h>

#include "SubclassedWindow.h"

namespace vx {

class Button : public SubclassedWindow {
public:
    // The picture of a button with the BS_ICON or BS_BITMAP style
    // (BM_SETIMAGE); answers the previous one. The caller keeps ownership.
    HICON SetImage(HICON icon) const;
    HBITMAP SetImage(HBITMAP bitmap) const;

    // The button's type and style bits (BS_PUSHBUTTON, BS_OWNERDRAW...) as
    // the low 16 bits of its window style; BM_SETSTYLE replaces them.
    UINT ButtonStyle() const;
    void SetButtonStyle(UINT style, bool redraw = true) const;

    UINT CheckState() const;               // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
    void SetCheckState(UINT state) const;
};

} // namespace vx
