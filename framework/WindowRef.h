// Non-owning view of a window handle with the thin helpers the program uses.
// Copying it copies the handle; nothing is destroyed when it goes away. Every
// helper is safe on a null handle or a window that has gone: it does nothing
// and answers empty, zero or false.
#pragma once

#include <windows.h>

#include <string>

namespace vx {

class WindowRef {
public:
    constexpr WindowRef() noexcept = default;
    constexpr WindowRef(HWND window) noexcept : m_hwnd(window) {}

    HWND Get() const noexcept { return m_hwnd; }
    operator HWND() const noexcept { return m_hwnd; }
    bool IsNull() const noexcept { return m_hwnd == nullptr; }
    bool IsWindow() const { return m_hwnd && ::IsWindow(m_hwnd); }

    // Relatives.
    WindowRef Item(int id) const;        // GetDlgItem
    int Id() const;                      // GetDlgCtrlID
    WindowRef Parent() const;            // GetParent: the owner of a top-level popup
    WindowRef Owner() const;             // GetWindow(GW_OWNER)
    WindowRef Root() const;              // the top-level window this one lies in

    // Position and visibility.
    bool Move(int x, int y, int width, int height, bool repaint = true) const;
    bool Move(const RECT& rect, bool repaint = true) const;
    bool SetPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) const;
    bool Show(int command) const;        // ShowWindow's answer: was it visible before
    bool IsVisible() const;
    bool IsIconic() const;
    bool Enable(bool enable) const;      // EnableWindow's answer: was it disabled before
    bool IsEnabled() const;
    bool SetForeground() const;
    HWND SetFocus() const;
    bool Destroy() const;

    // Text (narrow).
    bool SetText(const std::string& text) const;
    std::string Text() const;
    bool SetItemText(int id, const std::string& text) const;
    std::string ItemText(int id) const;

    // Check boxes and radio buttons among the children.
    bool CheckItem(int id, UINT state) const;   // BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
    UINT ItemCheck(int id) const;

    // Rectangles: all zero when the window has gone.
    RECT ClientRect() const;
    RECT WindowRect() const;             // screen coordinates
    // The outer rectangle of `child` (any window) in this window's client
    // coordinates.
    RECT ChildRect(HWND child) const;
    POINT ScreenToClient(POINT point) const;
    POINT ClientToScreen(POINT point) const;

    // Painting.
    bool Invalidate(bool erase = true) const;
    bool Invalidate(const RECT& rect, bool erase = true) const;
    bool Update() const;

    // Timers of this window (WM_TIMER, no callback).
    bool SetTimer(UINT_PTR id, UINT milliseconds) const;
    bool KillTimer(UINT_PTR id) const;

    // Messages.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Styles.
    DWORD Style() const;
    DWORD ExStyle() const;
    // Removes `remove` and adds `add`; with `swpFlags`, SetWindowPos applies
    // the frame change. Answers whether the style changed.
    bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0) const;
    bool ModifyExStyle(DWORD remove, DWORD add, UINT swpFlags = 0) const;

    // The big (ICON_BIG) or small icon of the window; answers the previous one.
    HICON SetIcon(HICON icon, bool big) const;
    void SetFont(HFONT font, bool redraw = true) const;

protected:
    HWND m_hwnd = nullptr;
};

} // namespace vx
