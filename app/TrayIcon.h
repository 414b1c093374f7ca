// The program's icon in the notification area: what a notification from the
// shell asks for, and showing and removing the icon of g_trayIconData.
//
// The shell's answers are only reported, never acted on: a desktop without a
// notification area refuses the icon, and the window then stays reachable
// through its taskbar button and the commands (see the main dialog).
#pragma once

#include <windows.h>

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
// Removes that icon; false when it was not shown (which is harmless).
bool RemoveTrayIcon();
