// Where the main window opens, for work areas of every shape.
#include <gtest/gtest.h>

#include "app/MainWindowPlace.h"

namespace {

// Each case's expected x is the work area's right edge less the window's width, but never left of
// the area's left edge, and y is always the area's top. For example, 1280 minus 233 gives 1047; in
// the area from 60 to 260, 260 minus 233 gives 27, which falls left of 60, so x stays 60.
TEST(MainWindowPlace, TheWindowOpensInTheWorkAreasTopRightCornerWithItsCaptionOnTheScreen)
{
    struct Case {
        const char* what;
        RECT workArea;
        SIZE window;
        POINT place;
    };
    const Case cases[] = {
        {"a whole screen", {0, 0, 1280, 1024}, {233, 372}, {1047, 0}},
        {"a taskbar at the bottom", {0, 0, 1280, 984}, {233, 372}, {1047, 0}},
        {"a taskbar at the top", {0, 40, 1280, 1024}, {233, 372}, {1047, 40}},
        {"a bar docked at the right", {0, 0, 1180, 1024}, {233, 455}, {947, 0}},
        {"a bar docked at the left", {60, 0, 1280, 1024}, {233, 372}, {1047, 0}},
        {"an area left and above of the origin", {-1920, -200, 0, 880}, {233, 387}, {-233, -200}},
        {"a window exactly as wide", {10, 20, 243, 600}, {233, 372}, {10, 20}},
        {"a window wider: its caption's start stays in", {0, 0, 200, 600}, {233, 372}, {0, 0}},
        {"a window wider, the area away from the origin", {60, 30, 260, 600}, {233, 372}, {60, 30}},
        {"a window taller: its caption stays at the top", {0, 0, 1280, 300}, {233, 455}, {1047, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The work area and the window's size go in as given; SCOPED_TRACE names the failing case.
        const POINT place = TopRightPlace(c.workArea, c.window);
        EXPECT_EQ(place.x, c.place.x);
        EXPECT_EQ(place.y, c.place.y);
    }
}

TEST(MainWindowPlace, ThePrimaryWorkAreaLiesOnThePrimaryScreen)
{
    // The bounds hold only if the area is not empty and lies inside the primary screen, whose size
    // GetSystemMetrics reports.
    const RECT area = PrimaryWorkArea();
    EXPECT_GE(area.left, 0);
    EXPECT_GE(area.top, 0);
    EXPECT_GT(area.right, area.left);
    EXPECT_GT(area.bottom, area.top);
    EXPECT_LE(area.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(area.bottom, GetSystemMetrics(SM_CYSCREEN));
}

} // namespace
