// The decisions on the card squares that need no pixels: matching squares to
// the called-numbers board, the remembered numbers with the daubing marks,
// what a square out of sight keeps, and when the remembered numbers belong to
// another game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/CardSquare.h"
#include "game/CardsInSight.h"

// What one board cell shows in this scan.
enum class BoardCell { Unlit, Lit, OutOfSight };

// Sets `called` on every square whose number n (its own, or else its
// remembered one while the remembered list matches the card list in length)
// is lit on the board. `boardCell(n)` is asked at most once per number, and
// only for numbers some square matches. A cell out of sight leaves each
// matching square as `earlier` (the last list, when of the same length) knew
// it. Never clears `called`.
void MarkCalledSquares(std::vector<cardnum>& cards, const std::vector<int>& remembered,
                       const std::function<BoardCell(int number)>& boardCell,
                       const std::vector<cardnum>& earlier);
// The same with every board cell in sight.
void MarkCalledSquares(std::vector<cardnum>& cards, const std::vector<int>& remembered,
                       const std::function<bool(int number)>& boardShows);

// After a card reading: keeps each square's last non-zero number in
// `remembered` and marks squares for another click. A list of another length
// is rebuilt from this reading, with no mark set. Squares out of sight are
// neither remembered nor marked.
//  - predaub: a square that reads nothing and has never given a number
//    (not a centre) was daubed before it could be read: verify it.
//  - missdaub: a square that gave a number before, reads nothing now and is
//    not called was daubed by mistake: undaub it.
void ApplyRememberedNumbers(std::vector<cardnum>& cards, std::vector<int>& remembered,
                            bool predaub, bool missdaub, const SquareMask& inSight);
// The same with every square in sight.
void ApplyRememberedNumbers(std::vector<cardnum>& cards, std::vector<int>& remembered,
                            bool predaub, bool missdaub);

// A square out of sight was not read: it takes what `earlier` (the last card
// list, when of the same length) knew of it, without a mark.
void KeepOutOfSightSquares(std::vector<cardnum>& cards, const std::vector<cardnum>& earlier,
                           const SquareMask& inSight);

// True while one of the three screens that the game shows between games
// (76-78) shows: the cards read once it has gone are a new game's.
bool ShowsBetweenGamesScreen(const std::string& status);

// True when the squares in sight of this reading carry other numbers than
// those remembered for them: a new game's cards that came without a screen
// between games. Squares that read nothing, or were never read, do not
// count; a stray misread square is outvoted by those that agree.
bool CarriesOtherNumbers(const std::vector<cardnum>& cards, const SquareMask& inSight,
                         const std::vector<int>& remembered);
