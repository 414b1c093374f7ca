// The program as a person and an onlooker see it from outside its process:
// its main window found by caption, its buttons pressed with real mouse input
// at their place on the screen, and its four run counters read through the
// one message the program answers for them. Nothing here reaches into the
// program's logic. Used by the program_remote tool (scripts/run.sh) and by
// the tests that play through the program.
#pragma once

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>

#include "app/CounterQuery.h"
#include "resources/AppIds.h"
#include "screen/Input.h"
#include "tests/support/WindowSearch.h"

namespace vxremote {

inline constexpr char kMainCaption[] = "Norvenda 4.7 - bingo.example";

struct ButtonName {
    const char* name;
    int id;
};
inline constexpr ButtonName kButtons[] = {
    {"AutoPlay", IDC_AUTOPLAY},
    {"ShowHint", IDC_SHOW_HINT},
    {"PlayHint", IDC_PLAY_HINT},
    {"Collapse", IDC_COLLAPSE},
};

// The control id of a button by its name ("AutoPlay"), or 0.
inline int ButtonId(const std::string& name)
{
    for (const ButtonName& button : kButtons) {
        if (_stricmp(button.name, name.c_str()) == 0) {
            return button.id;
        }
    }
    return 0;
}

// The program's main window: a visible top-level window with the main
// caption (of the process `processId` when it is not 0); null when none shows.
inline HWND FindMainWindow(DWORD processId = 0)
{
    return vxtest::FindShownWindow([processId](HWND window) {
        char caption[128] = {};
        GetWindowTextA(window, caption, sizeof(caption));
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return std::strcmp(caption, kMainCaption) == 0 && (processId == 0 || owner == processId);
    });
}

// The centre of control `id` of `window` on the screen; false when the
// control is not there or not shown.
inline bool ButtonCentre(HWND window, int id, POINT& centre)
{
    const HWND button = GetDlgItem(window, id);
    RECT rect{};
    if (button == nullptr || !IsWindowVisible(button) || !GetWindowRect(button, &rect)) {
        return false;
    }
    centre = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return true;
}

// The primary button down or up, as the mouse sends it.
inline void SendPrimaryButton(bool down)
{
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    INPUT input{};
    input.type = INPUT_MOUSE;
    if (swapped) {
        input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    } else {
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    }
    SendInput(1, &input, sizeof(INPUT));
}

// Lets the window handle the pointer events sent so far: a round trip to the
// window's thread when it is another one's, `pump` when it is this thread's.
inline void LetWindowCatchUp(HWND window, const std::function<void()>& pump)
{
    if (pump) {
        pump();
        return;
    }
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
}

// A real click of the primary button at a screen point over `window`. The
// pointer is moved there twice, with the window's thread catching up in
// between: a pointer event still on its way from an earlier move must not
// carry the press elsewhere. Answers GetTickCount64 just after the release
// was sent: no handler of the click can have run before.
inline ULONGLONG ClickAt(HWND window, POINT screen, const std::function<void()>& pump = {})
{
    MoveMouseTo(screen.x, screen.y);
    LetWindowCatchUp(window, pump);
    MoveMouseTo(screen.x, screen.y);
    LetWindowCatchUp(window, pump);
    SendPrimaryButton(true);
    LetWindowCatchUp(window, pump);
    SendPrimaryButton(false);
    const ULONGLONG released = GetTickCount64();
    LetWindowCatchUp(window, pump);
    return released;
}

// Presses button `id` of the main window `window` with a real click at its
// centre; false when the button is not there to be pressed. `releasedAt`
// (optional) gets ClickAt's answer.
inline bool PressButton(HWND window, int id, const std::function<void()>& pump = {},
                        ULONGLONG* releasedAt = nullptr)
{
    POINT centre{};
    if (!ButtonCentre(window, id, centre)) {
        return false;
    }
    const ULONGLONG released = ClickAt(window, centre, pump);
    if (releasedAt != nullptr) {
        *releasedAt = released;
    }
    return true;
}

// Starts auto-play of a program that is not playing: presses AutoPlay until
// the program takes the start, which it shows by lifting the pointer off the
// button (25 pixels up). A press before the program has found the game area
// is refused, as a person sees, who then presses again. False when no start
// came before `timeoutMs`.
inline bool StartAutoPlay(HWND window, DWORD timeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    POINT centre{};
    while (ButtonCentre(window, IDC_AUTOPLAY, centre)) {
        ClickAt(window, centre);
        for (int i = 0; i < 20; ++i) {
            POINT pointer{};
            GetCursorPos(&pointer);
            if (pointer.x == centre.x && pointer.y == centre.y - 25) {
                return true;
            }
            Sleep(50);
        }
        if (GetTickCount64() >= end) {
            return false;
        }
    }
    return false;
}

// One run counter of the program (kCounterGames ...); false when the window
// does not answer.
inline bool ReadCounter(HWND window, WPARAM which, long long& value)
{
    const UINT message = RegisterWindowMessageA(kCounterQueryName);
    DWORD_PTR answer = 0;
    if (message == 0 ||
        SendMessageTimeoutA(window, message, which, 0, SMTO_ABORTIFHUNG, 5000, &answer) == 0) {
        return false;
    }
    value = static_cast<long long>(static_cast<LRESULT>(answer));
    return true;
}

struct Counters {
    long long games = 0;
    long long hiScore = 0;
    long long tokens = 0;
    long long bingos = 0;
};

inline bool ReadCounters(HWND window, Counters& counters)
{
    return ReadCounter(window, kCounterGames, counters.games) &&
           ReadCounter(window, kCounterHiScore, counters.hiScore) &&
           ReadCounter(window, kCounterTokens, counters.tokens) &&
           ReadCounter(window, kCounterBingos, counters.bingos);
}

} // namespace vxremote
