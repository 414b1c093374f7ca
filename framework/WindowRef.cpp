/*
 * Forwards each helper to the matching Win32 call on the held handle, checking the handle for null
 * first and answering null, zero, false or an empty value without a call. Item, Parent, Owner and
 * Root wrap their results as new non-owning views; both style helpers share one read-modify-write
 * routine.
 */
#include "WindowRef.h"

namespace vx {

WindowRef WindowRef::Item(int id) const {
    return m_hwnd ? GetDlgItem(m_hwnd, id) : nullptr;
}

int WindowRef::Id() const {
    return m_hwnd ? GetDlgCtrlID(m_hwnd) : 0;
}

WindowRef WindowRef::Parent() const {
    return m_hwnd ? GetParent(m_hwnd) : nullptr;
}

WindowRef WindowRef::Owner() const {
    return m_hwnd ? GetWindow(m_hwnd, GW_OWNER) : nullptr;
}

// GA_ROOT climbs parents, not owners, so a top-level popup is its own root.
WindowRef WindowRef::Root() const {
    return m_hwnd ? GetAncestor(m_hwnd, GA_ROOT) : nullptr;
}

bool WindowRef::Move(int x, int y, int width, int height, bool repaint) const {
    return m_hwnd && MoveWindow(m_hwnd, x, y, width, height, repaint);
}

bool WindowRef::Move(const RECT& rect, bool repaint) const {
    // Converts edges to a size: {10, 20, 110, 70} moves to (10, 20) at 100 by 50.
    return Move(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

bool WindowRef::SetPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) const {
    return m_hwnd && SetWindowPos(m_hwnd, insertAfter, x, y, width, height, flags);
}

bool WindowRef::Show(int command) const {
    return m_hwnd && ShowWindow(m_hwnd, command);
}

bool WindowRef::IsVisible() const {
    return m_hwnd && IsWindowVisible(m_hwnd);
}

bool WindowRef::IsIconic() const {
    return m_hwnd && ::IsIconic(m_hwnd);
}

bool WindowRef::Enable(bool enable) const {
    return m_hwnd && EnableWindow(m_hwnd, enable);
}

bool WindowRef::IsEnabled() const {
    return m_hwnd && IsWindowEnabled(m_hwnd);
}

bool WindowRef::SetForeground() const {
    return m_hwnd && SetForegroundWindow(m_hwnd);
}

HWND WindowRef::SetFocus() const {
    return m_hwnd ? ::SetFocus(m_hwnd) : nullptr;
}

bool WindowRef::Destroy() const {
    return m_hwnd && DestroyWindow(m_hwnd);
}

bool WindowRef::SetText(const std::string& text) const {
    return m_hwnd && SetWindowTextA(m_hwnd, text.c_str());
}

std::string WindowRef::Text() const {
    if (!m_hwnd) return {};
    const int length = GetWindowTextLengthA(m_hwnd);
    if (length <= 0) return {};
    // One extra char for the terminator GetWindowTextA writes; the string is then cut to what was
    // copied, which can be shorter if the text changed between the two calls.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(m_hwnd, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

bool WindowRef::SetItemText(int id, const std::string& text) const {
    return Item(id).SetText(text);
}

std::string WindowRef::ItemText(int id) const {
    return Item(id).Text();
}

bool WindowRef::CheckItem(int id, UINT state) const {
    return m_hwnd && CheckDlgButton(m_hwnd, id, state);
}

UINT WindowRef::ItemCheck(int id) const {
    return m_hwnd ? IsDlgButtonChecked(m_hwnd, id) : BST_UNCHECKED;
}

RECT WindowRef::ClientRect() const {
    RECT rect{};
    // A failing call answers the all-zero rectangle rather than whatever rect holds.
    if (!m_hwnd || !GetClientRect(m_hwnd, &rect)) return RECT{};
    return rect;
}

RECT WindowRef::WindowRect() const {
    RECT rect{};
    if (!m_hwnd || !GetWindowRect(m_hwnd, &rect)) return RECT{};
    return rect;
}

RECT WindowRef::ChildRect(HWND child) const {
    RECT rect{};
    if (!m_hwnd || !child || !GetWindowRect(child, &rect)) return RECT{};
    // A RECT is laid out as two POINTs, top-left then bottom-right, so both corners map from
    // screen to client: a corner at screen (300, 200) under a client origin at screen (250, 150)
    // lands at (50, 50).
    MapWindowPoints(HWND_DESKTOP, m_hwnd, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT WindowRef::ScreenToClient(POINT point) const {
    // With no window the point comes back unchanged.
    if (m_hwnd) ::ScreenToClient(m_hwnd, &point);
    return point;
}

POINT WindowRef::ClientToScreen(POINT point) const {
    if (m_hwnd) ::ClientToScreen(m_hwnd, &point);
    return point;
}

bool WindowRef::Invalidate(bool erase) const {
    return m_hwnd && InvalidateRect(m_hwnd, nullptr, erase);
}

bool WindowRef::Invalidate(const RECT& rect, bool erase) const {
    return m_hwnd && InvalidateRect(m_hwnd, &rect, erase);
}

bool WindowRef::Update() const {
    return m_hwnd && UpdateWindow(m_hwnd);
}

bool WindowRef::SetTimer(UINT_PTR id, UINT milliseconds) const {
    // SetTimer answers zero on failure; an id already set for this window is replaced with the new
    // period.
    return m_hwnd && ::SetTimer(m_hwnd, id, milliseconds, nullptr) != 0;
}

bool WindowRef::KillTimer(UINT_PTR id) const {
    return m_hwnd && ::KillTimer(m_hwnd, id);
}

LRESULT WindowRef::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_hwnd ? SendMessageA(m_hwnd, message, wParam, lParam) : 0;
}

bool WindowRef::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_hwnd && PostMessageA(m_hwnd, message, wParam, lParam);
}

DWORD WindowRef::Style() const {
    return m_hwnd ? static_cast<DWORD>(GetWindowLongPtrA(m_hwnd, GWL_STYLE)) : 0;
}

DWORD WindowRef::ExStyle() const {
    return m_hwnd ? static_cast<DWORD>(GetWindowLongPtrA(m_hwnd, GWL_EXSTYLE)) : 0;
}

namespace {

bool ModifyLong(HWND window, int index, DWORD remove, DWORD add, UINT swpFlags) {
    if (!window) return false;
    // Styles are 32-bit, so the LONG_PTR is narrowed before masking.
    const DWORD old = static_cast<DWORD>(GetWindowLongPtrA(window, index));
    // Removal comes before addition, so a bit in both ends up set: old 0x10, remove 0x10, add 0x10
    // keeps 0x10 and answers false.
    const DWORD changed = (old & ~remove) | add;
    if (changed == old) return false;
    SetWindowLongPtrA(window, index, static_cast<LONG_PTR>(changed));
    // Cached frame data is refreshed only through SetWindowPos, typically with SWP_FRAMECHANGED in
    // swpFlags; the fixed flags keep size, position, z-order and activation.
    if (swpFlags != 0) {
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    }
    return true;
}

} // namespace

bool WindowRef::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) const {
    return ModifyLong(m_hwnd, GWL_STYLE, remove, add, swpFlags);
}

bool WindowRef::ModifyExStyle(DWORD remove, DWORD add, UINT swpFlags) const {
    return ModifyLong(m_hwnd, GWL_EXSTYLE, remove, add, swpFlags);
}

HICON WindowRef::SetIcon(HICON icon, bool big) const {
    // WM_SETICON answers the previous icon of that size, or null.
    return reinterpret_cast<HICON>(
        Send(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

void WindowRef::SetFont(HFONT font, bool redraw) const {
    // WM_SETFONT takes the redraw flag in the low word of lParam.
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), MAKELPARAM(redraw ? TRUE : FALSE, 0));
}

} // namespace vx
