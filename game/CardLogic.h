// The decisions on the card squares that need no pixels: matching squares to
// the called-numbers board, the remembered numbers with the daubing marks,
// and when the remembered numbers belong to a finished game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/CardSquare.h"

// Sets `called` on every square whose number n (its own, or else its
// remembered one while the remembered list matches the card list in length)
// is lit on the board. `boardShows(n)` is asked at most once per number, and
// only for numbers some square matches. Never clears `called`.
void MarkCalledSquares(std::vector<cardnum>& cards, const std::vector<int>& remembered,
                       const std::function<bool(int number)>& boardShows);

// After a card reading: keeps each square's last non-zero number in
// `remembered` and marks squares for another click. A list of another length
// is rebuilt from this reading, with no mark set.
//  - predaub: a square that reads nothing and has never given a number
//    (not a centre) was daubed before it could be read: verify it.
//  - missdaub: a square that gave a number before, reads nothing now and is
//    not called was daubed by mistake: undaub it.
void ApplyRememberedNumbers(std::vector<cardnum>& cards, std::vector<int>& remembered,
                            bool predaub, bool missdaub);

// True while a screen that lies between two games shows: a dismiss button
// (76-81), the play-again button (82), a prediction button (83-87) or the
// end-of-game signal (97). The cards read after such a screen has gone are a
// new game's.
bool ShowsBetweenGamesScreen(const std::string& status);
