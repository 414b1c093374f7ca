#include "Geometry.h"

#include <gtest/gtest.h>

namespace {

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A hidden top-level window with a known outer rectangle, and its children.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "VxGeometryTest";
        RegisterClassA(&wc);
        top = CreateWindowExA(0, "VxGeometryTest", "", WS_POPUP, 100, 50, 800, 600, nullptr,
                              nullptr, wc.hInstance, nullptr);
        child = CreateWindowExA(0, "VxGeometryTest", "", WS_CHILD, 5, 5, 100, 100, top, nullptr,
                                wc.hInstance, nullptr);
        grandchild = CreateWindowExA(0, "VxGeometryTest", "", WS_CHILD, 5, 5, 10, 10, child,
                                     nullptr, wc.hInstance, nullptr);
        ASSERT_NE(top, nullptr);
        ASSERT_NE(child, nullptr);
        ASSERT_NE(grandchild, nullptr);
    }
    void TearDown() override
    {
        if (top != nullptr && IsWindow(top)) {
            DestroyWindow(top);
        }
    }

    HWND top = nullptr;
    HWND child = nullptr;
    HWND grandchild = nullptr;
};

} // namespace

TEST(PointHelpers, EqualityAndDistance)
{
    EXPECT_TRUE(PointsEqual(0, 0, 0, 0));
    EXPECT_FALSE(PointsEqual(0, 1, 0, 0));
    EXPECT_FALSE(PointsEqual(1, 0, 0, 0));
    EXPECT_TRUE(PointsEqual(-7, 12, -7, 12));

    struct Case {
        int x1, y1, x2, y2;
        float distance;
    };
    const Case cases[] = {
        {0, 0, 3, 4, 5.0f},        {3, 4, 0, 0, 5.0f},      {7, 7, 7, 7, 0.0f},
        {-3, -4, 0, 0, 5.0f},      {0, 0, 1, 1, 1.41421354f}, {100, 200, 112, 216, 20.0f},
        {0, 0, 1920, 1080, 2202.9071f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PointDistance(c.x1, c.y1, c.x2, c.y2), c.distance)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST(RectHelpers, OffsetInflateNormalize)
{
    EXPECT_TRUE(SameRect(OffsetRectX(RECT{10, 20, 30, 40}, 5), RECT{15, 20, 35, 40}));
    EXPECT_TRUE(SameRect(OffsetRectX(RECT{10, 20, 30, 40}, -15), RECT{-5, 20, 15, 40}));
    EXPECT_TRUE(SameRect(OffsetRectY(RECT{10, 20, 30, 40}, 5), RECT{10, 25, 30, 45}));
    EXPECT_TRUE(SameRect(OffsetRectY(RECT{10, 20, 30, 40}, -25), RECT{10, -5, 30, 15}));

    RECT rect{10, 10, 20, 20};
    InflateRectBy(rect, 1);
    EXPECT_TRUE(SameRect(rect, RECT{9, 9, 21, 21}));
    InflateRectBy(rect, -3);
    EXPECT_TRUE(SameRect(rect, RECT{12, 12, 18, 18}));

    EXPECT_TRUE(SameRect(NormalizeRect(RECT{10, 20, 110, 220}), RECT{0, 0, 100, 200}));
    EXPECT_TRUE(SameRect(NormalizeRect(RECT{-50, -30, 750, 570}), RECT{0, 0, 800, 600}));
    EXPECT_TRUE(SameRect(NormalizeRect(RECT{0, 0, 5, 5}), RECT{0, 0, 5, 5}));
}

TEST_F(WindowFixture, PointInWindowCountsTheExtentInclusively)
{
    RECT outer{};
    ASSERT_TRUE(GetWindowRect(top, &outer));
    ASSERT_TRUE(SameRect(outer, RECT{100, 50, 900, 650}));

    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, true},    {800, 600, true}, {799, 599, true}, {400, 300, true},
        {-1, 0, false},  {0, -1, false},   {801, 0, false},  {0, 601, false},
        {801, 601, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPointInWindow(top, c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(WindowFixture, WindowToScreenAddsTheOuterCorner)
{
    const POINT p = WindowToScreen(top, 10, 20);
    EXPECT_EQ(p.x, 110);
    EXPECT_EQ(p.y, 70);
    const POINT q = WindowToScreen(top, -100, -50);
    EXPECT_EQ(q.x, 0);
    EXPECT_EQ(q.y, 0);
    // A child's window coordinates start at its own outer corner.
    const POINT c = WindowToScreen(child, 1, 2);
    EXPECT_EQ(c.x, 106);
    EXPECT_EQ(c.y, 57);
}

TEST_F(WindowFixture, TopLevelParentClimbsToBelowTheDesktop)
{
    EXPECT_EQ(GetTopLevelParent(nullptr), nullptr);
    EXPECT_EQ(GetTopLevelParent(top), top);
    EXPECT_EQ(GetTopLevelParent(child), top);
    EXPECT_EQ(GetTopLevelParent(grandchild), top);
    EXPECT_EQ(GetTopLevelParent(GetDesktopWindow()), GetDesktopWindow());
}

TEST_F(WindowFixture, WindowThatHasGoneIsNoPlace)
{
    DestroyWindow(top);
    ASSERT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsPointInWindow(top, 0, 0));
    const POINT p = WindowToScreen(top, 10, 20);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
}
