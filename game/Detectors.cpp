// The screen detectors: each searches its template bitmaps in its region of
// the game window's screenshot and answers 'X' (found) or '.'.
#include "game/DetectorTable.h"
#include "game/GameAreaLocator.h"
#include "game/GameScreen.h"
#include "game/ScanPicture.h"
#include "game/ScreenLayout.h"

namespace {

// The same template for the normal and the alternative art.
constexpr TemplateStep Same(WORD id, SearchArea area = SearchArea::Region)
{
    return TemplateStep{id, id, area};
}
constexpr TemplateStep Alt(WORD id, WORD altId, SearchArea area = SearchArea::Region)
{
    return TemplateStep{id, altId, area};
}

// Fills unused step slots; it is never searched because the loop stops at stepCount.
constexpr TemplateStep kNone{0, 0, SearchArea::Region};

// Each entry's stepCount must equal its filled steps; 98 searches three templates, and 97's second
// step searches EndSignalBox instead of the region. 82 and 92 have no entry, so FindDetectorSpec
// answers null for them.
constexpr DetectorSpec kDetectors[] = {
    {76, {Same(204), kNone, kNone}, 1, 0, HitEffect::None},
    {77, {Same(203), kNone, kNone}, 1, 0, HitEffect::None},
    {78, {Same(202), kNone, kNone}, 1, 0, HitEffect::None},
    {79, {Alt(186, 228), Alt(187, 229), kNone}, 2, 25, HitEffect::None},
    {80, {Same(183), Same(184), kNone}, 2, 0, HitEffect::None},
    {81, {Same(175), Same(176), kNone}, 2, 0, HitEffect::None},
    {83, {Alt(198, 234), kNone, kNone}, 1, 25, HitEffect::None},
    {84, {Alt(196, 233), kNone, kNone}, 1, 25, HitEffect::None},
    {85, {Alt(194, 232), kNone, kNone}, 1, 25, HitEffect::None},
    {86, {Alt(192, 235), kNone, kNone}, 1, 25, HitEffect::None},
    {87, {Alt(190, 231), kNone, kNone}, 1, 25, HitEffect::None},
    {88, {Alt(169, 217), Alt(170, 218), kNone}, 2, 25, HitEffect::BingoPoint88},
    {89, {Alt(181, 222), Alt(182, 224), kNone}, 2, 25, HitEffect::BingoPoint89},
    {90, {Alt(179, 223), Alt(180, 225), kNone}, 2, 25, HitEffect::BingoPoint90},
    {91, {Same(173), Same(174), kNone}, 2, 0, HitEffect::None},
    {93, {Alt(171, 219), Same(206), kNone}, 2, 25, HitEffect::CardBingo0},
    {94, {Alt(178, 221), Same(208), kNone}, 2, 25, HitEffect::CardBingo2},
    {95, {Alt(177, 220), Same(207), kNone}, 2, 25, HitEffect::CardBingo1},
    {96, {Same(185), Same(216), kNone}, 2, 25, HitEffect::None},
    {97, {Alt(210, 227), Alt(211, 226, SearchArea::EndSignalBox), kNone}, 2, 25, HitEffect::None},
    {98, {Same(200), Same(205), Same(215)}, 3, 25, HitEffect::None},
};

// Runs only on a hit; the button points go into AtomicPoints that Engine.cpp's worker thread
// loads. 94 marks the right card and 95 the middle, as kBingoPairs in Engine.cpp pairs them.
void ApplyHitEffect(HitEffect effect, POINT hit)
{
    switch (effect) {
    case HitEffect::None:
        break;
    case HitEffect::BingoPoint88:
        g_bingoButtonPoint88.store(hit);
        break;
    case HitEffect::BingoPoint89:
        g_bingoButtonPoint89.store(hit);
        break;
    case HitEffect::BingoPoint90:
        g_bingoButtonPoint90.store(hit);
        break;
    case HitEffect::CardBingo0:
        g_cardBingo[0] = 1;
        break;
    case HitEffect::CardBingo1:
        g_cardBingo[1] = 1;
        break;
    case HitEffect::CardBingo2:
        g_cardBingo[2] = 1;
        break;
    }
}

} // namespace

std::span<const DetectorSpec> DetectorSpecs()
{
    return kDetectors;
}

// Linear search; the first entry with the position is returned.
const DetectorSpec* FindDetectorSpec(int position)
{
    for (const DetectorSpec& spec : kDetectors) {
        if (spec.position == position) {
            return &spec;
        }
    }
    return nullptr;
}

// 82 takes its own two-stage path; any other position without a table entry answers not shown.
char GameScreen::RunDetector(int position)
{
    if (position == 82) {
        return DetectPlayAgain82();
    }
    const DetectorSpec* spec = FindDetectorSpec(position);
    if (spec == nullptr) {
        return kNotShown;
    }
    const GamePixels pixels(gameWindow);
    // The guard resets the tolerance on both the hit and the miss return.
    ColourToleranceGuard tolerance; // 0 again however the detector returns
    tolerance.Set(spec->tolerance);
    for (int i = 0; i < spec->stepCount; ++i) {
        const TemplateStep& step = spec->steps[static_cast<size_t>(i)];
        // g_altArt picks the template of each step separately.
        const WORD id = g_altArt ? step.altId : step.id;
        const RECT area = step.area == SearchArea::EndSignalBox
                              ? EndSignalSecondRect(anchorX, anchorY)
                              : regions[position];
        POINT hit{};
        // The first hit wins: later steps are not searched, and the hit effect gets the found
        // point.
        if (pixels.FindTemplate(id, area, hit)) {
            ApplyHitEffect(spec->effect, hit);
            return kShown;
        }
    }
    return kNotShown;
}

// A small template at a tight tolerance first, then the wider bar templates at a looser one, which
// count only when the bar's colour proof holds.
char GameScreen::DetectPlayAgain82()
{
    const GamePixels pixels(gameWindow);
    ColourToleranceGuard tolerance; // 0 again however the detector returns
    tolerance.Set(kPlayAgainSmallTolerance);
    POINT hit{};
    // Searched in the current regions[82], which earlier calls may have set.
    if (pixels.FindTemplate(kPlayAgainSmallTemplate, regions[82], hit)) {
        return kShown;
    }

    tolerance.Set(kPlayAgainBarTolerance);
    // regions[82] is widened before the search and stays wide when no bar is proven, so the next
    // small search also uses the wide rectangle.
    regions[82] = PlayAgainWideRect(anchorX, anchorY);
    bool found = false;
    for (WORD id : kPlayAgainBarTemplates) {
        if (pixels.FindTemplate(id, regions[82], hit)) {
            found = true;
            break;
        }
    }
    // The proof reads the screenshot when there is one, else the window.
    const bool proven = found && (pixels.Shot() != nullptr ? PlayAgainBarProof(*pixels.Shot(), hit)
                                                           : PlayAgainBarProof(gameWindow, hit));
    if (!proven) {
        return kNotShown;
    }
    // A proven bar narrows regions[82] to the button at the hit point, the rectangle the next
    // small search and a click on 82 then use.
    regions[82] = PlayAgainButtonRect(hit.x, hit.y);
    return kShown;
}

// Each wrapper runs one position through the table-driven RunDetector.
char GameScreen::DetectRegion76() { return RunDetector(76); }
char GameScreen::DetectRegion77() { return RunDetector(77); }
char GameScreen::DetectRegion78() { return RunDetector(78); }
char GameScreen::DetectRegion79() { return RunDetector(79); }
char GameScreen::DetectRegion80() { return RunDetector(80); }
char GameScreen::DetectRegion81() { return RunDetector(81); }
char GameScreen::DetectPredictButton83() { return RunDetector(83); }
char GameScreen::DetectPredictButton84() { return RunDetector(84); }
char GameScreen::DetectPredictButton85() { return RunDetector(85); }
char GameScreen::DetectPredictButton86() { return RunDetector(86); }
char GameScreen::DetectPredictButton87() { return RunDetector(87); }
char GameScreen::DetectBingoButton88() { return RunDetector(88); }
char GameScreen::DetectBingoButton89() { return RunDetector(89); }
char GameScreen::DetectBingoButton90() { return RunDetector(90); }
char GameScreen::DetectRegion91() { return RunDetector(91); }
char GameScreen::DetectCardBingo93() { return RunDetector(93); }
char GameScreen::DetectCardBingo94() { return RunDetector(94); }
char GameScreen::DetectCardBingo95() { return RunDetector(95); }
char GameScreen::DetectRegion96() { return RunDetector(96); }
char GameScreen::DetectEndOfGame97() { return RunDetector(97); }
char GameScreen::DetectRegion98() { return RunDetector(98); }
