// The screen detectors as data: for each status position the template bitmaps
// searched (normal art and alternative art), where each is searched, the colour
// tolerance and what a hit leaves behind. Position 82 has its own rules
// (GameScreen::DetectPlayAgain82) and is not in the table.
#pragma once

#include <windows.h>

#include <array>
#include <span>

enum class SearchArea {
    Region,        // the detector's own region
    EndSignalBox,  // the fixed rectangle of the second end-of-game template
};

struct TemplateStep {
    WORD id;     // template with the normal art
    WORD altId;  // template with the alternative art (often the same)
    SearchArea area;
};

enum class HitEffect {
    None,
    BingoPoint88,  // g_bingoButtonPoint88 := hit point
    BingoPoint89,
    BingoPoint90,
    CardBingo0,    // g_cardBingo[0] := 1 (left card)
    CardBingo1,    // middle card
    CardBingo2,    // right card
};

struct DetectorSpec {
    int position;
    std::array<TemplateStep, 3> steps;  // searched in order; the first hit wins
    int stepCount;
    int tolerance;
    HitEffect effect;
};

// The 21 table-driven detectors (76-81, 83-91, 93-98), by position.
std::span<const DetectorSpec> DetectorSpecs();
// The detector entry of a position, or null (82 and positions without a detector).
const DetectorSpec* FindDetectorSpec(int position);

// The order in which one scan runs the 22 detectors.
inline constexpr std::array<int, 22> kScanDetectorOrder = {
    76, 77, 78, 98, 83, 84, 85, 86, 87, 97, 79, 96, 80, 89, 90, 94, 95, 81, 91, 93, 88, 82};

// Tolerances and the two colour proofs of the play-again bar.
inline constexpr int kPlayAgainSmallTolerance = 10;
inline constexpr int kPlayAgainBarTolerance = 35;
inline constexpr WORD kPlayAgainSmallTemplate = 168;
inline constexpr std::array<WORD, 3> kPlayAgainBarTemplates = {998, 997, 996};
