#include <gtest/gtest.h>

#include "TestWindow.h"
#include "framework/DeviceContext.h"
#include "framework/GdiObject.h"

using vx::GdiKind;
using vx::LiveGdiCount;

TEST(PaintDcTest, PaintsTheInvalidAreaAndEndsThePaint) {
    TestWindow window(40, 40, 120, 90);
    ASSERT_NE(window.Handle(), nullptr);
    const long before = LiveGdiCount(GdiKind::PaintDc);
    long during = -1;
    bool painted = false;
    window.onPaint = [&](HWND hwnd) {
        vx::PaintDc dc(hwnd);
        during = LiveGdiCount(GdiKind::PaintDc);
        painted = !dc.IsNull() && dc.Window() == hwnd && dc.Get() == dc.PaintHandle();
        vx::Brush brush = vx::MakeSolidBrush(RGB(0, 128, 255));
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, brush);
    };
    window.Show();
    EXPECT_TRUE(painted);
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(LiveGdiCount(GdiKind::PaintDc), before);

    // EndPaint validated the window: nothing is left to paint.
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(window.Handle(), &update, FALSE));

    vx::WindowDc client(window.Handle());
    const auto pixels = CapturePixels(client, 0, 0, 120, 90);
    EXPECT_EQ(CountPixels(pixels, RGB(0, 128, 255)), 120 * 90);
}
