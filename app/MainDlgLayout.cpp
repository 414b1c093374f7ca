/*
 * Computes the client-pixel places of the four buttons and the spare static. Only the spare static
 * depends on the client size.
 */
#include "app/MainDlgLayout.h"

#include "resources/AppIds.h"

namespace {

constexpr int kFaceWidth = 87;
constexpr int kFaceHeight = 38;

ControlPlace Button(int id, int left, int top)
{
    return ControlPlace{id, RECT{left, top, left + kFaceWidth, top + kFaceHeight}, true};
}

} // namespace

std::array<ControlPlace, 5> MainControlPlaces(int width, int height)
{
    // The spare static starts 75 pixels in from the right and 17 up from the bottom: a 240 x 300
    // client gives {165, 283, 236, 297}.
    return {
        ControlPlace{IDC_SPARE_STATIC, RECT{width - 75, height - 17, width - 75 + 71, height - 17 + 14}, false},
        Button(IDC_SHOW_HINT, 13, 227),
        Button(IDC_PLAY_HINT, 13, 265),
        Button(IDC_AUTOPLAY, 127, 227),
        Button(IDC_COLLAPSE, 127, 265),
    };
}
