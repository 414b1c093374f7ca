/*
 * Reads the game window back into a 100-character status and an anchor position. Each table
 * detector is searched only inside its region, shifted into window coordinates, trying templates
 * in table order with the row's tolerance. Position 97 falls back to the second end template. The
 * global g_colourTolerance is set for each search by a scoped guard. Play again is found by the
 * small template or by a bar template confirmed through pixel counts. FindAnchor tries groups A to
 * G and returns the first match.
 */
#include "DetectorProbe.h"

#include "Capture.h"
#include "PixelSearch.h"

namespace standin {

namespace {

// g_colourTolerance set for one search and put back to 0 on every path.
class Tolerance {
public:
    // The destructor puts the value back to 0 when the scope ends.
    explicit Tolerance(int value) { g_colourTolerance = value; }
    ~Tolerance() { g_colourTolerance = 0; }
    Tolerance(const Tolerance&) = delete;
    Tolerance& operator=(const Tolerance&) = delete;
};

bool Find(HWND window, int id, RECT area, int tolerance, POINT& hit) {
    Tolerance t(tolerance);
    return FindResourceBitmapInWindow(window, static_cast<WORD>(id), hit, area, false, false);
}

} // namespace

// Shifts content pixels by the view offset. The rectangle keeps the inclusive right and bottom
// edges of Box.
RECT ToWindow(const Box& box, POINT viewOffset) {
    return RECT{box.left + viewOffset.x, box.top + viewOffset.y, box.right + viewOffset.x, box.bottom + viewOffset.y};
}

bool CaptureGameWindow(HWND window) { return CaptureWindowScreenshot(window, g_gameWindowShot); }

bool PlayAgainProofs(HWND window, POINT hit) {
    const int x = hit.x;
    const int y = hit.y;
    // Requires at least 50 dark pixels in the text rectangle, and at least 10 orange pixels either
    // below or above the hit.
    RECT text{x + 35, y - 8, x + 140, y + 10};
    bool dark = CountColourInWindowRect(window, 0x212121, text, 5) >= 50 ||
                CountColourInWindowRect(window, 0x000000, text, 5) >= 50;
    bool orange = CountColourInWindowRect(window, 0x0096FF, RECT{x + 20, y + 12, x + 30, y + 28}, 35) >= 10 ||
                  CountColourInWindowRect(window, 0x0096FF, RECT{x + 20, y - 23, x + 30, y - 7}, 35) >= 10;
    return dark && orange;
}

std::string ProbeStatus(HWND window, POINT viewOffset, bool altArt, std::map<int, POINT>* hits) {
    std::string status(100, '.');
    for (const DetectorSpec& spec : DetectorTable()) {
        POINT hit{};
        bool found = false;
        for (const TemplateSpec& art : altArt ? spec.alt : spec.normal) {
            if (Find(window, art.id, ToWindow(RegionBox(spec.position), viewOffset), spec.tolerance, hit)) {
                found = true;
                break;
            }
        }
        if (!found && spec.position == 97) {
            found = Find(window, EndSignalSecondTemplate(altArt).id, ToWindow(EndSignalAltBox(), viewOffset), 25, hit);
        }
        if (found) {
            status[static_cast<size_t>(spec.position)] = 'X';
            if (hits) (*hits)[spec.position] = hit;
        }
    }
    // Play again: the small picture in the small region, else the bar with its proofs.
    POINT hit{};
    // The bar is searched only when the small template is absent from region 82.
    if (Find(window, PlayAgainSmallTemplate().id, ToWindow(RegionBox(82), viewOffset), 10, hit)) {
        status[82] = 'X';
        if (hits) (*hits)[82] = hit;
    } else {
        for (const TemplateSpec& art : PlayAgainBarTemplates()) {
            if (!Find(window, art.id, ToWindow(PlayAgainWideBox(), viewOffset), 35, hit)) continue;
            if (PlayAgainProofs(window, hit)) {
                status[82] = 'X';
                if (hits) (*hits)[82] = hit;
            }
            // Only the first bar template found is tried against the proofs. If they fail, 82
            // stays '.' and the other bar templates are not searched.
            break;
        }
    }
    return status;
}

AnchorFind FindAnchor(HWND window, RECT area) {
    AnchorFind result;
    for (AnchorGroup group : {AnchorGroup::A, AnchorGroup::B, AnchorGroup::C, AnchorGroup::D, AnchorGroup::E,
                              AnchorGroup::F, AnchorGroup::G}) {
        for (const AnchorSpec& spec : AnchorTemplates(group)) {
            POINT hit{};
            if (!Find(window, spec.art.id, area, spec.tolerance, hit)) continue;
            // If a group A match fails the proofs, the rest of group A is skipped and the search
            // moves on to group B.
            if (group == AnchorGroup::A && !PlayAgainProofs(window, hit)) break;
            result.found = true;
            result.group = group;
            result.id = spec.art.id;
            result.hit = hit;
            // Adds the spec's (dx, dy) to the hit centre, which undoes PlaceAnchor's offset and
            // lands on (500, 200) in content pixels.
            result.anchor = POINT{hit.x + spec.dx, hit.y + spec.dy};
            return result;
        }
    }
    return result;
}

} // namespace standin
