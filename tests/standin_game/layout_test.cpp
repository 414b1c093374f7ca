// Where the stand-in puts its elements: every template wholly inside its
// detector's region, anchors that yield the anchor point, and no element over
// another or over a reader's box.
#include <gtest/gtest.h>

#include "ContentLayout.h"
#include "StandinColours.h"

using namespace standin;

namespace {

// Builds every screen look the tests sweep. For each of the two art flags and each of variants 1
// to 3 it adds 6 popups, 1 predict screen, 8 lit patterns each for Game and End, and 2 layouts × 4
// play-again forms for Results. That is 31 looks per base and 6 × 31 = 186 looks in all.
std::vector<ScreenLook> AllLooks() {
    std::vector<ScreenLook> looks;
    for (bool alt : {false, true}) {
        for (int variant = 1; variant <= 3; ++variant) {
            ScreenLook base;
            base.alt = alt;
            base.variant = variant;
            for (int popup = 76; popup <= 81; ++popup) {
                ScreenLook look = base;
                look.kind = ScreenKind::Popup;
                look.popup = popup;
                looks.push_back(look);
            }
            ScreenLook predict = base;
            predict.kind = ScreenKind::Predict;
            looks.push_back(predict);
            for (ScreenKind kind : {ScreenKind::Game, ScreenKind::End}) {
                // Bit card of lit lights that card, so lit runs through all eight on/off patterns
                // of three cards; for example lit = 5 (binary 101) lights cards 0 and 2 and leaves
                // card 1 dark.
                for (int lit = 0; lit < 8; ++lit) {
                    ScreenLook look = base;
                    look.kind = kind;
                    for (int card = 0; card < 3; ++card) look.bingoLit[card] = (lit >> card) & 1;
                    looks.push_back(look);
                }
            }
            // Results looks vary only the layout and the play-again form; their bingo lights keep
            // the defaults of ScreenLook.
            for (bool layout2 : {false, true}) {
                for (PlayAgainForm form : {PlayAgainForm::Both, PlayAgainForm::Small, PlayAgainForm::Bar,
                                           PlayAgainForm::None}) {
                    ScreenLook look = base;
                    look.kind = ScreenKind::Results;
                    look.layout2 = layout2;
                    look.playAgain = form;
                    looks.push_back(look);
                }
            }
        }
    }
    return looks;
}

// Label for failure messages: the screen name, then " alt" and " layout2" when those flags are
// set, then the variant number.
std::string Describe(const ScreenLook& look) {
    return std::string(ScreenName(look.kind, look.popup)) + (look.alt ? " alt" : "") + (look.layout2 ? " layout2" : "") +
           " variant " + std::to_string(look.variant);
}

// Reader boxes and board cells that no template may cover on a screen that shows them.
std::vector<Box> ReaderBoxes(const ScreenLook& look) {
    std::vector<Box> boxes;
    // Squares are indexed from 0 and board cells are numbered from 1, hence the two different loop
    // ranges over the same 75 slots.
    if (look.kind == ScreenKind::Game || look.kind == ScreenKind::End) {
        for (int i = 0; i < 75; ++i) boxes.push_back(SquareCell(i));
        for (int n = 1; n <= 75; ++n) boxes.push_back(BoardCell(n));
    }
    // The score and result-token fields move with layout2; the token count field does not. Popups
    // and the predict screen get an empty list, so only the bounds, region and overlap checks
    // apply to them.
    if (look.kind == ScreenKind::Results) {
        boxes.push_back(ScoreField(look.layout2));
        boxes.push_back(ResultTokensField(look.layout2));
        boxes.push_back(TokenCountField());
    }
    return boxes;
}

} // namespace

// The listed centres fit index = row * 15 + card * 5 + column, with columns 29 px apart, rows 25
// px apart and 54 px between neighbouring cards. For example, index 32 is row 2, card 0, column 2,
// giving x = 78 + 2 * 29 = 136 and y = 298 + 2 * 25 = 348.
TEST(StandinLayout, GeometryOfSquaresAndBoard) {
    const struct { int index, x, y; } squares[] = {
        {0, 78, 298}, {4, 194, 298}, {5, 248, 298}, {10, 418, 298}, {14, 534, 298}, {74, 534, 398}, {32, 136, 348},
    };
    for (const auto& s : squares) {
        EXPECT_EQ(SquareCentreX(s.index), s.x) << s.index;
        EXPECT_EQ(SquareCentreY(s.index), s.y) << s.index;
        Box read = SquareReadBox(s.index);
        EXPECT_EQ(read.Width(), 24);
        EXPECT_EQ(read.Height(), 17);
        EXPECT_TRUE(SquareCell(s.index).Contains(read));
        // SquareAt must invert the centre functions: the centre point of a square maps back to its
        // own index.
        EXPECT_EQ(SquareAt(s.x, s.y), s.index);
    }
    EXPECT_EQ(BoardProbeX(1), 187);
    EXPECT_EQ(BoardProbeY(1), 72);
    EXPECT_EQ(BoardProbeX(75), 467);
    EXPECT_EQ(BoardProbeY(75), 144);
    for (int n = 1; n <= 75; ++n) {
        // Each probe box must sit inside its own cell. The inner loop checks every unordered pair
        // of cells once, so no two of the 75 cells may share a pixel.
        EXPECT_TRUE(BoardCell(n).Contains(BoardProbeBox(n))) << n;
        for (int m = n + 1; m <= 75; ++m) EXPECT_FALSE(BoardCell(n).Overlaps(BoardCell(m)));
    }
    for (int i = 0; i < 75; ++i) {
        for (int j = i + 1; j < 75; ++j) EXPECT_FALSE(SquareCell(i).Overlaps(SquareCell(j)));
    }
    // A point away from every card yields -1.
    EXPECT_EQ(SquareAt(0, 0), -1);
    Box hover = HoverBox();
    EXPECT_EQ(hover.Width(), 37);
    EXPECT_EQ(hover.Height(), 15);
}

TEST(StandinLayout, TemplatesLieWhollyInTheirRegionsAndNeverOverlap) {
    for (const ScreenLook& look : AllLooks()) {
        std::vector<PlacedTemplate> placed = PlaceTemplates(look);
        for (size_t i = 0; i < placed.size(); ++i) {
            const PlacedTemplate& t = placed[i];
            EXPECT_GT(t.id, 0) << Describe(look);
            // The whole content area, from pixel 0,0 to the last column and row; no template may
            // reach outside it.
            EXPECT_TRUE(Box({0, 0, kContentWidth - 1, kContentHeight - 1}).Contains(t.box)) << Describe(look);
            // Three exceptions to the region check. A group-A template at position 82 is held to
            // the wider play-again box. Position 97 on variants 2 and 3 is held to the alternative
            // end-signal box. Position 0 has no region, so only the bounds and overlap checks
            // apply.
            if (t.position == 82 && t.group == AnchorGroup::A) {
                EXPECT_TRUE(PlayAgainWideBox().Contains(t.box)) << Describe(look);
            } else if (t.position == 97 && look.variant >= 2) {
                EXPECT_TRUE(EndSignalAltBox().Contains(t.box)) << Describe(look);
            } else if (t.position != 0) {
                EXPECT_TRUE(RegionBox(t.position).Contains(t.box)) << Describe(look) << " " << t.position;
            }
            // Starting j after i checks each pair of placed templates once.
            for (size_t j = i + 1; j < placed.size(); ++j) {
                EXPECT_FALSE(t.box.Overlaps(placed[j].box)) << Describe(look) << " " << t.id << "/" << placed[j].id;
            }
            // A template may not cover any square, board cell or results field that a reader looks
            // at on this screen.
            for (const Box& reader : ReaderBoxes(look)) {
                EXPECT_FALSE(t.box.Overlaps(reader)) << Describe(look) << " " << t.id;
            }
        }
    }
}

TEST(StandinLayout, EveryScreenCarriesOneAnchorThatYieldsTheAnchorPoint) {
    for (const ScreenLook& look : AllLooks()) {
        int anchors = 0;
        for (const PlacedTemplate& t : PlaceTemplates(look)) {
            if (t.group == AnchorGroup::None) continue;
            ++anchors;
            // The spec whose art id matches the placed template must have the same width. Its hit
            // point plus the spec's offset must land exactly on the anchor point. A placed anchor
            // with no matching spec is counted but not checked.
            for (const AnchorSpec& spec : AnchorTemplates(t.group)) {
                if (spec.art.id != t.id) continue;
                EXPECT_EQ(t.box.Width(), spec.art.width);
                EXPECT_EQ(t.hitX() + spec.dx, kAnchorX) << Describe(look) << " " << t.id;
                EXPECT_EQ(t.hitY() + spec.dy, kAnchorY) << Describe(look) << " " << t.id;
            }
        }
        // The test only requires at least one anchor per look; two or more would also pass.
        EXPECT_GE(anchors, 1) << Describe(look);
        // Groups that set the art flag appear exactly with the alternative art.
        for (const PlacedTemplate& t : PlaceTemplates(look)) {
            // Only one direction is checked: a placed template of the group implies the flag. A
            // look with the flag set need not carry such a template.
            if (t.group == AnchorGroup::C || t.group == AnchorGroup::E) {
                EXPECT_TRUE(look.alt) << Describe(look);
            }
            if (t.group == AnchorGroup::B) {
                EXPECT_FALSE(look.alt) << Describe(look);
            }
            if (t.group == AnchorGroup::G) {
                EXPECT_TRUE(look.layout2) << Describe(look);
            }
        }
    }
}

TEST(StandinLayout, ExpectedStatusMatchesTheDrawnElements) {
    for (const ScreenLook& look : AllLooks()) {
        std::string status = ExpectedStatus(look);
        // One character per position 0 to 99. Positions outside 76–91 and 93–98 (92 included) must
        // always be '.'.
        ASSERT_EQ(status.size(), 100u);
        for (int p = 0; p < 100; ++p) {
            bool possible = (p >= 76 && p <= 91) || (p >= 93 && p <= 98);
            if (!possible) {
                EXPECT_EQ(status[static_cast<size_t>(p)], '.') << Describe(look) << " " << p;
            }
        }
        bool boardArt = false;
        // When art with id 172 or 214 is placed, position 82 must read '.'.
        for (const PlacedTemplate& t : PlaceTemplates(look)) boardArt |= t.id == 172 || t.id == 214;
        if (boardArt) {
            EXPECT_EQ(status[82], '.') << Describe(look);
        }
    }
    // A default look switched to Game with only card 1 lit. The checks below pin which positions
    // that one light marks 'X'. Switching the same look to End turns position 97 to 'X'.
    ScreenLook game;
    game.kind = ScreenKind::Game;
    game.bingoLit[1] = true;
    std::string status = ExpectedStatus(game);
    EXPECT_EQ(status[90], 'X');
    EXPECT_EQ(status[95], 'X');
    EXPECT_EQ(status[88], '.');
    EXPECT_EQ(status[93], '.');
    EXPECT_EQ(status[96], 'X');
    EXPECT_EQ(status[98], 'X');
    EXPECT_EQ(status[91], 'X');
    EXPECT_EQ(status[97], '.');
    game.kind = ScreenKind::End;
    EXPECT_EQ(ExpectedStatus(game)[97], 'X');
}

TEST(StandinLayout, PlayAgainBarProofAreasAndClickBoxes) {
    ScreenLook look;
    look.kind = ScreenKind::Results;
    look.playAgain = PlayAgainForm::Bar;
    for (int variant = 1; variant <= 3; ++variant) {
        look.variant = variant;
        std::vector<PlacedTemplate> placed = PlaceTemplates(look);
        const PlacedTemplate* bar = nullptr;
        for (const PlacedTemplate& t : placed) {
            // Keeps the last group-A template found; with the Bar form it must exist and its hit
            // point must be the anchor point on every variant.
            if (t.group == AnchorGroup::A) bar = &t;
        }
        ASSERT_NE(bar, nullptr);
        int x = bar->hitX();
        int y = bar->hitY();
        EXPECT_EQ(x, kAnchorX);
        EXPECT_EQ(y, kAnchorY);
        // The proof rectangles stay inside the content and clear of the results fields.
        Box text{x + 35, y - 8, x + 140, y + 10};
        Box orange{x + 20, y + 12, x + 30, y + 28};
        // Only the first-layout fields are checked, since false is passed to both layout-dependent
        // fields.
        for (const Box& field : {ScoreField(false), ResultTokensField(false), TokenCountField()}) {
            EXPECT_FALSE(text.Overlaps(field));
            EXPECT_FALSE(orange.Overlaps(field));
        }
        // The Bar form gives exactly one click box, and it must cover x+30 to x+152 by y-12 to
        // y+15 around the hit point. Both gives two boxes. None gives none, and then position 82
        // must read '.'.
        std::vector<Box> clicks = PlayAgainClickBoxes(look);
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_TRUE(clicks[0].Contains(Box{x + 30, y - 12, x + 152, y + 15}));
    }
    look.playAgain = PlayAgainForm::Both;
    EXPECT_EQ(PlayAgainClickBoxes(look).size(), 2u);
    look.playAgain = PlayAgainForm::None;
    EXPECT_TRUE(PlayAgainClickBoxes(look).empty());
    EXPECT_EQ(ExpectedStatus(look)[82], '.');
}

TEST(StandinLayout, ResultDigitAreasKeepClearOfEachOther) {
    for (bool layout2 : {false, true}) {
        Box score = ScoreDigitArea(layout2);
        Box tokens = ResultTokensDigitArea(layout2);
        // The token count field has no layout variant, so its digit area comes from the general
        // DigitArea rather than a layout-dependent function.
        Box count = DigitArea(TokenCountField());
        EXPECT_TRUE(ScoreField(layout2).Contains(score));
        EXPECT_TRUE(ResultTokensField(layout2).Contains(tokens));
        // Neither number may reach into the other's box.
        EXPECT_FALSE(score.Overlaps(ResultTokensField(layout2)));
        EXPECT_FALSE(tokens.Overlaps(ScoreField(layout2)));
        EXPECT_FALSE(count.Overlaps(ScoreField(layout2)));
        EXPECT_FALSE(count.Overlaps(ResultTokensField(layout2)));
        // Room for the score font (15 rows) and the token font (12 rows).
        EXPECT_GE(score.Height(), 15);
        EXPECT_GE(tokens.Height(), 12);
        EXPECT_GE(count.Height(), 12);
    }
}
