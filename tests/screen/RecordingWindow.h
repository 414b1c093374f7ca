// The desktop window of the input tests: it records the mouse button messages
// it receives (client coordinates) and the WM_APP messages posted to it.
#pragma once

#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

#include "tests/support/DesktopWindow.h"

struct MouseMessage {
    UINT message;
    POINT client;
};

class RecordingWindow : public vxtest::DesktopWindow {
public:
    RecordingWindow(RECT outer, Painter painter, DWORD style = WS_POPUP)
        : DesktopWindow(outer, std::move(painter), vxtest::WindowOptions{.style = style})
    {
        // Record returns a value only for the messages it logs and std::nullopt for every other
        // message.
        onMessage = [this](UINT message, WPARAM, LPARAM lParam) { return Record(message, lParam); };
    }

    std::vector<MouseMessage> messages;
    std::vector<UINT> posted;

private:
    std::optional<LRESULT> Record(UINT message, LPARAM lParam)
    {
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
            // LOWORD and HIWORD are cast to short so points left of or above the client area keep
            // their sign; for example, 0xFFFB becomes -5.
            messages.push_back(MouseMessage{message, POINT{static_cast<short>(LOWORD(lParam)),
                                                           static_cast<short>(HIWORD(lParam))}});
            return 0;
        // Posted WM_APP and WM_APP + 1 messages are kept in the order they arrive, so a test can
        // check both that they came and in what order.
        case WM_APP:
        case WM_APP + 1:
            posted.push_back(message);
            return 0;
        default:
            return std::nullopt;
        }
    }
};
