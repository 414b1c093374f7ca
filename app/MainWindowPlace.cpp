/*
 * Computes the main window's opening corner and the primary work area.
 */
#include "app/MainWindowPlace.h"

#include <algorithm>

POINT TopRightPlace(const RECT& workArea, SIZE window)
{
    // E.g. a work area from 0 to 1920: width 500 gives x 1420, width 2000 gives x 0.
    return POINT{std::max(workArea.left, workArea.right - window.cx), workArea.top};
}

RECT PrimaryWorkArea()
{
    RECT area{};
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0) && area.right > area.left && area.bottom > area.top) {
        return area;
    }
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
