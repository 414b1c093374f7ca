// Matching squares to the board, the remembered numbers and the daubing marks,
// without pixels.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/CardLogic.h"
#include "SyntheticScreen.h"

namespace {

// A card list read from numbers (0 = nothing readable); centres flagged.
std::vector<cardnum> Read(const std::vector<int>& numbers)
{
    std::vector<cardnum> cards;
    for (size_t i = 0; i < numbers.size(); ++i) {
        cardnum square;
        square.number = numbers[i];
        square.unreadable = numbers[i] == 0 ? 1 : 0;
        square.bingoInk = numbers[i] != 0 ? 1 : 0;
        square.centre = (i == 32 || i == 37 || i == 42) ? 1 : 0;
        cards.push_back(square);
    }
    return cards;
}

std::vector<int> Numbers75()
{
    std::vector<int> numbers;
    for (int i = 0; i < 75; ++i) {
        numbers.push_back(i + 1);
    }
    numbers[32] = numbers[37] = numbers[42] = 0;
    return numbers;
}

std::set<int> Marked(const std::vector<cardnum>& cards)
{
    std::set<int> marked;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].mark != 0) {
            marked.insert(static_cast<int>(i));
        }
    }
    return marked;
}

TEST(MarkCalledSquares, LitNumbersMarkEverySquareHoldingThem)
{
    std::vector<cardnum> cards = Read({5, 17, 5, 0, 44});
    std::vector<int> asked;
    MarkCalledSquares(cards, {}, [&](int n) {
        asked.push_back(n);
        return n == 5;
    });
    EXPECT_EQ(asked, (std::vector<int>{5, 17, 44})) << "each matched number asked once, in order";
    EXPECT_EQ(cards[0].called, 1);
    EXPECT_EQ(cards[2].called, 1);
    EXPECT_EQ(cards[1].called, 0);
    EXPECT_EQ(cards[3].called, 0);
    EXPECT_EQ(cards[4].called, 0);
}

TEST(MarkCalledSquares, ADaubedSquareMatchesByItsRememberedNumber)
{
    std::vector<cardnum> cards = Read({5, 0, 0});
    MarkCalledSquares(cards, {5, 23, 0}, [](int n) { return n == 23; });
    EXPECT_EQ(cards[1].called, 1);
    EXPECT_EQ(cards[0].called, 0);
    EXPECT_EQ(cards[2].called, 0);
}

TEST(MarkCalledSquares, RememberedNumbersOfAnotherLengthAreIgnored)
{
    std::vector<cardnum> cards = Read({5, 0, 0});
    MarkCalledSquares(cards, {5, 23}, [](int n) { return n == 23; });
    EXPECT_EQ(cards[1].called, 0);
}

TEST(MarkCalledSquares, NeverClearsCalled)
{
    std::vector<cardnum> cards = Read({9});
    cards[0].called = 1;
    MarkCalledSquares(cards, {}, [](int) { return false; });
    EXPECT_EQ(cards[0].called, 1);
}

TEST(RememberedNumbers, FirstReadingRemembersAndMarksNothing)
{
    std::vector<int> numbers = Numbers75();
    numbers[3] = 0;  // pre-daubed
    std::vector<cardnum> cards = Read(numbers);
    std::vector<int> remembered;
    ApplyRememberedNumbers(cards, remembered, true, true);
    EXPECT_EQ(remembered, numbers);
    EXPECT_TRUE(Marked(cards).empty());
}

TEST(RememberedNumbers, MarksFollowTheSettings)
{
    // Reading 1: square 3 shows nothing (pre-daubed), square 7 shows 8.
    std::vector<int> first = Numbers75();
    first[3] = 0;
    // Reading 2: square 7 is daubed now; its 8 has not been called.
    std::vector<int> second = first;
    second[7] = 0;

    struct Case {
        bool predaub;
        bool missdaub;
        std::set<int> marked;
    };
    const Case cases[] = {
        {false, false, {}},
        {true, false, {3}},
        {false, true, {7}},
        {true, true, {3, 7}},
    };
    for (const Case& c : cases) {
        std::vector<int> remembered;
        std::vector<cardnum> cards = Read(first);
        ApplyRememberedNumbers(cards, remembered, c.predaub, c.missdaub);
        cards = Read(second);
        ApplyRememberedNumbers(cards, remembered, c.predaub, c.missdaub);
        EXPECT_EQ(Marked(cards), c.marked) << c.predaub << c.missdaub;
        EXPECT_EQ(remembered[7], 8) << "a hidden number is still remembered";
        EXPECT_EQ(remembered[3], 0);
    }
}

TEST(RememberedNumbers, ACalledDaubedSquareIsNotAMisdaub)
{
    std::vector<int> remembered;
    std::vector<cardnum> cards = Read(Numbers75());
    ApplyRememberedNumbers(cards, remembered, true, true);
    std::vector<int> now = Numbers75();
    now[7] = 0;
    cards = Read(now);
    MarkCalledSquares(cards, remembered, [](int n) { return n == 8; });
    ApplyRememberedNumbers(cards, remembered, true, true);
    EXPECT_EQ(cards[7].called, 1);
    EXPECT_TRUE(Marked(cards).empty());
}

TEST(RememberedNumbers, CentresAreNeverVerified)
{
    std::vector<int> remembered;
    std::vector<cardnum> cards = Read(Numbers75());
    ApplyRememberedNumbers(cards, remembered, true, false);
    cards = Read(Numbers75());
    ApplyRememberedNumbers(cards, remembered, true, false);
    EXPECT_TRUE(Marked(cards).empty());
}

TEST(RememberedNumbers, ASquareReadLaterIsRememberedAndNoLongerVerified)
{
    std::vector<int> numbers = Numbers75();
    numbers[3] = 0;
    std::vector<int> remembered;
    std::vector<cardnum> cards = Read(numbers);
    ApplyRememberedNumbers(cards, remembered, true, true);
    cards = Read(Numbers75());  // the pre-daub was undone: 4 shows
    ApplyRememberedNumbers(cards, remembered, true, true);
    EXPECT_EQ(remembered[3], 4);
    cards = Read(numbers);      // daubed again, 4 not called: a mis-daub now
    ApplyRememberedNumbers(cards, remembered, true, false);
    EXPECT_TRUE(Marked(cards).empty()) << "no longer a never-read square";
}

TEST(RememberedNumbers, AListOfAnotherLengthIsRebuiltWithoutMarks)
{
    std::vector<int> remembered = {1, 2, 3};
    std::vector<int> numbers = Numbers75();
    numbers[0] = 0;
    std::vector<cardnum> cards = Read(numbers);
    ApplyRememberedNumbers(cards, remembered, true, true);
    EXPECT_EQ(remembered.size(), 75u);
    EXPECT_TRUE(Marked(cards).empty());
}

TEST(BetweenGames, DismissPlayAgainPredictAndEndScreens)
{
    for (int p = 0; p < 100; ++p) {
        const bool between = (p >= 76 && p <= 87) || p == 97;
        EXPECT_EQ(ShowsBetweenGamesScreen(synth::StatusWith({p})), between) << p;
    }
    EXPECT_FALSE(ShowsBetweenGamesScreen(synth::StatusWith({88, 89, 90, 91, 93, 94, 95, 96, 98})));
    EXPECT_FALSE(ShowsBetweenGamesScreen(""));
}

} // namespace
