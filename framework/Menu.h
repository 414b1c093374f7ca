// Menus: MenuRef is the non-owning view of a menu handle (a sub-menu belongs to
// its menu), Menu the owner of a loaded or created menu (DestroyMenu, which
// takes its sub-menus with it).
#pragma once

#include <windows.h>

#include "HandleOwner.h"

namespace vx {

class MenuRef {
public:
    constexpr MenuRef() noexcept = default;
    constexpr MenuRef(HMENU menu) noexcept : m_menu(menu) {}

    HMENU Get() const noexcept { return m_menu; }
    operator HMENU() const noexcept { return m_menu; }
    bool IsNull() const noexcept { return m_menu == nullptr; }

    int ItemCount() const;                 // -1 for no menu
    MenuRef SubMenu(int position) const;   // null when that item opens none
    UINT ItemId(int position) const;       // the command id; (UINT)-1 for a sub-menu or no item
    // Shows the menu as a pop-up at (x, y) of the screen for `owner`; answers
    // what TrackPopupMenu answers (the chosen command with TPM_RETURNCMD).
    int TrackPopup(UINT flags, int x, int y, HWND owner) const;

private:
    HMENU m_menu = nullptr;
};

struct MenuTraits {
    using Handle = HMENU;
    static constexpr GdiKind kKind = GdiKind::Menu;
    static void Release(HMENU menu) noexcept { DestroyMenu(menu); }
};

class Menu : public HandleOwner<MenuTraits> {
public:
    using HandleOwner<MenuTraits>::HandleOwner;

    MenuRef View() const { return MenuRef(Get()); }
    MenuRef SubMenu(int position) const { return View().SubMenu(position); }
};

// Menu resource `id` of the resource module; empty when there is none.
Menu LoadMenuResource(WORD id);

} // namespace vx
