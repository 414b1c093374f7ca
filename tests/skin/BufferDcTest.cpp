/*
 * These tests check CBufferDC against a real top-most tool window on the desktop. Each test sets
 * window.onPaint, forces a paint with PaintNow, then compares pixels from the window and the
 * screen, or live GDI object counts from vx::LiveGdiCount. SetUp paints the window green, so green
 * that is left over shows drawing has not arrived. The cases cover the buffer reaching the window
 * only on Flush or destruction, freeing its memory DC, bitmap and paint DC on every paint, and
 * drawing without a buffer when there is no window or the client area is empty.
 */
#include <gtest/gtest.h>

#include "Canvas.h"
#include "framework/GdiCounters.h"
#include "framework/GdiObject.h"
#include "skin/BufferDC.h"
#include "skin/TransBmp.h"
#include "tests/support/DesktopWindow.h"
#include "tests/support/Dib32.h"

using vxtest::CapturePixels;
using vxtest::CountPixels;
using vxtest::DesktopWindow;
using vxtest::PumpedWait;

namespace {

constexpr int kLeft = 200;
constexpr int kTop = 150;
constexpr int kWidth = 220;
constexpr int kHeight = 180;
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kRed = RGB(220, 0, 0);
constexpr COLORREF kYellow = RGB(240, 240, 0);
// Above the others and out of the taskbar.
const vxtest::WindowOptions kToolWindow{.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW};

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    vx::Brush brush = vx::MakeSolidBrush(colour);
    FillRect(dc, &rect, brush);
}

std::vector<COLORREF> WindowPixels(HWND window) {
    vx::WindowDc dc(window);
    return CapturePixels(dc, 0, 0, kWidth, kHeight);
}

// The window and a 10-pixel ring around it, as the screen shows them.
std::vector<COLORREF> ScreenAround() {
    vx::WindowDc screen(nullptr);
    return CapturePixels(screen, kLeft - 10, kTop - 10, kWidth + 20, kHeight + 20);
}

// The index counts through ScreenAround's 240-pixel-wide capture, and the 10-pixel ring is
// subtracted from it. For example, 2410 is row 10, column 10 of the capture, which is the window's
// pixel (0, 0).
bool InWindow(int index) {
    const int x = index % (kWidth + 20) - 10;
    const int y = index / (kWidth + 20) - 10;
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight;
}

class BufferDcTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(window.hwnd(), nullptr);
        window.onPaint = [](HWND hwnd) {
            vx::PaintDc dc(hwnd);
            Fill(dc, RECT{0, 0, kWidth, kHeight}, kGreen);
        };
        window.ShowWithoutActivating();
        // Gives the first green paint time to reach the screen before any test captures it.
        PumpedWait(200);
    }

    DesktopWindow window{RECT{kLeft, kTop, kLeft + kWidth, kTop + kHeight}, {}, kToolWindow};
};

} // namespace

TEST_F(BufferDcTest, WindowShowsNothingUntilTheBufferIsFlushed) {
    const auto screenBefore = ScreenAround();
    int greenOnScreen = 0;
    for (size_t i = 0; i < screenBefore.size(); ++i)
        greenOnScreen += InWindow(static_cast<int>(i)) && screenBefore[i] == kGreen;
    // All 220 × 180 = 39600 window pixels must be green before the buffered paint.
    ASSERT_EQ(greenOnScreen, kWidth * kHeight) << "the window is not on the screen";

    // The marker's left ten columns are white and its right ten yellow. The test expects only the
    // yellow half to cover the red.
    const CTransBmp marker(MakePicture(20, 20, [](int x, int) {
        return x < 10 ? RGB(255, 255, 255) : kYellow;
    }));
    bool buffering = false;
    RECT client{};
    std::vector<COLORREF> duringPaint;
    window.onPaint = [&](HWND hwnd) {
        CBufferDC dc(hwnd);
        buffering = dc.IsBuffering();
        client = dc.ClientRect();
        Fill(dc, RECT{0, 0, kWidth, kHeight}, kRed);
        marker.DrawTransparentDC(&dc, 100, 100);
        // Lets pending messages run before the window is read, so any drawing that had already
        // reached it would show.
        PumpedWait(0);
        duringPaint = WindowPixels(hwnd);
    };
    window.PaintNow();
    const auto afterPaint = WindowPixels(window.hwnd());

    EXPECT_TRUE(buffering);
    EXPECT_EQ(client.right - client.left, kWidth);
    EXPECT_EQ(client.bottom - client.top, kHeight);
    EXPECT_EQ(CountPixels(duringPaint, kGreen), kWidth * kHeight) << "drawn before the flush";
    // All 220 x 180 pixels arrive: red, and the marker's opaque half.
    EXPECT_EQ(CountPixels(afterPaint, kRed), kWidth * kHeight - 10 * 20);
    EXPECT_EQ(CountPixels(afterPaint, kYellow), 10 * 20);
    // Row 100, column 105 lies in the marker's white half, where the red shows through.
    EXPECT_EQ(afterPaint[100 * kWidth + 105], kRed);
    EXPECT_EQ(afterPaint[100 * kWidth + 115], kYellow);

    // The screen shows the same, and nothing around the window changed.
    PumpedWait(300);
    const auto screenAfter = ScreenAround();
    int redOnScreen = 0;
    int ringChanged = 0;
    for (size_t i = 0; i < screenAfter.size(); ++i) {
        if (InWindow(static_cast<int>(i)))
            redOnScreen += screenAfter[i] == kRed;
        else
            ringChanged += screenAfter[i] != screenBefore[i];
    }
    EXPECT_EQ(redOnScreen, kWidth * kHeight - 10 * 20);
    // Pixels in the ring outside the window must match the capture taken before.
    EXPECT_EQ(ringChanged, 0);
}

TEST_F(BufferDcTest, FlushCopiesTheBufferEarly) {
    std::vector<COLORREF> afterFlush;
    std::vector<COLORREF> afterMore;
    window.onPaint = [&](HWND hwnd) {
        CBufferDC dc(hwnd);
        Fill(dc, RECT{0, 0, kWidth, kHeight}, kRed);
        dc.Flush();
        afterFlush = WindowPixels(hwnd);
        Fill(dc, RECT{0, 0, 50, 40}, kYellow);
        afterMore = WindowPixels(hwnd);
    };
    window.PaintNow();
    const auto afterPaint = WindowPixels(window.hwnd());

    EXPECT_EQ(CountPixels(afterFlush, kRed), kWidth * kHeight);
    // The yellow drawn after Flush must not reach the window until the context is destroyed.
    EXPECT_EQ(CountPixels(afterMore, kRed), kWidth * kHeight);
    EXPECT_EQ(CountPixels(afterPaint, kYellow), 50 * 40);
    EXPECT_EQ(CountPixels(afterPaint, kRed), kWidth * kHeight - 50 * 40);
}

TEST_F(BufferDcTest, EveryPaintReleasesItsContextsAndBitmap) {
    const long total = vx::LiveGdiTotal();
    long bitmapsDuring = -1;
    long contextsDuring = -1;
    long paintsDuring = -1;
    int paints = 0;
    const long bitmaps = vx::LiveGdiCount(vx::GdiKind::Bitmap);
    const long contexts = vx::LiveGdiCount(vx::GdiKind::MemoryDc);
    const long paintContexts = vx::LiveGdiCount(vx::GdiKind::PaintDc);
    window.onPaint = [&](HWND hwnd) {
        CBufferDC dc(hwnd);
        Fill(dc, RECT{0, 0, kWidth, kHeight}, paints % 2 ? kRed : kYellow);
        bitmapsDuring = vx::LiveGdiCount(vx::GdiKind::Bitmap);
        contextsDuring = vx::LiveGdiCount(vx::GdiKind::MemoryDc);
        paintsDuring = vx::LiveGdiCount(vx::GdiKind::PaintDc);
        ++paints;
    };
    // Paints alternate yellow and red. The last has paints equal to 1999, which is odd, so it ends
    // red.
    for (int i = 0; i < 2000; ++i) window.PaintNow();

    EXPECT_EQ(paints, 2000);
    // During a paint, exactly one more bitmap, memory DC and paint DC are alive than before.
    EXPECT_EQ(bitmapsDuring, bitmaps + 1);
    EXPECT_EQ(contextsDuring, contexts + 1);
    EXPECT_EQ(paintsDuring, paintContexts + 1);
    // After 2000 paints, the live GDI total is back where it started.
    EXPECT_EQ(vx::LiveGdiTotal(), total);
    EXPECT_EQ(CountPixels(WindowPixels(window.hwnd()), kRed), kWidth * kHeight);
}

TEST(BufferDcNoWindowTest, NoWindowMeansNoBufferAndNoDrawing) {
    const long total = vx::LiveGdiTotal();
    {
        // With no window there is no context at all: Get answers nullptr, and Fill and Flush must
        // leave the GDI total unchanged.
        CBufferDC dc(nullptr);
        EXPECT_FALSE(dc.IsBuffering());
        EXPECT_EQ(dc.Get(), nullptr);
        Fill(dc, RECT{0, 0, 10, 10}, kRed);
        dc.Flush();
    }
    EXPECT_EQ(vx::LiveGdiTotal(), total);
}

TEST(BufferDcNoWindowTest, EmptyClientAreaDrawsStraightToThePaintContext) {
    // A zero-size rectangle gives an empty client area.
    DesktopWindow window(RECT{kLeft, kTop, kLeft, kTop}, {}, kToolWindow);
    ASSERT_NE(window.hwnd(), nullptr);
    const long total = vx::LiveGdiTotal();
    const long contexts = vx::LiveGdiCount(vx::GdiKind::MemoryDc);
    const long bitmaps = vx::LiveGdiCount(vx::GdiKind::Bitmap);
    {
        CBufferDC dc(window.hwnd());
        ASSERT_NE(dc.PaintHandle(), nullptr);
        EXPECT_FALSE(dc.IsBuffering()) << "no buffer of 0 x 0 pixels";
        // Without a buffer, drawing goes to the paint context itself.
        EXPECT_EQ(dc.Get(), dc.PaintHandle());
        EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::MemoryDc), contexts);
        EXPECT_EQ(vx::LiveGdiCount(vx::GdiKind::Bitmap), bitmaps);
        Fill(dc, RECT{0, 0, 10, 10}, kRed);
        dc.Flush();
    }
    EXPECT_EQ(vx::LiveGdiTotal(), total);
}
