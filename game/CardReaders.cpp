// The card and board readers and the number readers.
#include "game/CardLogic.h"
#include "game/GameScreen.h"
#include "game/NumberReaders.h"
#include "game/ScanPicture.h"
#include "game/ScreenLayout.h"
#include "game/ShotTextReader.h"
#include "settings/Settings.h"

namespace {

// The one-pixel glyph gap passed to both text readers.
constexpr int kGlyphGap = 1;

// Both paths use the same font, ink, background and tolerance: the screenshot is read when
// GamePixels holds one, else the window through textRecog, whose parameters are reset on every
// call. ParseNumber turns the text into the number, 0 when none is read.
int ReadNumber(GameScreen& screen, RECT area, const ReaderStyle& style)
{
    screen.textRecog.SetParams(screen.gameWindow, screen.anchorX, screen.anchorY, style.fontId);
    const GamePixels pixels(screen.gameWindow);
    const std::string text =
        pixels.Shot() != nullptr
            ? ReadShotText(*pixels.Shot(), area, style.fontId, style.ink, style.background,
                           style.tolerance, kGlyphGap, true)
            : screen.textRecog.ReadText(area, style.ink, style.background, false, style.tolerance,
                                        kGlyphGap, true);
    return ParseNumber(text);
}

} // namespace

// ReaderStyle fields are font id, ink, background and tolerance; the alternative art has its own
// font sets and tolerances.
ReaderStyle SquareDarkStyle(bool altArt)
{
    return altArt ? ReaderStyle{2005, 0x000000, 0xFFFFFF, 15}
                  : ReaderStyle{2002, 0x040404, 0xFFFFFF, 20};
}

ReaderStyle SquareGreyStyle(bool altArt)
{
    return altArt ? ReaderStyle{2006, 0x444444, 0xFFFFFF, 1}
                  : ReaderStyle{2004, 0x4E4F4F, 0xFFFFFF, 10};
}

// The second results layout swaps ink and background, so the text is read as white on black.
ReaderStyle ResultTokensStyle(bool layout2)
{
    return layout2 ? ReaderStyle{2001, 0xFFFFFF, 0x000000, 25}
                   : ReaderStyle{2001, 0x061631, 0xFFFFFF, 0};
}

ReaderStyle TokenCountStyle()
{
    return ReaderStyle{2001, 0x061631, 0xFFFFFF, 0};
}

ReaderStyle ScoreStyle(bool layout2)
{
    return layout2 ? ReaderStyle{2003, 0xFFFFFF, 0x000000, 25}
                   : ReaderStyle{2003, 0xEEFBFD, 0x000000, 20};
}

COLORREF CentreLitColour(bool altArt)
{
    return altArt ? 0xFFFFFF : 0xE8F3F7;
}

COLORREF CentreGreyColour(bool altArt)
{
    return altArt ? 0xD6D6D6 : 0xBBBEC4;
}

// Dark-ink font set; ReadCards tries it before the grey one.
int GameScreen::ReadSquareNumber(RECT rect)
{
    return ReadNumber(*this, rect, SquareDarkStyle(g_altArt));
}

int GameScreen::ReadSquareNumberGrey(RECT rect)
{
    return ReadNumber(*this, rect, SquareGreyStyle(g_altArt));
}

int GameScreen::ReadResultTokens()
{
    return ReadNumber(*this, ResultTokensRect(anchorX, anchorY, g_resultsLayout2),
                      ResultTokensStyle(g_resultsLayout2));
}

int GameScreen::ReadTokenCount()
{
    return ReadNumber(*this, TokenCountRect(anchorX, anchorY), TokenCountStyle());
}

int GameScreen::ReadScore()
{
    return ReadNumber(*this, ScoreRect(anchorX, anchorY, g_resultsLayout2),
                      ScoreStyle(g_resultsLayout2));
}

void GameScreen::ReadCards()
{
    ReadCards(SquareMask().set());
}

// Always pushes 75 squares in index order, so g_cards[i] is square index i, and every square has
// its click point even when out of sight.
void GameScreen::ReadCards(const SquareMask& inSight)
{
    g_cards.clear();
    const bool alt = g_altArt;
    const GamePixels pixels(gameWindow);
    for (int index = 0; index < kCardSquares; ++index) {
        const RECT box = SquareReadBox(anchorX, anchorY, index);
        const POINT centre = SquareCentre(anchorX, anchorY, index);
        cardnum square;
        square.x = centre.x;
        square.y = centre.y;
        // A hidden square keeps number 0 with `unreadable` 0, so it carries no reading at all.
        if (!inSight[static_cast<size_t>(index)]) {
            // Its pixels are not the game's: nothing is read from them.
            square.centre = IsCentreSquare(index) ? 1 : 0;
            g_cards.push_back(square);
            continue;
        }
        // Only a number read in the dark font sets bingoInk; ChooseClickTarget in Engine.cpp
        // clicks a grey-read square only while allsquares is on.
        square.number = ReadSquareNumber(box);
        if (square.number != 0) {
            square.bingoInk = 1;
        } else {
            square.number = ReadSquareNumberGrey(box);
        }
        if (IsCentreSquare(index)) {
            square.centre = 1;
            // A lit centre counts as called with bingoInk; a grey centre counts as called only
            // under allsquares, and without bingoInk.
            if (pixels.CountColour(CentreLitColour(alt), box, kCentreLitTolerance) >=
                kCentreLitPixels) {
                square.bingoInk = 1;
                square.called = 1;
            } else if (allsquares.load() &&
                       pixels.CountColour(CentreGreyColour(alt), box, kCentreGreyTolerance) >=
                           kCentreGreyPixels) {
                square.called = 1;
            }
        }
        // Set after both fonts fail, and for a centre square that shows no number.
        if (square.number == 0) {
            square.unreadable = 1;
        }
        g_cards.push_back(square);
    }
}

void GameScreen::MarkCalledNumbers(std::vector<cardnum>& cards)
{
    MarkCalledNumbers(cards, BoardMask().set(), {});
}

// One GamePixels serves every board probe of this call.
void GameScreen::MarkCalledNumbers(std::vector<cardnum>& cards, const BoardMask& cellsInSight,
                                   const std::vector<cardnum>& earlier)
{
    const GamePixels pixels(gameWindow);
    auto cell = [this, &pixels, &cellsInSight](int number) {
        // Bit n is board cell n; a hidden cell answers OutOfSight so that `earlier` decides.
        if (!cellsInSight[static_cast<size_t>(number)]) {
            return BoardCell::OutOfSight;
        }
        const RECT probe = BoardProbeBox(anchorX, anchorY, number);
        // One pixel of any lit colour, at tolerance 0, makes the cell lit; the first colour found
        // ends the search.
        for (COLORREF colour : kBoardLitColours) {
            if (pixels.CountColour(colour, probe, 0) > 0) {
                return BoardCell::Lit;
            }
        }
        return BoardCell::Unlit;
    };
    // The remembered numbers let a square whose number a daub now hides still match its cell.
    MarkCalledSquares(cards, g_rememberedNumbers, cell, earlier);
}
