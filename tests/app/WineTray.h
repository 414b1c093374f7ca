// Wine's own small tray window, which shows the notification-area icons when
// the desktop has no notification area of its own (as on a virtual display).
#pragma once

#include <windows.h>

#include "tests/support/WindowSearch.h"

namespace vxapp {

// Wine's tray window, or null when this desktop has none.
inline HWND WineTrayWindow()
{
    return FindWindowA("__winex11_standalone_tray", nullptr);
}

// The icon that Wine's tray window shows; null when it shows none.
inline HWND WineTrayIcon()
{
    const HWND tray = WineTrayWindow();
    if (tray == nullptr || !IsWindowVisible(tray)) {
        return nullptr;
    }
    for (HWND icon = GetWindow(tray, GW_CHILD); icon != nullptr; icon = GetWindow(icon, GW_HWNDNEXT)) {
        if (vxtest::ClassOf(icon) == "__winex11_tray_icon" && IsWindowVisible(icon)) {
            return icon;
        }
    }
    return nullptr;
}

} // namespace vxapp
