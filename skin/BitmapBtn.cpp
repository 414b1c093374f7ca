/*
 * Gives the bitmap button its window side. DrawItem draws one of the four faces that LoadBitmaps
 * filled, picking it through ChooseButtonFace. Mouse moves, capture changes and loss of focus
 * update m_hover, which is the state the drawing reads. Each move is turned into PointerFacts, and
 * the PointerSteps that DecidePointerMove returns are applied here; every capture release goes
 * through ReleaseOwnCapture.
 */
#include "BitmapBtn.h"

#include <windowsx.h>

#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "skin/HandCursor.h"
#include "skin/SkinErase.h"

void CBitmapBtn::LoadBitmaps(WORD normal, WORD hover, WORD pressed, WORD disabled) {
    m_normal.Reset();
    m_hoverFace.Reset();
    m_pressed.Reset();
    m_disabled.Reset();
    m_normal = vx::Bitmap::FromResource(normal);
    m_hoverFace = vx::Bitmap::FromResource(hover);
    m_pressed = vx::Bitmap::FromResource(pressed);
    m_disabled = vx::Bitmap::FromResource(disabled);
    // New faces start unlit: the hover flag and any capture left from the old faces are dropped.
    m_hover = false;
    ReleaseOwnCapture();
}

HBITMAP CBitmapBtn::FaceBitmap(ButtonFace face) const {
    switch (face) {
    case ButtonFace::Hover: return m_hoverFace.Get();
    case ButtonFace::Pressed: return m_pressed.Get();
    case ButtonFace::Disabled: return m_disabled.Get();
    case ButtonFace::Normal: break;
    }
    return m_normal.Get();
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item) {
    // A memory context compatible with the item's; when none can be made the button is left
    // undrawn.
    vx::MemoryDc memory(item.hDC);
    if (memory.IsNull()) return;
    // An empty face selects nothing and copies what the empty context holds.
    vx::SelectGuard face(memory, FaceBitmap(ChooseButtonFace(item.itemState, m_hover)));
    const RECT client = ClientRect();
    BitBlt(item.hDC, 0, 0, client.right - client.left, client.bottom - client.top, memory, 0, 0, SRCCOPY);
}

void CBitmapBtn::PreSubclassWindow() {
    // Owner-draw is set so that the system asks for DrawItem instead of drawing the button itself.
    SetButtonStyle(ButtonStyle() | BS_OWNERDRAW, true);
    vx::Button::PreSubclassWindow();
    ModifyStyle(WS_TABSTOP, 0);
    SetDefaultCursor();
}

bool CBitmapBtn::PreTranslateMessage(MSG& message) {
    // The tooltip is made on the first message that arrives once the button has a window; later
    // calls return at once.
    InitToolTip();
    m_toolTip.RelayEvent(message);
    return vx::Button::PreTranslateMessage(message);
}

void CBitmapBtn::InitToolTip() {
    if (m_toolTip.IsCreated() || !IsBound()) return;
    // Created inactive, it receives the relayed events but never shows.
    if (m_toolTip.Create(Get(), 0)) m_toolTip.Activate(false);
}

void CBitmapBtn::SetDefaultCursor() {
    if (m_handCursor) return;
    m_handCursor = LoadHandCursor();
}

bool CBitmapBtn::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<HWND>(wParam));
        result = 0;
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        result = 0;
        return true;
    case WM_CAPTURECHANGED:
        OnCaptureChanged(reinterpret_cast<HWND>(lParam));
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = SkinOnEraseBkgnd(reinterpret_cast<HDC>(wParam));
        return true;
    case WM_SETCURSOR:
        result = OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam), HIWORD(lParam)) ? TRUE : FALSE;
        return true;
    }
    return vx::Button::OnMessage(message, wParam, lParam, result);
}

void CBitmapBtn::OnMouseMove(UINT flags, POINT point) {
    Default();
    if (!IsBound()) return;
    // With no owner, the parent stands in for it.
    const WindowRef owner = Owner().IsNull() ? Parent() : Owner();
    PointerFacts facts;
    facts.primaryDown = (flags & MK_LBUTTON) != 0;
    facts.hover = m_hover;
    facts.captureIsButton = GetCapture() == Get();
    facts.activeWindow = GetActiveWindow() != nullptr;
    facts.hasOwner = !owner.IsNull();
    // WindowFromPoint takes screen coordinates; a point over no window counts as over the button.
    const HWND under = WindowFromPoint(ClientToScreen(point));
    facts.pointerOverButton = under == nullptr || under == Get();

    const PointerSteps steps = DecidePointerMove(facts);
    // The steps are applied in this order, so the redraw already sees the new hover flag.
    if (steps.setHover) m_hover = true;
    if (steps.clearHover) m_hover = false;
    if (steps.capture) SetCapture(Get());
    if (steps.invalidate) Invalidate(true);
    if (steps.releaseCapture) ReleaseOwnCapture();
}

void CBitmapBtn::OnCaptureChanged(HWND newOwner) {
    if (ReleaseOnCaptureChanged(m_hover, newOwner, Get())) {
        ReleaseOwnCapture();
        Invalidate(true);
    }
    // The hover flag stays: after a click the button keeps its hover face
    // while the pointer rests on it, and the next move captures again.
    Default();
}

void CBitmapBtn::ReleaseOwnCapture() {
    // The capture may be another window's by now (a slider being dragged, an
    // open menu): releasing it would cut that window's drag or menu short.
    if (GetCapture() == Get()) ReleaseCapture();
}

void CBitmapBtn::OnKillFocus(HWND) {
    Default();
    // Losing focus always darkens the button and redraws it.
    m_hover = false;
    Invalidate(true);
}

bool CBitmapBtn::OnSetCursor(HWND, UINT, UINT) {
    // Without a hand cursor it answers false and leaves the cursor alone.
    if (!m_handCursor) return false;
    SetCursor(m_handCursor.Get());
    return true;
}
