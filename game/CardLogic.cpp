#include "game/CardLogic.h"

#include <array>

#include "game/StatusString.h"

namespace {

constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 75;

} // namespace

void MarkCalledSquares(std::vector<cardnum>& cards, const std::vector<int>& remembered,
                       const std::function<bool(int number)>& boardShows)
{
    const bool useRemembered = remembered.size() == cards.size();
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        int probed = -1; // -1 not asked yet, else 0 / 1
        for (size_t i = 0; i < cards.size(); ++i) {
            cardnum& square = cards[i];
            const bool matches =
                square.number == number || (useRemembered && remembered[i] == number);
            if (!matches) {
                continue;
            }
            if (probed < 0) {
                probed = boardShows(number) ? 1 : 0;
            }
            if (probed == 1) {
                square.called = 1;
            }
        }
    }
}

void ApplyRememberedNumbers(std::vector<cardnum>& cards, std::vector<int>& remembered,
                            bool predaub, bool missdaub)
{
    if (remembered.size() != cards.size()) {
        remembered.clear();
        for (const cardnum& square : cards) {
            remembered.push_back(square.number);
        }
        return;
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        cardnum& square = cards[i];
        if (square.number != 0) {
            remembered[i] = square.number;
        }
        if (predaub && remembered[i] == 0 && square.unreadable != 0 && square.centre == 0) {
            square.mark = 1;
        }
        if (missdaub && remembered[i] != 0 && square.unreadable != 0 && square.called == 0) {
            square.mark = 1;
        }
    }
}

bool ShowsBetweenGamesScreen(const std::string& status)
{
    static constexpr std::array<int, 13> kPositions = {76, 77, 78, 79, 80, 81, 82,
                                                       83, 84, 85, 86, 87, 97};
    for (int position : kPositions) {
        if (IsShown(status, position)) {
            return true;
        }
    }
    return false;
}
