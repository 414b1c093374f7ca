// A push button of a dialog template turned into an owner-drawn button that
// shows one of four bitmaps, its faces: normal, hover (the pointer is over
// it), pressed and disabled. It follows the pointer with the mouse capture to
// know when to light up, and shows a hand cursor over itself when one could
// be had. Clicks reach the owner as the usual BN_CLICKED of its id.
//
// Attach it with vx::DdxControl (or Attach/SubclassDlgItem), then give it its
// faces with LoadBitmaps; the owner redraws afterwards.
#pragma once

#include <windows.h>

#include "framework/Bitmap.h"
#include "framework/Button.h"
#include "framework/Icon.h"
#include "framework/ToolTip.h"
#include "skin/BitmapBtnLogic.h"

class CBitmapBtn : public vx::Button {
public:
    CBitmapBtn() = default;

    // Replaces the four faces with the bitmap resources of these ids (a face
    // whose resource is missing stays empty), drops the hover state and lets
    // go of the mouse capture if the button holds it.
    void LoadBitmaps(WORD normal, WORD hover, WORD pressed, WORD disabled);

    // Copies the face of the item's state onto the button: nothing else, no
    // text, no focus rectangle, no border.
    void DrawItem(const DRAWITEMSTRUCT& item) override;

    // Relays the message to the (never showing) tooltip, made on first use.
    bool PreTranslateMessage(MSG& message) override;

    // The hand cursor, taken once from the help program; none when it has
    // none.
    void SetDefaultCursor();
    void InitToolTip();

    bool IsHovering() const { return m_hover; }
    bool HasHandCursor() const { return !m_handCursor.IsNull(); }
    // The bitmap of one face (null when empty).
    HBITMAP FaceBitmap(ButtonFace face) const;

protected:
    // Makes the button owner-drawn and takes it out of the Tab order.
    void PreSubclassWindow() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    void OnMouseMove(UINT flags, POINT point);
    void OnCaptureChanged(HWND newOwner);
    void OnKillFocus(HWND newFocus);
    // True when it set the hand cursor.
    bool OnSetCursor(HWND window, UINT hitTest, UINT message);

private:
    // Every release of the button's goes through here: it ends only a capture
    // that the button itself holds.
    void ReleaseOwnCapture();

    vx::ToolTip m_toolTip;
    bool m_hover = false;
    vx::Bitmap m_normal;
    vx::Bitmap m_hoverFace;
    vx::Bitmap m_pressed;
    vx::Bitmap m_disabled;
    vx::Cursor m_handCursor;
};
