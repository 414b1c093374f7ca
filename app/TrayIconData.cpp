/*
 * Holds the one shared tray-icon record and builds one for a window and icon, marking the message,
 * icon and tip as set.
 */
#include "app/TrayIconData.h"

#include <cstring>

NOTIFYICONDATAA g_trayIconData{};

NOTIFYICONDATAA MakeTrayIconData(HWND window, HICON icon)
{
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof(NOTIFYICONDATAA);
    data.hWnd = window;
    data.uID = kTrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayCallbackMessage;
    data.hIcon = icon;
    static_assert(sizeof(kProductName) <= sizeof(data.szTip));
    // The static_assert keeps this copy, terminator included, inside szTip.
    std::memcpy(data.szTip, kProductName, sizeof(kProductName));
    return data;
}
