#include "app/TrayIcon.h"

#include <shellapi.h>

#include "app/TrayIconData.h"

TrayAction TrayActionFor(WPARAM iconId, LPARAM mouseMessage)
{
    if (iconId != kTrayIconId) {
        return TrayAction::None;
    }
    switch (static_cast<UINT>(mouseMessage)) {
    case WM_LBUTTONDBLCLK:
        return TrayAction::Restore;
    // The press, not the release: the menu is up while the button is still
    // down, as the shell's own menus are.
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU:
        return TrayAction::ShowMenu;
    default:
        return TrayAction::None;
    }
}

bool AddTrayIcon()
{
    return Shell_NotifyIconA(NIM_ADD, &g_trayIconData) != FALSE;
}

bool RemoveTrayIcon()
{
    return Shell_NotifyIconA(NIM_DELETE, &g_trayIconData) != FALSE;
}
