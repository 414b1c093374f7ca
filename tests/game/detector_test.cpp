// The 22 screen detectors on pictures made in memory: each answers 'X' exactly
// when its art is in its region, with the right art, tolerance and side effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DetectorArtCases.h"
#include "game/DetectorTable.h"
#include "game/GameScreen.h"
#include "game/ScreenLayout.h"
#include "screen/PixelSearch.h"
#include "SyntheticScreen.h"

using synth::kAx;
using synth::kAy;
using synth::SameRect;
using synth::Show;
using synth::StatusWith;

namespace {


// Builds names like p88_t170_normal from position, template id and art. The triple must be unique
// among the cases, or gtest reports a duplicate test name.
std::string Name(const ::testing::TestParamInfo<ArtCase>& info)
{
    std::string name("p");
    name += std::to_string(info.param.position);
    name += "_t";
    name += std::to_string(info.param.id);
    name += info.param.alt ? "_alt" : "_normal";
    return name;
}

class DetectorArt : public synth::GameFixture,
                    public ::testing::WithParamInterface<ArtCase> {
protected:
    // Fixes the anchor at kAx, kAy. The :: prefix calls the global AreaOf rather than this member.
    static RECT AreaOf(const ArtCase& c) { return ::AreaOf(c, kAx, kAy); }
};

TEST_P(DetectorArt, ShowsExactlyItsOwnPositionWithItsSideEffect)
{
    const ArtCase c = GetParam();
    g_altArt = c.alt;
    // DrawArtIn returns the hit point that the bingo point checks below compare against.
    const POINT hit = canvas->DrawArtIn(c.id, AreaOf(c));
    g_colourTolerance = 9; // whatever was left before, every detector leaves 0
    // Exactly one position may show: the case's own.
    EXPECT_EQ(DetectAll(), StatusWith({c.position}));
    EXPECT_EQ(g_colourTolerance, 0);

    // Only the point the case's effect names may hold the hit. The other two stay at -1, the
    // no-hit value.
    const POINT p88 = g_bingoButtonPoint88.load();
    const POINT p89 = g_bingoButtonPoint89.load();
    const POINT p90 = g_bingoButtonPoint90.load();
    auto expectPoint = [&](POINT got, bool mine) {
        if (mine) {
            EXPECT_EQ(got.x, hit.x);
            EXPECT_EQ(got.y, hit.y);
        } else {
            EXPECT_EQ(got.x, -1);
            EXPECT_EQ(got.y, -1);
        }
    };
    expectPoint(p88, c.effect == HitEffect::BingoPoint88);
    expectPoint(p89, c.effect == HitEffect::BingoPoint89);
    expectPoint(p90, c.effect == HitEffect::BingoPoint90);
    // Each card's flag is 1 only when the effect names that card.
    EXPECT_EQ(g_cardBingo[0], c.effect == HitEffect::CardBingo0 ? 1 : 0);
    EXPECT_EQ(g_cardBingo[1], c.effect == HitEffect::CardBingo1 ? 1 : 0);
    EXPECT_EQ(g_cardBingo[2], c.effect == HitEffect::CardBingo2 ? 1 : 0);
}

TEST_P(DetectorArt, ColourToleranceIsExactlyTheDetectorsOwn)
{
    const ArtCase c = GetParam();
    g_altArt = c.alt;
    const RECT area = AreaOf(c);
    const SIZE size = synth::Canvas::ArtSize(c.id);
    // Centres the art in its area: an area 40 wide with art 30 wide puts the art 5 pixels in from
    // the left.
    const int left = area.left + (synth::Width(area) - size.cx) / 2;
    const int top = area.top + (synth::Height(area) - size.cy) / 2;
    const RECT art{left, top, left + size.cx - 1, top + size.cy - 1};

    // Every channel of every pixel as far off as the tolerance allows: found.
    canvas->DrawArt(c.id, left, top);
    // Moves every channel of every art pixel by exactly the tolerance, the farthest a match still
    // allows.
    canvas->ShiftColours(art, c.tolerance);
    EXPECT_EQ(screen->RunDetector(c.position), 'X') << "shifted by " << c.tolerance;

    // One channel of one pixel a step further: not found.
    canvas->DrawArt(c.id, left, top);
    const int x = left + size.cx / 2;
    const int y = top + size.cy / 2;
    // Read before the shift, so the step below is measured from the art's own colour.
    const COLORREF p = canvas->Get(x, y);
    canvas->ShiftColours(art, c.tolerance);
    const COLORREF shifted = canvas->Get(x, y);
    const int green = GetGValue(p);
    // Moves green one step past the tolerance, away from the nearer end, so it stays within 0 to
    // 255 for tolerances below 128. For example, green 200 with tolerance 10 gives 189, and green
    // 50 gives 61.
    const int further = green >= 128 ? green - c.tolerance - 1 : green + c.tolerance + 1;
    // Red and blue keep their shifted values, so only one channel of one pixel falls outside the
    // tolerance.
    canvas->Set(x, y, RGB(GetRValue(shifted), further, GetBValue(shifted)));
    EXPECT_EQ(screen->RunDetector(c.position), '.') << "one pixel off by " << c.tolerance + 1;
    EXPECT_EQ(g_colourTolerance, 0);
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, DetectorArt, ::testing::ValuesIn(AllArtCases()), Name);

// The templates that only one of the two arts searches.
std::vector<ArtCase> OneArtCases()
{
    std::vector<ArtCase> cases;
    for (const ArtCase& c : AllArtCases()) {
        if (!c.sharedByBothArts) {
            cases.push_back(c);
        }
    }
    return cases;
}

class OneArt : public DetectorArt {};

TEST_P(OneArt, IsNotFoundUnderTheOtherArt)
{
    const ArtCase c = GetParam();
    // Draws the art while the other art is selected, so its detector must not find it.
    g_altArt = !c.alt;
    canvas->DrawArtIn(c.id, AreaOf(c));
    EXPECT_EQ(screen->RunDetector(c.position), '.');
    EXPECT_EQ(g_colourTolerance, 0);
}

INSTANTIATE_TEST_SUITE_P(OneArtTemplates, OneArt, ::testing::ValuesIn(OneArtCases()), Name);

using Detectors = synth::GameFixture;

TEST_F(Detectors, NothingDrawnNothingShownNoSideEffect)
{
    // Blank pictures under both arts: every one of the 100 positions answers '.'.
    for (bool alt : {false, true}) {
        g_altArt = alt;
        EXPECT_EQ(DetectAll(), std::string(100, '.'));
    }
    // The button points are still -1 after both passes, so no detector set a point on a miss.
    EXPECT_EQ(g_bingoButtonPoint88.load().x, -1);
    EXPECT_EQ(g_bingoButtonPoint89.load().y, -1);
    EXPECT_EQ(g_bingoButtonPoint90.load().x, -1);
    EXPECT_EQ(GameScreen::CountCardBingos(), 0);
    EXPECT_EQ(g_colourTolerance, 0);
}

TEST_F(Detectors, NamedDetectorsAnswerForTheirPositions)
{
    using Detector = char (GameScreen::*)();
    // The 21 positions that have a named detector. Position 82 is tested on its own below.
    const std::pair<int, Detector> named[] = {
        {76, &GameScreen::DetectRegion76},        {77, &GameScreen::DetectRegion77},
        {78, &GameScreen::DetectRegion78},        {79, &GameScreen::DetectRegion79},
        {80, &GameScreen::DetectRegion80},        {81, &GameScreen::DetectRegion81},
        {83, &GameScreen::DetectPredictButton83}, {84, &GameScreen::DetectPredictButton84},
        {85, &GameScreen::DetectPredictButton85}, {86, &GameScreen::DetectPredictButton86},
        {87, &GameScreen::DetectPredictButton87}, {88, &GameScreen::DetectBingoButton88},
        {89, &GameScreen::DetectBingoButton89},   {90, &GameScreen::DetectBingoButton90},
        {91, &GameScreen::DetectRegion91},        {93, &GameScreen::DetectCardBingo93},
        {94, &GameScreen::DetectCardBingo94},     {95, &GameScreen::DetectCardBingo95},
        {96, &GameScreen::DetectRegion96},        {97, &GameScreen::DetectEndOfGame97},
        {98, &GameScreen::DetectRegion98},
    };
    for (const auto& [position, detect] : named) {
        const expected::Detector* d = expected::Find(position);
        ASSERT_NE(d, nullptr);
        // A new canvas for each position, so no earlier art remains when the detectors run.
        synth::Canvas fresh;
        // Draws the normal template of the detector's first step at that step's area.
        fresh.DrawArtIn(d->steps[0].normal, expected::At(d->steps[0].area, kAx, kAy));
        for (const auto& [other, otherDetect] : named) {
            // Calls each detector through its member pointer: only the one for the drawn art's
            // position may answer 'X'.
            EXPECT_EQ((screen.get()->*otherDetect)(), other == position ? 'X' : '.')
                << "art of " << position << ", detector of " << other;
        }
    }
}

TEST_F(Detectors, BingoPointKeepsItsLastHitWhenTheButtonGoes)
{
    // Draws the button's art to record a hit, then clears the region and checks that a miss keeps
    // the earlier point.
    const POINT hit = canvas->DrawArtIn(170, screen->regions[88]);
    EXPECT_EQ(screen->DetectBingoButton88(), 'X');
    canvas->Fill(screen->regions[88], synth::kPage);
    EXPECT_EQ(screen->DetectBingoButton88(), '.');
    EXPECT_EQ(g_bingoButtonPoint88.load().x, hit.x);
    EXPECT_EQ(g_bingoButtonPoint88.load().y, hit.y);
}

TEST_F(Detectors, CardBingoFlagsCollectUntilReset)
{
    // Region 95 sets card 1's flag and, below, region 94 sets card 2's.
    canvas->DrawArtIn(177, screen->regions[95]);
    EXPECT_EQ(screen->DetectCardBingo95(), 'X');
    canvas->Fill(screen->regions[95], synth::kPage);
    EXPECT_EQ(screen->DetectCardBingo95(), '.');
    EXPECT_EQ(g_cardBingo[1], 1) << "a detector never clears a card's flag";
    canvas->DrawArtIn(208, screen->regions[94]);
    EXPECT_EQ(screen->DetectCardBingo94(), 'X');
    EXPECT_EQ(GameScreen::CountCardBingos(), 2);
    EXPECT_EQ(g_cardBingo[2], 1);
    // Only ResetCardBingos clears the flags that the detectors collected.
    GameScreen::ResetCardBingos();
    EXPECT_EQ(GameScreen::CountCardBingos(), 0);
}

TEST_F(Detectors, CardBingoMarksAcceptTheSharedTemplateWithTheAlternativeArt)
{
    g_altArt = true;
    // Draws the three templates the arts share while the alternative art is selected, and all
    // three marks must still be found.
    canvas->DrawArtIn(206, screen->regions[93]);
    canvas->DrawArtIn(207, screen->regions[95]);
    canvas->DrawArtIn(208, screen->regions[94]);
    EXPECT_EQ(DetectAll(), StatusWith({93, 94, 95}));
    EXPECT_EQ(GameScreen::CountCardBingos(), 3);
}

TEST_F(Detectors, GameMarkFillsItsRegionAndIsTestedAtOnePlaceOnly)
{
    const RECT region = screen->regions[96];
    // The region is 11 columns wide, and the art must sit at its left edge to be found.
    ASSERT_EQ(synth::Width(region), 11);
    canvas->DrawArt(185, region.left, region.top);
    EXPECT_EQ(screen->DetectRegion96(), 'X');
    canvas->Fill(region, synth::kPage);
    canvas->DrawArt(185, region.left + 1, region.top);
    // Moving the art one column right makes it miss.
    EXPECT_EQ(screen->DetectRegion96(), '.') << "one column outside the region";
}

TEST_F(Detectors, EndSignalSecondTemplateOnlyInItsOwnRectangle)
{
    for (bool alt : {false, true}) {
        g_altArt = alt;
        // The second end template differs by art: 226 under the alternative art, 211 under the
        // normal one.
        const WORD second = alt ? 226 : 211;
        synth::Canvas inRegion;
        inRegion.DrawArtIn(second, screen->regions[97]);
        // Inside region 97 this template does not count.
        EXPECT_EQ(screen->DetectEndOfGame97(), '.') << "template " << second << " in region 97";

        synth::Canvas inBox;
        const RECT box = EndSignalSecondRect(kAx, kAy);
        // The box spans anchor offsets 69 to 85 across and 79 to 100 down.
        EXPECT_TRUE(SameRect(box, RECT{kAx + 69, kAy + 79, kAx + 85, kAy + 100}));
        inBox.DrawArtIn(second, box);
        EXPECT_EQ(screen->DetectEndOfGame97(), 'X') << "template " << second;
    }
}

TEST_F(Detectors, ArtHalfOutsideItsRegionIsNotFound)
{
    // A bingo button straddling the right edge of region 88.
    const RECT region = screen->regions[88];
    // Starts the art 20 pixels before the region's right edge, so part of it falls outside.
    canvas->DrawArt(169, region.right - 20, region.top + 3);
    EXPECT_EQ(screen->DetectBingoButton88(), '.');
    // A miss leaves the point at -1.
    EXPECT_EQ(g_bingoButtonPoint88.load().x, -1);
}

// --- position 82 ---

using synth::DrawPlayAgainBar;

TEST_F(Detectors, PlayAgainSmallButtonNeedsNoProof)
{
    // The small button alone is enough: position 82 shows and its region keeps its layout.
    canvas->DrawArtIn(168, screen->regions[82]);
    const RECT before = screen->regions[82];
    EXPECT_EQ(DetectAll(), StatusWith({82}));
    EXPECT_TRUE(SameRect(screen->regions[82], before)) << Show(screen->regions[82]);
    EXPECT_EQ(g_colourTolerance, 0);
}

TEST_F(Detectors, PlayAgainBarWithBothProofsMovesRegion82RightOfTheHit)
{
    struct Case {
        WORD edge;
        COLORREF text;
        int orange;
    };
    // Three edge templates, each with two text colours and both signs of the orange argument.
    const Case cases[] = {
        {998, 0x212121, 1}, {997, 0x212121, 1}, {996, 0x212121, 1},
        {998, 0x000000, 1}, {997, 0x212121, -1}, {996, 0x000000, -1},
    };
    for (const Case& c : cases) {
        synth::Canvas fresh;
        screen->LayoutRegions();
        const int hx = kAx + 30;
        const int hy = kAy + 20;
        DrawPlayAgainBar(fresh, c.edge, hx, hy, c.text, true, c.orange);
        EXPECT_EQ(screen->DetectPlayAgain82(), 'X') << "edge " << c.edge;
        // After a hit the region spans hx+30 to hx+152 and hy-12 to hy+15: counting both ends, 123
        // by 28 pixels.
        EXPECT_TRUE(SameRect(screen->regions[82], RECT{hx + 30, hy - 12, hx + 152, hy + 15}))
            << "edge " << c.edge << ": " << Show(screen->regions[82]);
        EXPECT_EQ(synth::Width(screen->regions[82]), 123);
        EXPECT_EQ(synth::Height(screen->regions[82]), 28);
        EXPECT_EQ(g_colourTolerance, 0);
    }
}

TEST_F(Detectors, PlayAgainBarFailingAProofLeavesTheWideRegion)
{
    struct Case {
        const char* what;
        bool text;
        int orange;
    };
    const Case cases[] = {{"no dark text", false, 1}, {"no orange patch", true, 0},
                          {"neither", false, 0}};
    // The wide search rectangle, 299 by 153 pixels counting both ends. It stays as region 82 when
    // a proof fails.
    const RECT wide{kAx - 82, kAy - 66, kAx + 216, kAy + 86};
    for (const Case& c : cases) {
        synth::Canvas fresh;
        screen->LayoutRegions();
        DrawPlayAgainBar(fresh, 998, kAx + 30, kAy + 20, 0x212121, c.text, c.orange);
        EXPECT_EQ(screen->DetectPlayAgain82(), '.') << c.what;
        EXPECT_TRUE(SameRect(screen->regions[82], wide)) << c.what << Show(screen->regions[82]);
        EXPECT_EQ(synth::Width(screen->regions[82]), 299);
        EXPECT_EQ(synth::Height(screen->regions[82]), 153);
        EXPECT_EQ(g_colourTolerance, 0);
    }
}

TEST_F(Detectors, PlayAgainBarOutsideTheWideRectangleIsNotSearched)
{
    // The bar at kAx+230 lies right of the wide rectangle's right edge, kAx+216.
    DrawPlayAgainBar(*canvas, 998, kAx + 230, kAy + 20, 0x212121, true, 1);
    EXPECT_EQ(screen->DetectPlayAgain82(), '.');
}

TEST_F(Detectors, EveryLayoutRestoresRegion82)
{
    // A hit moves region 82 off its laid-out rectangle, and LayoutRegions must put it back.
    DrawPlayAgainBar(*canvas, 998, kAx + 30, kAy + 20, 0x212121, true, 1);
    ASSERT_EQ(screen->DetectPlayAgain82(), 'X');
    ASSERT_FALSE(SameRect(screen->regions[82], RECT{kAx - 15, kAy - 7, kAx + 15, kAy + 10}));
    screen->LayoutRegions();
    EXPECT_TRUE(SameRect(screen->regions[82], RECT{kAx - 15, kAy - 7, kAx + 15, kAy + 10}));

    synth::Canvas empty;
    // After a miss, LayoutRegions still yields the same small rectangle.
    ASSERT_EQ(screen->DetectPlayAgain82(), '.');
    screen->LayoutRegions();
    EXPECT_TRUE(SameRect(screen->regions[82], RECT{kAx - 15, kAy - 7, kAx + 15, kAy + 10}));
}

TEST_F(Detectors, NoScreenshotFindsNothing)
{
    canvas->DrawArtIn(204, screen->regions[76]);
    // With no screenshot the detectors find nothing, even though art is drawn.
    g_gameWindowShot = nullptr;
    EXPECT_EQ(DetectAll(), std::string(100, '.'));
    EXPECT_EQ(g_colourTolerance, 0);
}

TEST_F(Detectors, AVanishedWindowFindsNothing)
{
    canvas->DrawArtIn(204, screen->regions[76]);
    synth::HiddenWindow* gone = new synth::HiddenWindow();
    // The handle points at a window destroyed before the detector runs.
    screen->gameWindow = gone->hwnd();
    delete gone;
    EXPECT_EQ(screen->DetectRegion76(), '.');
}

// --- snapshot of the cards ---

TEST_F(Detectors, CardsSnapshotCopiesTheRectangleAndReplacesTheOldPicture)
{
    const RECT rect = CardsSnapshotRect(kAx, kAy);
    // 486 by 178 pixels counting both ends: 436+49+1 across and 213-36+1 down.
    EXPECT_TRUE(SameRect(rect, RECT{kAx - 436, kAy + 36, kAx + 49, kAy + 213}));
    // Fills a 9 by 9 corner: pixel (5, 5) lies inside it and (15, 15) outside it.
    canvas->Fill(RECT{rect.left, rect.top, rect.left + 9, rect.top + 9}, 0x123456);
    screen->CaptureCardsSnapshot(rect);
    EXPECT_TRUE(SameRect(g_cardsSnapshotRect, rect));
    ASSERT_FALSE(g_cardsSnapshot.IsNull());
    const SIZE size = g_cardsSnapshot.GetSize();
    EXPECT_EQ(size.cx, 486);
    EXPECT_EQ(size.cy, 178);
    EXPECT_EQ(synth::PixelOf(g_cardsSnapshot.Get(), 5, 5), 0x123456u);
    EXPECT_EQ(synth::PixelOf(g_cardsSnapshot.Get(), 15, 15), synth::kPage);

    const HBITMAP first = g_cardsSnapshot.Get();
    screen->CaptureCardsSnapshot(rect);
    EXPECT_NE(g_cardsSnapshot.Get(), nullptr);
    // GetObjectType returns 0 for a handle that no longer names a GDI object, so a second capture
    // frees the first bitmap.
    EXPECT_EQ(GetObjectType(first), 0u) << "the old snapshot was not deleted";
}

TEST_F(Detectors, CardsSnapshotWithoutPixelsLeavesItEmpty)
{
    screen->CaptureCardsSnapshot(CardsSnapshotRect(kAx, kAy));
    ASSERT_FALSE(g_cardsSnapshot.IsNull());
    // Without a screenshot the capture leaves no snapshot, but the snapshot rectangle still takes
    // the new value.
    g_gameWindowShot = nullptr;
    const RECT other{1, 2, 30, 40};
    screen->CaptureCardsSnapshot(other);
    EXPECT_TRUE(g_cardsSnapshot.IsNull());
    EXPECT_TRUE(SameRect(g_cardsSnapshotRect, other));
}

} // namespace
