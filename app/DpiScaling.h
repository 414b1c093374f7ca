// The main window's size on a screen of more than 96 dots per inch. The
// program is system DPI aware, so the dialog's template comes out in physical
// pixels at the screen's resolution, while the skin stays the bitmap it is;
// the window is then stretched by fixed factors.
#pragma once

#include <windows.h>

#include <optional>

struct ScreenDpi {
    int x = 96;
    int y = 96;
};

// The one seam: how the screen's resolution is read. Tests put a fixed one in;
// null puts the screen's own back. Returns the reader it replaces.
using ScreenDpiReader = ScreenDpi (*)();
ScreenDpiReader SetScreenDpiReader(ScreenDpiReader reader);

// LOGPIXELSX and LOGPIXELSY of the screen, through the current reader.
ScreenDpi ReadScreenDpi();

// The two resolutions' average with the fraction dropped (96 and 97 give 96).
int AverageDpi(ScreenDpi dpi);

// The window's outer size for a skin bitmap of `skin` at the average
// resolution `averageDpi`: the width times 1.03, the height times 1.18 (up to
// 120), 1.21 (up to 144) or 1.39 (above), each cut to whole pixels. None at 96
// or less: the window keeps its template's size.
std::optional<SIZE> ScaledWindowSize(int averageDpi, SIZE skin);

// Where the status display goes on a scaled window, in client pixels.
inline constexpr RECT kScaledDisplayRect{8, 11, 8 + 220, 11 + 180};
