// The card, board and counter readers on pictures painted with the game's
// digit fonts.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameScreen.h"
#include "game/NumberReaders.h"
#include "game/ScreenLayout.h"
#include "settings/Settings.h"
#include "GamePicture.h"

using synth::kAx;
using synth::kAy;
using synth::SquareLook;

namespace {

// The number painted on square i of the test cards: every square differs and
// one- and two-digit numbers both occur on every card.
int NumberOf(int index)
{
    // Square i sits in column i % 15 and row i / 15, and the result is 1 plus a mix of both taken
    // modulo 75, so it stays in 1..75. For example, square 16 (column 1, row 1) gives 1 + (5 + 7)
    // % 75 = 13, and square 5 (column 5, row 0) gives 1 + (25 + 0 + 3) % 75 = 29.
    const int column = index % 15;
    const int row = index / 15;
    return 1 + ((column * 5 + row * 7 + (column / 5) * 3) % 75);
}

// Squares 1, 4, 7 and so on are painted in grey ink and all the others in dark ink. The tests
// expect bingoInk to be 1 only on the dark ones.
bool IsGrey(int index)
{
    return index % 3 == 1;
}

// Keeps the allsquares setting as the test found it.
class CardReaders : public synth::GameFixture {
protected:
    void SetUp() override
    {
        synth::GameFixture::SetUp();
        // This is saved after the base setup, and TearDown restores it before the base teardown,
        // so any test may change allsquares freely.
        savedAllSquares = allsquares.load();
    }
    void TearDown() override
    {
        allsquares = savedAllSquares;
        synth::GameFixture::TearDown();
    }

    bool savedAllSquares = true;
};

// The bool parameter is passed both to g_altArt and to the painting. Each test therefore runs once
// for the normal art and once for the alternative art.
class Readers : public CardReaders, public ::testing::WithParamInterface<bool> {
protected:

    // Three cards: dark and grey numbers, a lit, a grey and a daubed centre.
    void PaintCards(bool alt)
    {
        // Squares 32, 37 and 42 get the three centre looks with no number (0). Every other square
        // gets NumberOf(i) in the ink that IsGrey chooses.
        for (int i = 0; i < kCardSquares; ++i) {
            if (i == 32) {
                synth::DrawSquare(*canvas, i, SquareLook::LitCentre, 0, alt);
            } else if (i == 37) {
                synth::DrawSquare(*canvas, i, SquareLook::GreyCentre, 0, alt);
            } else if (i == 42) {
                synth::DrawSquare(*canvas, i, SquareLook::Daubed, 0, alt);
            } else {
                synth::DrawSquare(*canvas, i, IsGrey(i) ? SquareLook::Grey : SquareLook::Dark,
                                  NumberOf(i), alt);
            }
        }
    }
};

TEST_P(Readers, EverySquareOfTheThreeCards)
{
    const bool alt = GetParam();
    // The readers follow g_altArt, and here it matches the painted art, so every numbered square
    // should be read.
    g_altArt = alt;
    // With allsquares on, the grey centre at 37 counts as called, which is checked after the loop.
    allsquares = true;
    PaintCards(alt);
    screen->ReadCards();
    // ReadCards fills g_cards with one entry for each square of the three cards.
    ASSERT_EQ(g_cards.size(), 75u);
    for (int i = 0; i < kCardSquares; ++i) {
        const cardnum& square = g_cards[static_cast<size_t>(i)];
        // Each entry's x and y must equal the centre that SquareCentre computes from the anchor
        // kAx, kAy.
        const POINT centre = SquareCentre(kAx, kAy, i);
        EXPECT_EQ(square.x, centre.x) << i;
        EXPECT_EQ(square.y, centre.y) << i;
        EXPECT_EQ(square.mark, 0) << i;
        EXPECT_EQ(square.centre, IsCentreSquare(i) ? 1 : 0) << i;
        // A centre square painted without a number reads 0 and is flagged unreadable. Its called
        // and bingoInk values are checked after the loop.
        if (IsCentreSquare(i)) {
            EXPECT_EQ(square.number, 0) << i;
            EXPECT_EQ(square.unreadable, 1) << i;
            continue;
        }
        EXPECT_EQ(square.number, NumberOf(i)) << "square " << i << (IsGrey(i) ? " grey" : " dark");
        EXPECT_EQ(square.unreadable, 0) << i;
        // Grey-inked numbers are read, but only dark ink sets bingoInk.
        EXPECT_EQ(square.bingoInk, IsGrey(i) ? 0 : 1) << i;
        EXPECT_EQ(square.called, 0) << i;
    }
    // Lit centre: called and bingo ink; grey centre with allsquares: called only.
    EXPECT_EQ(g_cards[32].called, 1);
    EXPECT_EQ(g_cards[32].bingoInk, 1);
    EXPECT_EQ(g_cards[37].called, 1);
    EXPECT_EQ(g_cards[37].bingoInk, 0);
    // The daubed centre 42 is neither called nor bingo ink.
    EXPECT_EQ(g_cards[42].called, 0);
    EXPECT_EQ(g_cards[42].bingoInk, 0);
}

TEST_P(Readers, GreyCentreCountsOnlyWithAllSquares)
{
    const bool alt = GetParam();
    g_altArt = alt;
    PaintCards(alt);
    // allsquares is turned off only after painting, so the cards are the same as in the test above
    // and only the setting differs.
    allsquares = false;
    screen->ReadCards();
    EXPECT_EQ(g_cards[37].called, 0);
    EXPECT_EQ(g_cards[32].called, 1) << "a lit centre counts whatever the setting";
}

TEST_P(Readers, TheOtherArtsInksAndCentresAreNotTaken)
{
    const bool alt = GetParam();
    // The readers expect the opposite art to the one painted, so almost no square may read its
    // painted number.
    g_altArt = !alt;
    allsquares = true;
    PaintCards(alt);
    screen->ReadCards();
    int read = 0;
    for (int i = 0; i < kCardSquares; ++i) {
        if (!IsCentreSquare(i) && g_cards[static_cast<size_t>(i)].number == NumberOf(i)) {
            ++read;
        }
    }
    EXPECT_LT(read, 10) << "squares read in the fonts and inks of the other art";
    EXPECT_EQ(g_cards[37].called, 0) << "grey centre of the other art";
}

TEST_P(Readers, ResultsFieldsInBothLayouts)
{
    // In this test the bool parameter chooses the results layout, not the art.
    g_resultsLayout2 = GetParam();
    const bool layout2 = g_resultsLayout2;
    // The score and result-token rectangles depend on the layout, while the token-count rectangle
    // does not.
    const RECT score = ScoreRect(kAx, kAy, layout2);
    const RECT tokens = ResultTokensRect(kAx, kAy, layout2);
    const RECT count = TokenCountRect(kAx, kAy);
    const ReaderStyle scoreStyle = ScoreStyle(layout2);
    const ReaderStyle tokensStyle = ResultTokensStyle(layout2);
    const ReaderStyle countStyle = TokenCountStyle();
    struct Figures {
        int score, tokens, count;
    };
    // Three sets of figures, including a zero score and a five-digit one. Each set is painted over
    // freshly filled backgrounds, so no digits from the previous set remain.
    for (const Figures f : {Figures{1234, 56, 789}, Figures{0, 7, 10}, Figures{98765, 300, 4}}) {
        canvas->Fill(score, scoreStyle.background);
        canvas->Fill(tokens, tokensStyle.background);
        canvas->Fill(count, countStyle.background);
        RECT scoreArea = synth::DigitArea(score);
        RECT tokensArea = synth::DigitArea(tokens);
        if (layout2) {
            // The two fields share two rows, which neither number uses.
            scoreArea.bottom = tokens.top - 1;
            tokensArea.top = score.bottom + 1;
        }
        synth::DrawNumber(*canvas, scoreArea, f.score, scoreStyle.fontId, scoreStyle.ink);
        synth::DrawNumber(*canvas, tokensArea, f.tokens, tokensStyle.fontId, tokensStyle.ink);
        synth::DrawNumber(*canvas, synth::DigitArea(count), f.count, countStyle.fontId,
                          countStyle.ink);
        EXPECT_EQ(screen->ReadResultTokens(), f.tokens);
        EXPECT_EQ(screen->ReadTokenCount(), f.count);
        EXPECT_EQ(screen->ReadScore(), f.score);
    }
}

// The two instances are named "normal" and "alternative" after the bool parameter.
INSTANTIATE_TEST_SUITE_P(BothArts, Readers, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("alternative") : std::string("normal");
                         });

TEST_F(CardReaders, LitCentreNeedsAHundredAndFiftyPixels)
{
    const RECT box = SquareReadBox(kAx, kAy, 37);
    // This is the lit colour of the normal art. The square is repainted blank on each round, so
    // the pixels from 149 do not carry over to 150.
    const COLORREF lit = CentreLitColour(false);
    for (int pixels : {149, 150}) {
        synth::DrawSquare(*canvas, 37, SquareLook::Blank, 0, false);
        // Whole rows of 24 pixels from the top, then the rest of the count.
        const int rows = pixels / 24;
        canvas->Fill(RECT{box.left, box.top, box.right, box.top + rows - 1}, lit);
        canvas->Fill(RECT{box.left, box.top + rows, box.left + pixels % 24 - 1, box.top + rows},
                     lit);
        // This confirms that exactly `pixels` lit pixels are in the box at tolerance 0, so the
        // threshold really falls between 149 and 150.
        ASSERT_EQ(CountColourInWindowRect(window.hwnd(), lit, box, 0), pixels);
        screen->ReadCards();
        EXPECT_EQ(g_cards[37].called, pixels >= 150 ? 1 : 0) << pixels;
        EXPECT_EQ(g_cards[37].bingoInk, pixels >= 150 ? 1 : 0) << pixels;
    }
}

TEST_F(CardReaders, GreyCentreNeedsTwoHundredPixels)
{
    // A grey centre only counts with allsquares on.
    allsquares = true;
    const RECT box = SquareReadBox(kAx, kAy, 42);
    const COLORREF grey = CentreGreyColour(false);
    for (int pixels : {199, 200}) {
        synth::DrawSquare(*canvas, 42, SquareLook::Blank, 0, false);
        // For 199 pixels: 8 full rows (192 pixels) plus 7 pixels on the ninth row. For 200 pixels:
        // 8 rows plus 8 pixels.
        const int rows = pixels / 24;
        canvas->Fill(RECT{box.left, box.top, box.right, box.top + rows - 1}, grey);
        canvas->Fill(RECT{box.left, box.top + rows, box.left + pixels % 24 - 1, box.top + rows},
                     grey);
        screen->ReadCards();
        EXPECT_EQ(g_cards[42].called, pixels >= 200 ? 1 : 0) << pixels;
        // A grey centre never sets bingoInk, whatever the count.
        EXPECT_EQ(g_cards[42].bingoInk, 0) << pixels;
    }
}

TEST_F(CardReaders, ANumberOnACentreIsReadToo)
{
    // The centre square at 32 is painted with a plain dark number and no lit colour. It is read
    // like any other square but is not called.
    synth::DrawSquare(*canvas, 32, SquareLook::Dark, 45, false);
    screen->ReadCards();
    EXPECT_EQ(g_cards[32].number, 45);
    EXPECT_EQ(g_cards[32].centre, 1);
    EXPECT_EQ(g_cards[32].unreadable, 0);
    EXPECT_EQ(g_cards[32].called, 0);
}

TEST_F(CardReaders, EachReadRebuildsTheList)
{
    synth::DrawSquare(*canvas, 0, SquareLook::Dark, 3, false);
    screen->ReadCards();
    // These values are set by hand to show that the next ReadCards discards them and does not
    // merge them.
    g_cards[0].mark = 1;
    g_cards[0].called = 1;
    synth::DrawSquare(*canvas, 0, SquareLook::Daubed, 0, false);
    // The square is now daubed, so the rebuilt entry has number 0 and is flagged unreadable.
    screen->ReadCards();
    ASSERT_EQ(g_cards.size(), 75u);
    EXPECT_EQ(g_cards[0].mark, 0);
    EXPECT_EQ(g_cards[0].called, 0);
    EXPECT_EQ(g_cards[0].number, 0);
    EXPECT_EQ(g_cards[0].unreadable, 1);
}

TEST_F(CardReaders, BoardCellsLitInAnyOfTheThreeColours)
{
    synth::DrawBoard(*canvas);
    // Squares 0..5 hold 7, 22, 40, 64, 7 and 75.
    const int numbers[] = {7, 22, 40, 64, 7, 75};
    for (int i = 0; i < 6; ++i) {
        synth::DrawSquare(*canvas, i, SquareLook::Dark, numbers[i], false);
    }
    synth::DrawBoardCell(*canvas, 7, kBoardLitColours[0]);
    synth::DrawBoardCell(*canvas, 22, kBoardLitColours[1]);
    synth::DrawBoardCell(*canvas, 64, kBoardLitColours[2]);
    synth::DrawBoardCell(*canvas, 41, kBoardLitColours[0]); // on no card
    // 75 one step off the exact colour: not lit.
    synth::DrawBoardCell(*canvas, 75, kBoardLitColours[1] + 1);
    screen->ReadCards();
    screen->MarkCalledNumbers(g_cards);
    // These are the expected called flags for squares 0..5, holding 7, 22, 40, 64, 7 and 75.
    const int called[] = {1, 1, 0, 1, 1, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g_cards[static_cast<size_t>(i)].called, called[i]) << "square " << i;
    }
    // The remaining squares were not painted in this test, and none of them may be called.
    for (size_t i = 6; i < g_cards.size(); ++i) {
        EXPECT_EQ(g_cards[i].called, 0) << i;
    }
}

TEST_F(CardReaders, OneLitPixelOfTheProbeBoxIsEnough)
{
    synth::DrawBoard(*canvas);
    synth::DrawSquare(*canvas, 20, SquareLook::Dark, 33, false);
    const RECT probe = BoardProbeBox(kAx, kAy, 33);
    // A single pixel in the lit colour at the inclusive bottom-right corner of the probe box for
    // 33 is enough to call square 20.
    canvas->Set(probe.right, probe.bottom, kBoardLitColours[2]);
    screen->ReadCards();
    screen->MarkCalledNumbers(g_cards);
    EXPECT_EQ(g_cards[20].called, 1);
    // Lit just outside the probe box: not called.
    synth::DrawBoardCell(*canvas, 33, synth::kBoardUncalled);
    canvas->Set(probe.right + 1, probe.bottom, kBoardLitColours[2]);
    screen->ReadCards();
    screen->MarkCalledNumbers(g_cards);
    EXPECT_EQ(g_cards[20].called, 0);
}

TEST_F(CardReaders, ADaubedSquareIsMatchedByItsRememberedNumber)
{
    synth::DrawBoard(*canvas);
    synth::DrawSquare(*canvas, 9, SquareLook::Daubed, 0, false);
    synth::DrawBoardCell(*canvas, 50, kBoardLitColours[0]);
    screen->ReadCards();
    // A daubed square reads number 0, so marking falls back on g_rememberedNumbers, indexed by
    // square. Square 9 remembers 50, and 50's cell is lit.
    g_rememberedNumbers.assign(75, 0);
    g_rememberedNumbers[9] = 50;
    screen->MarkCalledNumbers(g_cards);
    EXPECT_EQ(g_cards[9].called, 1);
    // With 74 entries the list no longer has one entry for each square, so it is ignored.
    g_rememberedNumbers.resize(74);
    screen->ReadCards();
    screen->MarkCalledNumbers(g_cards);
    EXPECT_EQ(g_cards[9].called, 0) << "remembered numbers of another length are not used";
}

TEST_F(CardReaders, EmptyFieldsReadZero)
{
    // Nothing is painted in any field, so each reader returns 0.
    EXPECT_EQ(screen->ReadScore(), 0);
    EXPECT_EQ(screen->ReadResultTokens(), 0);
    EXPECT_EQ(screen->ReadTokenCount(), 0);
    EXPECT_EQ(screen->ReadSquareNumber(SquareReadBox(kAx, kAy, 0)), 0);
    EXPECT_EQ(screen->ReadSquareNumberGrey(SquareReadBox(kAx, kAy, 0)), 0);
}

} // namespace
