// The main window's size steps by screen resolution, and the seam that reads it.
#include <gtest/gtest.h>

#include "app/DpiScaling.h"

namespace {

// The skin's own size, unscaled: 227 pixels wide and 328 tall, the base that ScaledWindowSize
// scales up from.
constexpr SIZE kSkin{227, 328};

struct SizeCase {
    ScreenDpi dpi;
    bool scaled;
    LONG width, height;
};

TEST(DpiScaling, WindowSizeFollowsTheAverageResolution)
{
    // Both resolutions are averaged first, and the average truncates (96 and 97 give 96; 120 and
    // 121 give 120). An average of 96 or less gives no size at all. Above 96 the width is always
    // 233 and the height rises in steps: 97 to 120 gives 387, 121 to 144 gives 396, and anything
    // above 144 gives 455.
    const SizeCase cases[] = {
        {{96, 96}, false, 0, 0},
        {{96, 97}, false, 0, 0},    // averages to 96
        {{72, 72}, false, 0, 0},
        {{97, 97}, true, 233, 387},
        {{120, 120}, true, 233, 387},  // 125 %
        {{120, 121}, true, 233, 387},
        {{121, 121}, true, 233, 396},
        {{144, 144}, true, 233, 396},  // 150 %
        {{145, 145}, true, 233, 455},
        {{192, 192}, true, 233, 455},  // 200 %
        {{96, 200}, true, 233, 455},   // averages to 148
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi.x << " x " << c.dpi.y);
        // An empty optional means the window keeps its skin size, so the expected width and height
        // are only checked when the case expects a size.
        const std::optional<SIZE> size = ScaledWindowSize(AverageDpi(c.dpi), kSkin);
        ASSERT_EQ(size.has_value(), c.scaled);
        if (c.scaled) {
            EXPECT_EQ(size->cx, c.width);
            EXPECT_EQ(size->cy, c.height);
        }
    }
}

ScreenDpi FixedDpi()
{
    return ScreenDpi{144, 145};
}

TEST(DpiScaling, TheReaderSeamReplacesTheScreensResolution)
{
    // The setter returns the reader it replaces, so `real` is the screen's own reader, kept to
    // check what comes back later.
    const ScreenDpiReader real = SetScreenDpiReader(&FixedDpi);
    EXPECT_EQ(AverageDpi(ReadScreenDpi()), 144);
    // A null reader puts the default back. The call returns the test's reader, and the next call
    // hands back the very pointer saved above.
    EXPECT_EQ(SetScreenDpiReader(nullptr), &FixedDpi);
    EXPECT_EQ(SetScreenDpiReader(nullptr), real);
    // The screen's own reading: Wine's default resolution.
    const ScreenDpi screen = ReadScreenDpi();
    // The real reading depends on the desktop, so only its sign is checked.
    EXPECT_GT(screen.x, 0);
    EXPECT_GT(screen.y, 0);
}

} // namespace
