// What of the cards, the board and the bingo buttons one scan could see and
// can click. A square or board cell is in sight when its whole read box is on
// a monitor and shows the game window itself: only then do the screenshot's
// pixels there belong to the game. A target is clickable when its click box is.
#pragma once

#include <array>
#include <bitset>

#include "game/CardSquare.h"

inline constexpr int kHighestCalledNumber = 75;

// One bit per card square, by square index (15 * row + column).
using SquareMask = std::bitset<kCardSquares>;
// One bit per board cell, by its number (1..75); bit 0 is unused.
using BoardMask = std::bitset<kHighestCalledNumber + 1>;

struct CardsInSight {
    SquareMask squares;
    BoardMask boardCells;

    static CardsInSight All()
    {
        CardsInSight all;
        all.squares.set();
        all.boardCells.set();
        return all;
    }
};

// Which click targets of the cards can take a click now. The worker reads a
// copy made with its cards, so it never asks the window system itself.
struct ClickableTargets {
    SquareMask squares;
    // By card, left to right: the bingo buttons 88, 90 and 89.
    std::array<bool, 3> bingoButtons{};

    static ClickableTargets All()
    {
        ClickableTargets all;
        all.squares.set();
        all.bingoButtons = {true, true, true};
        return all;
    }

    bool operator==(const ClickableTargets&) const = default;
};
