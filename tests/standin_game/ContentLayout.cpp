/*
 * Computes, in content pixels, where each element of every screen is drawn. Detector regions and
 * fixed fields are offsets from the anchor point, and squares and board cells come from arithmetic
 * grids. PlaceTemplates turns a ScreenLook into the list of template bitmaps for that screen: it
 * picks the anchor group and the detector positions for the screen kind and centres each chosen
 * template in its region. ExpectedStatus and PlayAgainClickBoxes both derive their answers from
 * that list. DetectorProbe searches the same detector and anchor tables, so the drawing and the
 * detection read the same ids and sizes.
 */
#include "ContentLayout.h"

#include <algorithm>

namespace standin {

// Worked example: FromAnchor(-15, -7, 15, 10) gives (485, 193, 515, 210), the 31 by 18 box around
// (500, 200) that is region 82.
Box FromAnchor(int left, int top, int right, int bottom) {
    return Box{kAnchorX + left, kAnchorY + top, kAnchorX + right, kAnchorY + bottom};
}

namespace {

struct RegionOffsets {
    int position, left, top, right, bottom;
};

// Position 92 has no row, so RegionBox(92) is empty. If a position appeared twice, the first row
// would win because RegionBox searches linearly.
constexpr RegionOffsets kRegions[] = {
    {76, -243, 173, -129, 203}, {77, -242, 317, -128, 346}, {78, -202, 291, -85, 322},
    {79, -34, -133, -18, -115}, {80, -198, 131, -132, 154}, {81, -193, 122, -134, 144},
    {82, -15, -7, 15, 10},      {83, -331, 73, -246, 91},   {84, -324, 42, -250, 61},
    {85, -322, 10, -251, 31},   {86, -321, -20, -253, 1},   {87, -319, -48, -256, -29},
    {88, -399, 38, -322, 62},   {89, -53, 42, 13, 59},      {90, -224, 40, -158, 59},
    {91, -196, 77, -134, 98},   {93, -395, 217, -383, 229}, {94, -54, 217, -42, 229},
    {95, -225, 217, -213, 229}, {96, -93, 47, -83, 57},     {97, -282, -42, -235, -26},
    {98, -338, -61, -320, -43},
};

// The variant is 1-based and clamped: 0 or less picks the first template and too large a value
// picks the last. For example, variant 3 on a two-entry list gives index 1. An empty list yields a
// zero-size template with id 0.
TemplateSpec Pick(const std::vector<TemplateSpec>& list, int variant) {
    if (list.empty()) return TemplateSpec{};
    int i = std::clamp(variant, 1, static_cast<int>(list.size())) - 1;
    return list[static_cast<size_t>(i)];
}

// The template centred in the box (top-left rounded down).
Box CentreIn(const Box& area, const TemplateSpec& art) {
    // Integer division puts any odd spare pixel on the right or bottom. For region 82 (width 31)
    // and a 9-wide template, (31 - 9) / 2 = 11, so left = 485 + 11 = 496.
    int left = area.left + (area.Width() - art.width) / 2;
    int top = area.top + (area.Height() - art.height) / 2;
    return Box{left, top, left + art.width - 1, top + art.height - 1};
}

// The template whose match centre (left + w / 2, top + h / 2) is (x, y).
Box CentredAt(int x, int y, const TemplateSpec& art) {
    // Subtracting width / 2 makes PlacedTemplate::hitX() of the result return exactly x for any
    // width, and likewise for y.
    int left = x - art.width / 2;
    int top = y - art.height / 2;
    return Box{left, top, left + art.width - 1, top + art.height - 1};
}

// This is the inverse of FindAnchor's anchor = hit + (dx, dy). Group B (dx 5, dy 145, 11 x 11)
// gets its centre at (495, 55) and its box at (490, 50, 500, 60). Position stays 0, so anchors
// never set a status character.
PlacedTemplate PlaceAnchor(AnchorGroup group, int variant) {
    std::vector<AnchorSpec> list = AnchorTemplates(group);
    int i = std::clamp(variant, 1, static_cast<int>(list.size())) - 1;
    const AnchorSpec& spec = list[static_cast<size_t>(i)];
    PlacedTemplate placed;
    placed.group = group;
    placed.id = spec.art.id;
    placed.box = CentredAt(kAnchorX - spec.dx, kAnchorY - spec.dy, spec.art);
    return placed;
}

// A position without a table row returns a default PlacedTemplate with position 0 and an empty
// box, so nothing is drawn or counted for it.
PlacedTemplate PlaceDetector(int position, bool alt, int variant) {
    PlacedTemplate placed;
    const DetectorSpec* spec = FindDetector(position);
    if (!spec) return placed;
    TemplateSpec art = Pick(alt ? spec->alt : spec->normal, variant);
    placed.position = position;
    placed.id = art.id;
    placed.box = CentreIn(RegionBox(position), art);
    // Horizontal centring is kept. For a 31 x 11 template the box starts at row 200 + 77 = 277 and
    // ends at 287.
    if (position == 91) {
        // Upper rows of the region, clear of the first card row's read boxes.
        Box region = RegionBox(position);
        placed.box = Box{placed.box.left, region.top, placed.box.right, region.top + art.height - 1};
    }
    return placed;
}

} // namespace

// An unknown position gives the default Box (0, 0, -1, -1). Its width and height are 0, so Fill
// skips it and Contains is false for every point.
Box RegionBox(int position) {
    for (const RegionOffsets& r : kRegions) {
        if (r.position == position) return FromAnchor(r.left, r.top, r.right, r.bottom);
    }
    return Box{};
}

Box PlayAgainWideBox() { return FromAnchor(-82, -66, 216, 86); }
Box EndSignalAltBox() { return FromAnchor(69, 79, 85, 100); }
Box HoverBox() { return FromAnchor(-149, -41, -113, -27); }

// Squares 0..74 form 5 rows of 15. Column c = index % 15 steps 29 pixels, with an extra 25 after
// every 5 columns to separate the three cards. For index 7: c = 7, x = 78 + 203 + 25 = 306.
int SquareCentreX(int index) {
    int c = index % 15;
    return kAnchorX - 422 + 29 * c + 25 * (c / 5);
}
// The row is index / 15 in 25-pixel steps, so index 7 gives y = 298.
int SquareCentreY(int index) { return kAnchorY + 98 + 25 * (index / 15); }

// 24 x 17 pixels, lying inside the 27 x 21 cell of SquareCell.
Box SquareReadBox(int index) {
    int x = SquareCentreX(index);
    int y = SquareCentreY(index);
    return Box{x - 12, y - 8, x + 11, y + 8};
}

// A 27-wide cell on a 29-pixel step and a 21-high cell on a 25-pixel step leave gaps between
// cells, so no point lies in two cells.
Box SquareCell(int index) {
    int x = SquareCentreX(index);
    int y = SquareCentreY(index);
    return Box{x - 13, y - 10, x + 13, y + 10};
}

// For numbers 1..75, 15 columns 20 pixels apart and 5 rows 18 apart. Number 16 gives (187, 90).
int BoardProbeX(int number) { return kAnchorX - 313 + 20 * ((number - 1) % 15); }
int BoardProbeY(int number) { return kAnchorY - 128 + 18 * ((number - 1) / 15); }

Box BoardProbeBox(int number) {
    int x = BoardProbeX(number);
    int y = BoardProbeY(number);
    // A 5 x 5 box whose bottom-right corner is the probe point.
    return Box{x - 4, y - 4, x, y};
}

Box BoardCell(int number) {
    int x = BoardProbeX(number);
    int y = BoardProbeY(number);
    // 16 x 14 pixels on a 20 x 18 step, containing the probe box.
    return Box{x - 11, y - 9, x + 4, y + 4};
}

Box ScoreField(bool layout2) {
    return layout2 ? FromAnchor(-297, 34, -230, 59) : FromAnchor(-163, -42, -44, -20);
}
Box ResultTokensField(bool layout2) {
    return layout2 ? FromAnchor(-297, 58, -230, 83) : FromAnchor(-153, -12, -74, 2);
}
Box TokenCountField() { return FromAnchor(-239, -12, -167, 3); }

// Returns -1 for points in the gaps between cells or off the cards.
int SquareAt(int x, int y) {
    for (int i = 0; i < 75; ++i) {
        if (SquareCell(i).Contains(x, y)) return i;
    }
    return -1;
}

// The card index is clamped to 0..2. Regions 88, 90 and 89 lie left, middle and right, so card
// order follows x and not the position number.
int BingoButtonPosition(int card) {
    static const int kPositions[3] = {88, 90, 89};
    return kPositions[std::clamp(card, 0, 2)];
}
int BingoMarkPosition(int card) {
    static const int kPositions[3] = {93, 95, 94};
    return kPositions[std::clamp(card, 0, 2)];
}

int BingoButtonAt(int x, int y) {
    for (int card = 0; card < 3; ++card) {
        if (RegionBox(BingoButtonPosition(card)).Contains(x, y)) return card;
    }
    return -1;
}

// Each row holds a position, its normal and alt templates (id, width, height) in search order, and
// the colour tolerance for the search. The table is a function-local static, so references and the
// pointers that FindDetector returns stay valid.
const std::vector<DetectorSpec>& DetectorTable() {
    static const std::vector<DetectorSpec> kTable = {
        {76, {{204, 57, 15}}, {{204, 57, 15}}, 0},
        {77, {{203, 57, 15}}, {{203, 57, 15}}, 0},
        {78, {{202, 59, 17}}, {{202, 59, 17}}, 0},
        {79, {{186, 9, 9}, {187, 9, 9}}, {{228, 7, 7}, {229, 6, 7}}, 25},
        {80, {{183, 33, 13}, {184, 33, 13}}, {{183, 33, 13}, {184, 33, 13}}, 0},
        {81, {{175, 31, 11}, {176, 31, 11}}, {{175, 31, 11}, {176, 31, 11}}, 0},
        {83, {{198, 43, 9}}, {{234, 37, 8}}, 25},
        {84, {{196, 37, 11}}, {{233, 43, 6}}, 25},
        {85, {{194, 37, 11}}, {{232, 40, 8}}, 25},
        {86, {{192, 35, 11}}, {{235, 42, 9}}, 25},
        {87, {{190, 33, 11}}, {{231, 35, 9}}, 25},
        {88, {{169, 39, 13}, {170, 39, 13}}, {{217, 26, 9}, {218, 23, 7}}, 25},
        {89, {{181, 33, 9}, {182, 33, 9}}, {{222, 27, 6}, {224, 24, 6}}, 25},
        {90, {{179, 33, 11}, {180, 33, 11}}, {{223, 27, 8}, {225, 30, 7}}, 25},
        {91, {{173, 31, 11}, {174, 31, 11}}, {{173, 31, 11}, {174, 31, 11}}, 0},
        {93, {{171, 11, 11}, {206, 9, 9}}, {{219, 8, 8}, {206, 9, 9}}, 25},
        {94, {{178, 11, 11}, {208, 9, 9}}, {{221, 6, 7}, {208, 9, 9}}, 25},
        {95, {{177, 11, 11}, {207, 9, 9}}, {{220, 8, 8}, {207, 9, 9}}, 25},
        {96, {{185, 11, 11}, {216, 5, 5}}, {{185, 11, 11}, {216, 5, 5}}, 25},
        {97, {{210, 19, 4}}, {{227, 13, 6}}, 25},
        {98, {{200, 9, 11}, {205, 9, 9}, {215, 8, 10}}, {{200, 9, 11}, {205, 9, 9}, {215, 8, 10}}, 25},
    };
    return kTable;
}

// Returns null for 82, 92 and any position outside the table.
const DetectorSpec* FindDetector(int position) {
    for (const DetectorSpec& spec : DetectorTable()) {
        if (spec.position == position) return &spec;
    }
    return nullptr;
}

TemplateSpec PlayAgainSmallTemplate() { return TemplateSpec{168, 9, 9}; }

// These are the same ids and sizes as group A's anchor templates, in the same order.
const std::vector<TemplateSpec>& PlayAgainBarTemplates() {
    static const std::vector<TemplateSpec> kBar = {{998, 7, 23}, {997, 6, 25}, {996, 7, 25}};
    return kBar;
}

TemplateSpec EndSignalSecondTemplate(bool alt) {
    return alt ? TemplateSpec{226, 8, 10} : TemplateSpec{211, 11, 11};
}

TemplateSpec ResizeMarkTemplate() { return TemplateSpec{988, 23, 23}; }

// None, and any value outside the enum, gives '-'.
char GroupLetter(AnchorGroup group) {
    switch (group) {
    case AnchorGroup::A: return 'a';
    case AnchorGroup::B: return 'b';
    case AnchorGroup::C: return 'c';
    case AnchorGroup::D: return 'd';
    case AnchorGroup::E: return 'e';
    case AnchorGroup::F: return 'f';
    case AnchorGroup::G: return 'g';
    case AnchorGroup::None: break;
    }
    return '-';
}

// The list is rebuilt on each call and its order is the search order. Groups A, F and G have zero
// offsets, so the centre of their hit is the anchor itself.
std::vector<AnchorSpec> AnchorTemplates(AnchorGroup group) {
    switch (group) {
    case AnchorGroup::A:
        return {{group, {998, 7, 23}, 0, 0, 35}, {group, {997, 6, 25}, 0, 0, 35},
                {group, {996, 7, 25}, 0, 0, 35}};
    case AnchorGroup::B: return {{group, {172, 11, 11}, 5, 145, 30}};
    case AnchorGroup::C: return {{group, {214, 11, 11}, 5, 145, 30}};
    case AnchorGroup::D: return {{group, {189, 11, 11}, 5, 145, 10}, {group, {209, 11, 11}, 5, 145, 10}};
    case AnchorGroup::E: return {{group, {230, 11, 11}, 5, 145, 10}};
    case AnchorGroup::F: return {{group, {167, 9, 9}, 0, 0, 10}, {group, {201, 17, 17}, 0, 0, 10}};
    case AnchorGroup::G: return {{group, {212, 17, 17}, 0, 0, 25}, {group, {213, 17, 17}, 0, 0, 25}};
    case AnchorGroup::None: break;
    }
    return {};
}

// Clamping popup to 76..81 keeps the array index within 0..5. The popup argument is ignored for
// the other kinds.
const char* ScreenName(ScreenKind kind, int popup) {
    static const char* kPopups[] = {"popup76", "popup77", "popup78", "popup79", "popup80", "popup81"};
    switch (kind) {
    case ScreenKind::Popup: return kPopups[std::clamp(popup, 76, 81) - 76];
    case ScreenKind::Predict: return "predict";
    case ScreenKind::Game: return "game";
    case ScreenKind::End: return "end";
    case ScreenKind::Results: return "results";
    }
    return "?";
}

// The anchor is pushed first in every case. Later entries are painted over earlier ones.
std::vector<PlacedTemplate> PlaceTemplates(const ScreenLook& look) {
    std::vector<PlacedTemplate> placed;
    switch (look.kind) {
    case ScreenKind::Popup:
    case ScreenKind::Predict:
        placed.push_back(PlaceAnchor(look.alt ? AnchorGroup::E : AnchorGroup::F, look.variant));
        if (look.kind == ScreenKind::Popup) {
            placed.push_back(PlaceDetector(std::clamp(look.popup, 76, 81), look.alt, look.variant));
        } else {
            for (int p = 83; p <= 87; ++p) placed.push_back(PlaceDetector(p, look.alt, look.variant));
        }
        break;
    case ScreenKind::Game:
    case ScreenKind::End:
        placed.push_back(PlaceAnchor(look.alt ? AnchorGroup::C : AnchorGroup::B, look.variant));
        for (int p : {96, 98, 91}) placed.push_back(PlaceDetector(p, look.alt, look.variant));
        for (int card = 0; card < 3; ++card) {
            // The buttons of unlit cards are left out here, so their positions (88-90, 93-95) stay
            // '.'. PaintGame draws a plain rectangle for them instead.
            if (!look.bingoLit[card]) continue;
            placed.push_back(PlaceDetector(BingoButtonPosition(card), look.alt, look.variant));
            placed.push_back(PlaceDetector(BingoMarkPosition(card), look.alt, look.variant));
        }
        if (look.kind == ScreenKind::End) {
            // With variant 2 or more, the second end template sits in EndSignalAltBox and still
            // answers 97. This matches the fallback search in ProbeStatus.
            if (look.variant >= 2) {
                PlacedTemplate second;
                second.position = 97;
                TemplateSpec art = EndSignalSecondTemplate(look.alt);
                second.id = art.id;
                second.box = CentreIn(EndSignalAltBox(), art);
                placed.push_back(second);
            } else {
                placed.push_back(PlaceDetector(97, look.alt, look.variant));
            }
        }
        break;
    case ScreenKind::Results:
        // The second layout carries only the G anchor and no play-again element.
        if (look.layout2) {
            placed.push_back(PlaceAnchor(AnchorGroup::G, look.variant));
            break;
        }
        placed.push_back(PlaceAnchor(AnchorGroup::D, look.variant));
        // The bar is the group A anchor tagged with position 82, so it counts in the status and
        // PaintTemplates also paints the bar body for it.
        if (look.playAgain == PlayAgainForm::Bar || look.playAgain == PlayAgainForm::Both) {
            PlacedTemplate bar = PlaceAnchor(AnchorGroup::A, look.variant);
            bar.position = 82;
            placed.push_back(bar);
        }
        if (look.playAgain == PlayAgainForm::Small || look.playAgain == PlayAgainForm::Both) {
            PlacedTemplate small;
            small.position = 82;
            TemplateSpec art = PlayAgainSmallTemplate();
            small.id = art.id;
            Box region = RegionBox(82);
            // With the default look, the bar's 7-wide edge starts at x 497. The small 9 x 9
            // template goes to (486, 197, 494, 205), which stays left of it.
            if (look.playAgain == PlayAgainForm::Both) {
                // Left of the bar's edge, which sits at the anchor.
                small.box = Box{region.left + 1, region.top + 4, region.left + art.width,
                                region.top + 3 + art.height};
            } else {
                small.box = CentreIn(region, art);
            }
            placed.push_back(small);
        }
        break;
    }
    return placed;
}

std::string ExpectedStatus(const ScreenLook& look) {
    // Anchor entries have position 0 and fail the range test, so only detectors and the play-again
    // forms can set an 'X'.
    std::string status(100, '.');
    for (const PlacedTemplate& t : PlaceTemplates(look)) {
        if (t.position >= 76 && t.position <= 98) status[static_cast<size_t>(t.position)] = 'X';
    }
    return status;
}

// One box per element at position 82, so PlayAgainForm::Both yields two boxes and None yields
// none.
std::vector<Box> PlayAgainClickBoxes(const ScreenLook& look) {
    std::vector<Box> boxes;
    for (const PlacedTemplate& t : PlaceTemplates(look)) {
        if (t.position != 82) continue;
        if (t.group == AnchorGroup::A) {
            int hx = t.hitX();
            int hy = t.hitY();
            // For the 7 x 23 bar centred on the anchor (hit 500, 200), this gives (497, 188, 652,
            // 215): the edge plus the painted body, which runs to 160 right of the hit.
            boxes.push_back(Box{t.box.left, hy - 12, hx + 152, hy + 15});
        } else {
            boxes.push_back(RegionBox(82));
        }
    }
    return boxes;
}

} // namespace standin
