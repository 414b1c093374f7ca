// The record of the program's notification-area icon, filled once as the main
// dialog starts and handed to the shell each time the window hides to the
// tray.
#pragma once

#include <windows.h>
#include <shellapi.h>

inline constexpr const char kProductName[] = "Norvenda";
inline constexpr UINT kTrayIconId = 1;
inline constexpr UINT kTrayCallbackMessage = WM_USER + 25;

extern NOTIFYICONDATAA g_trayIconData;

// The record for `window` with `icon`: id 1, the callback message, the
// icon and the product name as its tip; every other field zero. Its size is
// that of the record type of this build, so a 64-bit program hands the shell
// the 64-bit layout.
NOTIFYICONDATAA MakeTrayIconData(HWND window, HICON icon);
