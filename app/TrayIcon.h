// The program's icon in the notification area: what a notification from the
// shell asks for, and showing and removing the icon of g_trayIconData.
//
// A desktop without a notification area refuses the icon: the main dialog
// then keeps its window (see its hide-to-tray tick), since a hidden window
// with no icon and no taskbar button could no longer be reached.
#pragma once

#include <windows.h>
#include <shellapi.h>

// What the main dialog does with one notification of its tray icon.
enum class TrayAction {
    None,     // a single click, a release, a move, another icon's news
    Restore,  // a double click of the primary button: the window comes back in front
    ShowMenu, // a press of the secondary button or the context-menu key: the tray menu
};

// The action for notification `mouseMessage` (WM_LBUTTONDBLCLK ...) of icon
// `iconId`; only the program's own icon, id 1, is answered.
TrayAction TrayActionFor(WPARAM iconId, LPARAM mouseMessage);

// Shows the icon of g_trayIconData; false when the shell refuses it.
bool AddTrayIcon();

// The one seam: what hands a new icon to the shell (Shell_NotifyIconA with
// NIM_ADD), true when the shell took it. Tests put one in that refuses; null
// puts the shell's own back. Returns the one it replaces.
using TrayIconAdder = bool (*)(NOTIFYICONDATAA& icon);
TrayIconAdder SetTrayIconAdder(TrayIconAdder adder);

// Removes that icon; false when it was not shown (which is harmless).
bool RemoveTrayIcon();
