// How each number field of the game is read: digit font, ink, background and
// the ink tolerance of the two-colour filter, with the art and results layout
// they change with; and the colours of the card centres and the board.
#pragma once

#include <windows.h>

struct ReaderStyle {
    int fontId;
    COLORREF ink;
    COLORREF background;
    int tolerance;
};

ReaderStyle SquareDarkStyle(bool altArt);
ReaderStyle SquareGreyStyle(bool altArt);
ReaderStyle ResultTokensStyle(bool layout2);
ReaderStyle TokenCountStyle();
ReaderStyle ScoreStyle(bool layout2);

// A free centre square is lit (taken as called, bingo ink) or grey (called
// only while every square is daubed).
COLORREF CentreLitColour(bool altArt);
COLORREF CentreGreyColour(bool altArt);
inline constexpr int kCentreLitTolerance = 20;
inline constexpr int kCentreLitPixels = 150;
inline constexpr int kCentreGreyTolerance = 15;
inline constexpr int kCentreGreyPixels = 200;

// A board cell is lit when any pixel of its probe box has one of these colours exactly.
inline constexpr COLORREF kBoardLitColours[3] = {0x02F566, 0x4DB6F9, 0xA0BCD4};
