/*
 * Checks that vx::PaintDc, made inside a WM_PAINT handler, is live only while the handler runs,
 * paints into the window, and ends the paint so that nothing is left to update.
 */
#include <gtest/gtest.h>

#include "framework/DeviceContext.h"
#include "framework/GdiObject.h"
#include "tests/support/DesktopWindow.h"
#include "tests/support/Dib32.h"

using vx::GdiKind;
using vx::LiveGdiCount;
using vxtest::CapturePixels;
using vxtest::CountPixels;

TEST(PaintDcTest, PaintsTheInvalidAreaAndEndsThePaint) {
    vxtest::DesktopWindow window(RECT{40, 40, 160, 130}, {},
                                 {.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW});
    ASSERT_NE(window.hwnd(), nullptr);
    // The count is taken before showing, so the only PaintDc added in between is the one the
    // handler makes.
    const long before = LiveGdiCount(GdiKind::PaintDc);
    long during = -1;
    bool painted = false;
    window.onPaint = [&](HWND hwnd) {
        // PaintDc takes the paint in its constructor and ends it when it goes out of scope at the
        // end of the lambda.
        vx::PaintDc dc(hwnd);
        during = LiveGdiCount(GdiKind::PaintDc);
        painted = !dc.IsNull() && dc.Window() == hwnd && dc.Get() == dc.PaintHandle();
        vx::Brush brush = vx::MakeSolidBrush(RGB(0, 128, 255));
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, brush);
    };
    window.ShowWithoutActivating();
    EXPECT_TRUE(painted);
    EXPECT_EQ(during, before + 1);
    // Back to the earlier count once the handler has returned: the PaintDc was released.
    EXPECT_EQ(LiveGdiCount(GdiKind::PaintDc), before);

    // EndPaint validated the window: nothing is left to paint.
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(window.hwnd(), &update, FALSE));

    vx::WindowDc client(window.hwnd());
    // The window rectangle 40,40 to 160,130 is 120 by 90, so this capture covers the whole client
    // area filled above.
    const auto pixels = CapturePixels(client, 0, 0, 120, 90);
    EXPECT_EQ(CountPixels(pixels, RGB(0, 128, 255)), 120 * 90);
}
