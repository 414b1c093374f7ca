// The user's hand on the mouse while the hosted program plays: the pointer
// brought somewhere, a button pressed or let go, and a place beside the game
// to hold the button down on without taking the game's place in front.
#pragma once

#include <windows.h>

#include <optional>

#include "screen/Input.h"
#include "tests/support/DesktopWindow.h"
#include "tests/support/PumpedWait.h"

namespace vxplay {

// One mouse button event (MOUSEEVENTF_LEFTDOWN, ...) where the pointer is.
inline void SendButton(DWORD flag)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    SendInput(1, &input, sizeof(INPUT));
}

// The pointer brought to a screen point, with the messages it causes handled.
inline void PointAt(POINT screen)
{
    MoveMouseTo(screen.x, screen.y);
    vxtest::PumpedWait(50);
    MoveMouseTo(screen.x, screen.y);
    vxtest::PumpedWait(50);
}

// A window of the test's beside the game that a click does not bring to the
// front: a place to hold the button on without taking the game's place.
struct HoldingPlace {
    vxtest::DesktopWindow window;

    HoldingPlace()
        : window(RECT{980, 480, 1260, 700}, [](HDC dc) { vxtest::FillSolid(dc, RECT{0, 0, 280, 220}, 0x406080); },
                 Options())
    {
        window.onMessage = [](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
            return std::nullopt;
        };
        window.ShowWithoutActivating();
    }
    static vxtest::WindowOptions Options()
    {
        vxtest::WindowOptions options;
        options.exStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE;
        options.title = "";
        return options;
    }
    POINT Centre() const { return POINT{1120, 590}; }
};

} // namespace vxplay
