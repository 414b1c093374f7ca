// Finding the top-level windows a test waits for (a menu, a message box, the
// program's main window) among all the desktop's, by what a test can see of
// them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace vxtest {

inline std::string ClassOf(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

// The first visible top-level window for which `matches` holds; null when
// none shows.
inline HWND FindShownWindow(const std::function<bool(HWND)>& matches)
{
    struct Search {
        const std::function<bool(HWND)>* matches;
        HWND found;
    } search{&matches, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            if (IsWindowVisible(window) && (*s->matches)(window)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace vxtest
