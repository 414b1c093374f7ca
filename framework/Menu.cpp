/*
 * Each MenuRef query answers a fixed empty value for a null menu instead of calling the menu API.
 * LoadMenuResource gives an owner whose handle DestroyMenu releases.
 */
#include "Menu.h"

#include "Resources.h"

namespace vx {

int MenuRef::ItemCount() const {
    return m_menu ? GetMenuItemCount(m_menu) : -1;
}

MenuRef MenuRef::SubMenu(int position) const {
    return m_menu ? GetSubMenu(m_menu, position) : nullptr;
}

UINT MenuRef::ItemId(int position) const {
    return m_menu ? GetMenuItemID(m_menu, position) : static_cast<UINT>(-1);
}

int MenuRef::TrackPopup(UINT flags, int x, int y, HWND owner) const {
    // With no menu, 0 is answered, the same value TrackPopupMenu gives when nothing is chosen.
    if (!m_menu) return 0;
    return TrackPopupMenu(m_menu, flags, x, y, 0, owner, nullptr);
}

Menu LoadMenuResource(WORD id) {
    return Menu(LoadMenuA(ResourceModule(), MAKEINTRESOURCEA(id)));
}

} // namespace vx
