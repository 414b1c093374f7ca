#include "game/ScreenLayout.h"

#include "game/GameScreen.h"
#include "screen/Geometry.h"

namespace {

constexpr RegionOffset kRegionOffsets[] = {
    {76, -243, 173, -129, 203}, {77, -242, 317, -128, 346}, {78, -202, 291, -85, 322},
    {79, -34, -133, -18, -115}, {80, -198, 131, -132, 154}, {81, -193, 122, -134, 144},
    {82, -15, -7, 15, 10},      {83, -331, 73, -246, 91},   {84, -324, 42, -250, 61},
    {85, -322, 10, -251, 31},   {86, -321, -20, -253, 1},   {87, -319, -48, -256, -29},
    {88, -399, 38, -322, 62},   {89, -53, 42, 13, 59},      {90, -224, 40, -158, 59},
    {91, -196, 77, -134, 98},   {93, -394, 218, -384, 228}, {94, -53, 218, -43, 228},
    {95, -224, 218, -214, 228}, {96, -93, 47, -83, 57},     {97, -282, -42, -235, -26},
    {98, -338, -61, -320, -43},
};

// The card-bingo marks are searched with a pixel of slack on every side.
constexpr int kGrownRegions[] = {93, 95, 94};

RECT FromAnchor(int ax, int ay, int left, int top, int right, int bottom)
{
    return RECT{ax + left, ay + top, ax + right, ay + bottom};
}

// Column pitch 29 pixels plus a 25-pixel gap before columns 5 and 10.
constexpr int kSquareLeft = -422;
constexpr int kSquareTop = 98;
constexpr int kColumnPitch = 29;
constexpr int kCardGap = 25;
constexpr int kRowPitch = 25;

} // namespace

std::span<const RegionOffset> RegionOffsets()
{
    return kRegionOffsets;
}

void LayOutRegions(int ax, int ay, RECT (&regions)[kStatusLength], RECT& hoverBox)
{
    for (RECT& region : regions) {
        region = kUnusedRegion;
    }
    for (const RegionOffset& offset : kRegionOffsets) {
        regions[offset.position] =
            FromAnchor(ax, ay, offset.left, offset.top, offset.right, offset.bottom);
    }
    hoverBox = HoverBoxRect(ax, ay);
    for (int position : kGrownRegions) {
        InflateRectBy(regions[position], 1);
    }
}

RECT HoverBoxRect(int ax, int ay)
{
    return FromAnchor(ax, ay, -149, -41, -113, -27);
}

RECT PlayAgainWideRect(int ax, int ay)
{
    return FromAnchor(ax, ay, -82, -66, 216, 86);
}

RECT PlayAgainButtonRect(int hx, int hy)
{
    return RECT{hx + 30, hy - 12, hx + 152, hy + 15};
}

RECT EndSignalSecondRect(int ax, int ay)
{
    return FromAnchor(ax, ay, 69, 79, 85, 100);
}

RECT CardsSnapshotRect(int ax, int ay)
{
    return FromAnchor(ax, ay, -436, 36, 49, 213);
}

POINT SquareCentre(int ax, int ay, int index)
{
    const int row = index / 15;
    const int column = index % 15;
    return POINT{ax + kSquareLeft + kColumnPitch * column + kCardGap * (column / 5),
                 ay + kSquareTop + kRowPitch * row};
}

RECT SquareReadBox(int ax, int ay, int index)
{
    const POINT centre = SquareCentre(ax, ay, index);
    return RECT{centre.x - 12, centre.y - 8, centre.x + 11, centre.y + 8};
}

bool IsCentreSquare(int index)
{
    return index == 32 || index == 37 || index == 42;
}

POINT BoardProbePoint(int ax, int ay, int number)
{
    const int row = (number - 1) / 15;
    const int column = (number - 1) % 15;
    return POINT{ax - 313 + 20 * column, ay - 128 + 18 * row};
}

RECT BoardProbeBox(int ax, int ay, int number)
{
    const POINT probe = BoardProbePoint(ax, ay, number);
    return RECT{probe.x - 4, probe.y - 4, probe.x, probe.y};
}

RECT ResultTokensRect(int ax, int ay, bool layout2)
{
    return layout2 ? FromAnchor(ax, ay, -297, 58, -230, 83)
                   : FromAnchor(ax, ay, -153, -12, -74, 2);
}

RECT TokenCountRect(int ax, int ay)
{
    return FromAnchor(ax, ay, -239, -12, -167, 3);
}

RECT ScoreRect(int ax, int ay, bool layout2)
{
    return layout2 ? FromAnchor(ax, ay, -297, 34, -230, 59)
                   : FromAnchor(ax, ay, -163, -42, -44, -20);
}

void GameScreen::LayoutRegions()
{
    LayOutRegions(anchorX, anchorY, regions, g_hoverBox);
}
