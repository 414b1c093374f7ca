// The screen detectors written out on their own, as the game's screens define
// them: for each status position the templates searched with the normal art
// and with the alternative art (in search order), where each is searched (as
// offsets from the anchor point, inclusive) and the colour tolerance. The
// program keeps its own table (game/DetectorTable.h); the tests draw and
// search from this one, so that a wrong id, tolerance or place there shows.
#pragma once

#include <windows.h>

#include <ostream>
#include <vector>

#include "game/DetectorTable.h"

namespace expected {

// Offsets from the anchor point (ax, ay): left, top, right, bottom.
struct Offsets {
    int left;
    int top;
    int right;
    int bottom;
};

struct Step {
    WORD normal;      // template with the normal art
    WORD alternative; // template with the alternative art
    Offsets area;     // where it is searched
};

struct Detector {
    int position;
    std::vector<Step> steps; // in search order; the first hit wins
    int tolerance;
    HitEffect effect;
};

// Regions as laid out; 93, 94 and 95 already grown by one pixel on every side.
constexpr Offsets k76{-243, 173, -129, 203};
constexpr Offsets k77{-242, 317, -128, 346};
constexpr Offsets k78{-202, 291, -85, 322};
constexpr Offsets k79{-34, -133, -18, -115};
constexpr Offsets k80{-198, 131, -132, 154};
constexpr Offsets k81{-193, 122, -134, 144};
constexpr Offsets k82{-15, -7, 15, 10};
constexpr Offsets k83{-331, 73, -246, 91};
constexpr Offsets k84{-324, 42, -250, 61};
constexpr Offsets k85{-322, 10, -251, 31};
constexpr Offsets k86{-321, -20, -253, 1};
constexpr Offsets k87{-319, -48, -256, -29};
constexpr Offsets k88{-399, 38, -322, 62};
constexpr Offsets k89{-53, 42, 13, 59};
constexpr Offsets k90{-224, 40, -158, 59};
constexpr Offsets k91{-196, 77, -134, 98};
constexpr Offsets k93{-395, 217, -383, 229};
constexpr Offsets k94{-54, 217, -42, 229};
constexpr Offsets k95{-225, 217, -213, 229};
constexpr Offsets k96{-93, 47, -83, 57};
constexpr Offsets k97{-282, -42, -235, -26};
constexpr Offsets k97Box{69, 79, 85, 100}; // the second end-of-game template, outside region 97
constexpr Offsets k98{-338, -61, -320, -43};
// The play-again button's wide search after the small button is not found.
constexpr Offsets k82Wide{-82, -66, 216, 86};

inline const std::vector<Detector>& Detectors()
{
    static const std::vector<Detector> table = {
        {76, {{204, 204, k76}}, 0, HitEffect::None},
        {77, {{203, 203, k77}}, 0, HitEffect::None},
        {78, {{202, 202, k78}}, 0, HitEffect::None},
        {79, {{186, 228, k79}, {187, 229, k79}}, 25, HitEffect::None},
        {80, {{183, 183, k80}, {184, 184, k80}}, 0, HitEffect::None},
        {81, {{175, 175, k81}, {176, 176, k81}}, 0, HitEffect::None},
        {83, {{198, 234, k83}}, 25, HitEffect::None},
        {84, {{196, 233, k84}}, 25, HitEffect::None},
        {85, {{194, 232, k85}}, 25, HitEffect::None},
        {86, {{192, 235, k86}}, 25, HitEffect::None},
        {87, {{190, 231, k87}}, 25, HitEffect::None},
        {88, {{169, 217, k88}, {170, 218, k88}}, 25, HitEffect::BingoPoint88},
        {89, {{181, 222, k89}, {182, 224, k89}}, 25, HitEffect::BingoPoint89},
        {90, {{179, 223, k90}, {180, 225, k90}}, 25, HitEffect::BingoPoint90},
        {91, {{173, 173, k91}, {174, 174, k91}}, 0, HitEffect::None},
        {93, {{171, 219, k93}, {206, 206, k93}}, 25, HitEffect::CardBingo0},
        {94, {{178, 221, k94}, {208, 208, k94}}, 25, HitEffect::CardBingo2},
        {95, {{177, 220, k95}, {207, 207, k95}}, 25, HitEffect::CardBingo1},
        {96, {{185, 185, k96}, {216, 216, k96}}, 25, HitEffect::None},
        {97, {{210, 227, k97}, {211, 226, k97Box}}, 25, HitEffect::None},
        {98, {{200, 200, k98}, {205, 205, k98}, {215, 215, k98}}, 25, HitEffect::None},
    };
    return table;
}

inline const Detector* Find(int position)
{
    for (const Detector& d : Detectors()) {
        if (d.position == position) {
            return &d;
        }
    }
    return nullptr;
}

// The order in which one scan runs the 22 detectors: the play-again button last.
inline const std::vector<int>& ScanOrder()
{
    static const std::vector<int> order = {76, 77, 78, 98, 83, 84, 85, 86, 87, 97, 79,
                                           96, 80, 89, 90, 94, 95, 81, 91, 93, 88, 82};
    return order;
}

inline RECT At(const Offsets& o, int ax, int ay)
{
    return RECT{ax + o.left, ay + o.top, ax + o.right, ay + o.bottom};
}

} // namespace expected

// One case per template of every detector, in both arts, for tests that draw
// each one where its detector searches it.
struct ArtCase {
    int position;
    WORD id;
    bool alt;
    expected::Offsets area;
    HitEffect effect;
    int tolerance;
    // Whether the other art searches this template as well.
    bool sharedByBothArts;
};

// How a failing case names itself.
inline std::ostream& operator<<(std::ostream& os, const ArtCase& c)
{
    return os << "template " << c.id << " of " << c.position << (c.alt ? " (alternative art)" : "");
}

inline RECT AreaOf(const ArtCase& c, int ax, int ay)
{
    return expected::At(c.area, ax, ay);
}

inline std::vector<ArtCase> AllArtCases()
{
    std::vector<ArtCase> cases;
    for (const expected::Detector& d : expected::Detectors()) {
        for (const expected::Step& step : d.steps) {
            for (bool alt : {false, true}) {
                const WORD id = alt ? step.alternative : step.normal;
                bool shared = false;
                for (const expected::Step& other : d.steps) {
                    shared = shared || (alt ? other.normal : other.alternative) == id;
                }
                cases.push_back({d.position, id, alt, step.area, d.effect, d.tolerance, shared});
            }
        }
    }
    return cases;
}
