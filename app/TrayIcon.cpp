#include "app/TrayIcon.h"

#include <atomic>

#include "app/TrayIconData.h"

namespace {

bool AddWithShell(NOTIFYICONDATAA& icon)
{
    return Shell_NotifyIconA(NIM_ADD, &icon) != FALSE;
}

constinit std::atomic<TrayIconAdder> g_trayIconAdder = &AddWithShell;

} // namespace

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
    return g_trayIconAdder.load()(g_trayIconData);
}

TrayIconAdder SetTrayIconAdder(TrayIconAdder adder)
{
    return g_trayIconAdder.exchange(adder ? adder : &AddWithShell);
}

bool RemoveTrayIcon()
{
    return Shell_NotifyIconA(NIM_DELETE, &g_trayIconData) != FALSE;
}
