/*
 * Reads the screen's resolution through a swappable reader and turns an average above 96 into a
 * stretched window size. The reader sits in an atomic pointer, so a test's swap and a read never
 * tear.
 */
#include "app/DpiScaling.h"

#include <atomic>

#include "framework/DeviceContext.h"

namespace {

ScreenDpi ReadRealScreenDpi()
{
    const vx::WindowDc screen(nullptr);
    if (screen.IsNull()) {
        // Without a screen DC the 96 by 96 defaults come back, which ScaledWindowSize leaves
        // unscaled.
        return ScreenDpi{};
    }
    return ScreenDpi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
}

constinit std::atomic<ScreenDpiReader> g_dpiReader = &ReadRealScreenDpi;

constexpr int kUnscaledDpi = 96;
constexpr double kWidthFactor = 1.03;

double HeightFactor(int averageDpi)
{
    if (averageDpi > 144) {
        return 1.39;
    }
    if (averageDpi > 120) {
        return 1.21;
    }
    return 1.18;
}

} // namespace

ScreenDpiReader SetScreenDpiReader(ScreenDpiReader reader)
{
    return g_dpiReader.exchange(reader ? reader : &ReadRealScreenDpi);
}

ScreenDpi ReadScreenDpi()
{
    return g_dpiReader.load()();
}

int AverageDpi(ScreenDpi dpi)
{
    return (dpi.x + dpi.y) / 2;
}

std::optional<SIZE> ScaledWindowSize(int averageDpi, SIZE skin)
{
    if (averageDpi <= kUnscaledDpi) {
        return std::nullopt;
    }
    // Example: a 250 x 300 skin at 120 dpi gives 257.5 and 354, cut to 257 x 354.
    return SIZE{static_cast<LONG>(skin.cx * kWidthFactor),
                static_cast<LONG>(skin.cy * HeightFactor(averageDpi))};
}
