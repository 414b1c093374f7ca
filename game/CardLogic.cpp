/*
 * Decides, from read values alone, which card squares count as called, which get marked for
 * another click, what a square out of sight keeps, and when a reading belongs to a new game.
 * MarkCalledSquares walks the numbers 1..75 and asks the board callback only for numbers some
 * square matches. The remembered list that ApplyRememberedNumbers keeps lets a square whose number
 * can no longer be read still match its board cell. The caller owns that list and the earlier card
 * list, and each one is used only while its length equals the card list's.
 */
#include "game/CardLogic.h"

#include <array>

#include "game/StatusString.h"

namespace {

// With kHighestCalledNumber this gives the board range 1..75 that MarkCalledSquares walks.
constexpr int kLowestNumber = 1;

} // namespace

void MarkCalledSquares(std::vector<cardnum>& cards, const std::vector<int>& remembered,
                       const std::function<BoardCell(int number)>& boardCell,
                       const std::vector<cardnum>& earlier)
{
    // A remembered or earlier list of another length is ignored, never indexed, so a stale list
    // cannot read past the cards.
    const bool useRemembered = remembered.size() == cards.size();
    const bool haveEarlier = earlier.size() == cards.size();
    for (int number = kLowestNumber; number <= kHighestCalledNumber; ++number) {
        bool asked = false;
        BoardCell cell = BoardCell::Unlit;
        for (size_t i = 0; i < cards.size(); ++i) {
            cardnum& square = cards[i];
            // A square that reads 0 now but remembered 42 still matches board cell 42.
            const bool matches =
                square.number == number || (useRemembered && remembered[i] == number);
            if (!matches) {
                continue;
            }
            // Later squares with the same number reuse the cell already asked for.
            if (!asked) {
                cell = boardCell(number);
                asked = true;
            }
            // Only ever sets `called`; an out-of-sight cell keeps it set only when the earlier
            // square had it.
            if (cell == BoardCell::Lit ||
                (cell == BoardCell::OutOfSight && haveEarlier && earlier[i].called != 0)) {
                square.called = 1;
            }
        }
    }
}

void MarkCalledSquares(std::vector<cardnum>& cards, const std::vector<int>& remembered,
                       const std::function<bool(int number)>& boardShows)
{
    // The wrapper maps true/false to Lit/Unlit, so OutOfSight never arises and the empty earlier
    // list is never read.
    MarkCalledSquares(
        cards, remembered,
        [&boardShows](int number) { return boardShows(number) ? BoardCell::Lit : BoardCell::Unlit; },
        {});
}

void ApplyRememberedNumbers(std::vector<cardnum>& cards, std::vector<int>& remembered,
                            bool predaub, bool missdaub, const SquareMask& inSight)
{
    // Indices past the mask count as out of sight.
    auto seen = [&inSight](size_t i) { return i < inSight.size() && inSight[i]; };
    // This first pass only records numbers (0 for squares out of sight); no mark is set.
    if (remembered.size() != cards.size()) {
        remembered.clear();
        for (size_t i = 0; i < cards.size(); ++i) {
            remembered.push_back(seen(i) ? cards[i].number : 0);
        }
        return;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        cardnum& square = cards[i];
        // The remembered number stays as it was while the square is hidden.
        if (!seen(i)) {
            square.mark = 0;
            continue;
        }
        // A 0 reading never overwrites, so `remembered` holds the last non-zero number.
        if (square.number != 0) {
            remembered[i] = square.number;
        }
        if (predaub && remembered[i] == 0 && square.unreadable != 0 && square.centre == 0) {
            square.mark = 1;
        }
        // Example: remembered 17, reads nothing now, `called` still 0 on entry, so the square is
        // marked.
        if (missdaub && remembered[i] != 0 && square.unreadable != 0 && square.called == 0) {
            square.mark = 1;
        }
    }
}

void ApplyRememberedNumbers(std::vector<cardnum>& cards, std::vector<int>& remembered,
                            bool predaub, bool missdaub)
{
    ApplyRememberedNumbers(cards, remembered, predaub, missdaub, SquareMask().set());
}

void KeepOutOfSightSquares(std::vector<cardnum>& cards, const std::vector<cardnum>& earlier,
                           const SquareMask& inSight)
{
    if (earlier.size() != cards.size()) {
        return;
    }
    for (size_t i = 0; i < cards.size() && i < inSight.size(); ++i) {
        if (!inSight[i]) {
            // The whole square is copied, click point included, then the mark cleared so a stale
            // mark is not clicked again.
            cards[i] = earlier[i];
            cards[i].mark = 0;
        }
    }
}

bool ShowsBetweenGamesScreen(const std::string& status)
{
    static constexpr std::array<int, 3> kPositions = {76, 77, 78};
    for (int position : kPositions) {
        if (IsShown(status, position)) {
            return true;
        }
    }
    return false;
}

bool CarriesOtherNumbers(const std::vector<cardnum>& cards, const SquareMask& inSight,
                         const std::vector<int>& remembered)
{
    if (remembered.size() != cards.size()) {
        return false;
    }
    // Majority vote: 10 agree and 2 differ gives false; 3 agree and 5 differ gives true; a tie or
    // no comparable squares gives false.
    int agree = 0;
    int differ = 0;
    for (size_t i = 0; i < cards.size() && i < inSight.size(); ++i) {
        if (!inSight[i] || cards[i].number == 0 || remembered[i] == 0) {
            continue;
        }
        if (cards[i].number == remembered[i]) {
            ++agree;
        } else {
            ++differ;
        }
    }
    return differ > agree;
}
