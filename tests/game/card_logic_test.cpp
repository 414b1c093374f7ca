// Matching squares to the board, the remembered numbers and the daubing marks,
// without pixels.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

#include "game/CardLogic.h"
#include "SyntheticScreen.h"

namespace {

// A card list read from numbers (0 = nothing readable); centres flagged.
std::vector<cardnum> Read(const std::vector<int>& numbers)
{
    // Each number becomes one square: 0 means unreadable with no ink, anything else is readable
    // ink, and indices 32, 37 and 42 are centres whatever they hold, so a list shorter than 33 has
    // no centres.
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
    // The numbers 1 to 75 in order, except that the three centre indices read 0, so a Read of it
    // gives three unreadable centres.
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
        // The indices of every square whose mark is non-zero, to compare whole sets of marks at
        // once.
        if (cards[i].mark != 0) {
            marked.insert(static_cast<int>(i));
        }
    }
    return marked;
}

TEST(MarkCalledSquares, LitNumbersMarkEverySquareHoldingThem)
{
    // Square 3 reads nothing and there is no remembered list, so only 5, 17 and 44 are asked
    // about, and 5 only once although two squares hold it.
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
    // The remembered list has as many entries as there are squares, so square 1, which reads
    // nothing, is asked about as 23; square 2 remembers 0 and is never called.
    MarkCalledSquares(cards, {5, 23, 0}, [](int n) { return n == 23; });
    EXPECT_EQ(cards[1].called, 1);
    EXPECT_EQ(cards[0].called, 0);
    EXPECT_EQ(cards[2].called, 0);
}

TEST(MarkCalledSquares, RememberedNumbersOfAnotherLengthAreIgnored)
{
    std::vector<cardnum> cards = Read({5, 0, 0});
    // Two remembered numbers against three squares: the list is not used, so square 1 is left
    // uncalled.
    MarkCalledSquares(cards, {5, 23}, [](int n) { return n == 23; });
    EXPECT_EQ(cards[1].called, 0);
}

TEST(MarkCalledSquares, NeverClearsCalled)
{
    std::vector<cardnum> cards = Read({9});
    cards[0].called = 1;
    // A board that shows nothing lit leaves an earlier called flag as it was.
    MarkCalledSquares(cards, {}, [](int) { return false; });
    EXPECT_EQ(cards[0].called, 1);
}

TEST(RememberedNumbers, FirstReadingRemembersAndMarksNothing)
{
    std::vector<int> numbers = Numbers75();
    numbers[3] = 0;  // pre-daubed
    std::vector<cardnum> cards = Read(numbers);
    std::vector<int> remembered;
    // An empty remembered list is built from this reading, zeros of the unread square 3 and of the
    // centres included.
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

    // predaub is expected to mark squares never read, such as square 3; missdaub squares read
    // before that now show nothing and were not called, such as square 7.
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
        // The 8 that square 7 showed in the first reading stays remembered after it stops showing.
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
    // Called squares are found before the remembered numbers are applied; square 7, matched by its
    // remembered 8, is called and so gets no mis-daub mark.
    MarkCalledSquares(cards, remembered, [](int n) { return n == 8; });
    ApplyRememberedNumbers(cards, remembered, true, true);
    EXPECT_EQ(cards[7].called, 1);
    EXPECT_TRUE(Marked(cards).empty());
}

TEST(RememberedNumbers, CentresAreNeverVerified)
{
    std::vector<int> remembered;
    std::vector<cardnum> cards = Read(Numbers75());
    // The centres read nothing both times and remember 0, yet with predaub on they get no mark.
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
    // Square 3 remembers 4 now, so only the mis-daub setting could mark it, and that is off here.
    ApplyRememberedNumbers(cards, remembered, true, false);
    EXPECT_TRUE(Marked(cards).empty()) << "no longer a never-read square";
}

TEST(RememberedNumbers, AListOfAnotherLengthIsRebuiltWithoutMarks)
{
    // Three remembered numbers against 75 squares: the list is rebuilt as on a first reading, so
    // square 0, which reads nothing, is not marked even with both settings on.
    std::vector<int> remembered = {1, 2, 3};
    std::vector<int> numbers = Numbers75();
    numbers[0] = 0;
    std::vector<cardnum> cards = Read(numbers);
    ApplyRememberedNumbers(cards, remembered, true, true);
    EXPECT_EQ(remembered.size(), 75u);
    EXPECT_TRUE(Marked(cards).empty());
}

TEST(BetweenGames, OnlyTheThreeScreensThatEndAGame)
{
    // The other dismiss buttons, play again, the prediction buttons and the
    // end-of-game signal can all show while a game's cards are on screen.
    for (int p = 0; p < 100; ++p) {
        // Only positions 76, 77 and 78 alone count as a between-games screen.
        const bool between = p >= 76 && p <= 78;
        EXPECT_EQ(ShowsBetweenGamesScreen(synth::StatusWith({p})), between) << p;
    }
    EXPECT_FALSE(ShowsBetweenGamesScreen(
        synth::StatusWith({79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 93, 94, 95, 96, 97, 98})));
    EXPECT_FALSE(ShowsBetweenGamesScreen(""));
}

SquareMask AllSquares()
{
    // Every position on: every square is in sight.
    return SquareMask().set();
}

SquareMask AllBut(std::initializer_list<int> hidden)
{
    // Every square in sight except the listed indices.
    SquareMask mask = AllSquares();
    for (int index : hidden) {
        mask[static_cast<size_t>(index)] = false;
    }
    return mask;
}

TEST(CarriesOtherNumbers, NumbersInSightThatDisagreeWithTheRememberedOnes)
{
    const std::vector<int> remembered = Numbers75();
    std::vector<int> otherGame;
    for (int n : remembered) {
        // Each number n becomes 1 + (n + 30) % 75, e.g. 1 to 32, 45 to 1 and 75 to 31, so every
        // readable square disagrees while the centres stay 0.
        otherGame.push_back(n == 0 ? 0 : 1 + (n + 30) % 75);
    }
    std::vector<int> oneMisread = remembered;
    // One disagreeing square out of 72 readable ones is expected to count as a misreading, not as
    // other cards.
    oneMisread[63] = 6;
    // Only squares 0 to 2 are readable, and 31 and 33 disagree with the remembered 1 and 3, so two
    // of three read squares differ.
    std::vector<int> mostlyDaubed(75, 0);
    mostlyDaubed[0] = 31;
    mostlyDaubed[1] = 2;
    mostlyDaubed[2] = 33;
    std::vector<int> otherWhereHidden = remembered;
    // Squares 10 to 13 disagree but are hidden by the mask in their case.
    for (int index : {10, 11, 12, 13}) {
        otherWhereHidden[static_cast<size_t>(index)] = 70;
    }
    std::vector<int> neverRead = remembered;
    // The first 40 remembered entries are 0, so only squares 40 to 74 other than centre 42, 34
    // squares, are compared, and all of them differ.
    for (size_t i = 0; i < 40; ++i) {
        neverRead[i] = 0;
    }

    struct Case {
        const char* name;
        std::vector<int> reading;
        SquareMask inSight;
        std::vector<int> remembered;
        bool other;
    };
    const Case cases[] = {
        {"the same cards", remembered, AllSquares(), remembered, false},
        {"a new game's cards", otherGame, AllSquares(), remembered, true},
        {"a new game's cards, some out of sight", otherGame, AllBut({0, 1, 2, 3, 4, 15, 16, 17}),
         remembered, true},
        {"one misread square", oneMisread, AllSquares(), remembered, false},
        {"daubed squares do not count: 2 of 3 differ", mostlyDaubed, AllSquares(), remembered,
         true},
        {"squares out of sight do not count", otherWhereHidden, AllBut({10, 11, 12, 13}),
         remembered, false},
        {"squares never read do not count", otherGame, AllSquares(), neverRead, true},
        {"nothing remembered yet", otherGame, AllSquares(), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.other, CarriesOtherNumbers(Read(c.reading), c.inSight, c.remembered));
    }
}

TEST(SquaresOutOfSight, KeepWhatTheLastReadingKnewWithoutAMark)
{
    // Earlier, square 5 was called and square 6 was marked; now square 5 reads nothing, square 7
    // reads nothing while in sight, and squares 5 and 6 are out of sight.
    std::vector<cardnum> earlier = Read(Numbers75());
    earlier[5].called = 1;
    earlier[6].mark = 1;
    std::vector<int> now = Numbers75();
    now[5] = 0;
    now[7] = 0;
    std::vector<cardnum> cards = Read(now);
    cards[5].unreadable = 0; // out of sight: not read at all
    KeepOutOfSightSquares(cards, earlier, AllBut({5, 6}));
    EXPECT_EQ(cards[5].number, 6);
    EXPECT_EQ(cards[5].called, 1);
    EXPECT_EQ(cards[6].number, 7);
    EXPECT_EQ(cards[6].mark, 0);
    EXPECT_EQ(cards[7].number, 0) << "in sight: this reading stands";

    // Nothing to keep from a list of another length.
    std::vector<cardnum> fresh = Read(now);
    // With an empty earlier list there is nothing to copy, so the square out of sight keeps its 0.
    KeepOutOfSightSquares(fresh, {}, AllBut({5}));
    EXPECT_EQ(fresh[5].number, 0);
}

TEST(SquaresOutOfSight, AreNeitherRememberedNorMarked)
{
    std::vector<int> first = Numbers75();
    first[3] = 0;
    std::vector<int> remembered;
    std::vector<cardnum> cards = Read(first);
    // Square 9 showed 10 but was out of sight, so its remembered entry stays 0.
    ApplyRememberedNumbers(cards, remembered, true, true, AllBut({9}));
    EXPECT_EQ(remembered[9], 0) << "rebuilt without the square out of sight";
    EXPECT_EQ(remembered[8], 9);

    // Squares 3 (never read) and 8 (read before) read nothing now, out of
    // sight: no marks; a misread number out of sight is not remembered.
    std::vector<int> second = first;
    // Square 8 now reads nothing and square 9 misreads as 6; with squares 3, 8 and 9 hidden, no
    // mark is made and neither number is taken.
    second[8] = 0;
    second[9] = 6;
    cards = Read(second);
    cards[8].mark = 1; // what an earlier scan left on it
    ApplyRememberedNumbers(cards, remembered, true, true, AllBut({3, 8, 9}));
    EXPECT_TRUE(Marked(cards).empty());
    EXPECT_EQ(remembered[8], 9);
    EXPECT_EQ(remembered[9], 0);

    // In sight again: the marks follow the settings.
    ApplyRememberedNumbers(cards, remembered, true, true, AllSquares());
    // Square 3, never read, takes the pre-daub mark; square 8, read before and blank now, takes
    // the mis-daub mark; square 9, in sight at last, remembers 6.
    EXPECT_EQ(Marked(cards), (std::set<int>{3, 8}));
    EXPECT_EQ(remembered[9], 6);
}

TEST(MarkCalledSquares, ABoardCellOutOfSightKeepsWhatTheLastReadingKnew)
{
    // The board's answer for 23, whether square 1 was called in the earlier list, whether an
    // earlier list is passed, and the called value expected for square 1.
    struct Case {
        const char* name;
        BoardCell cell;
        bool earlierCalled;
        bool haveEarlier;
        uint8_t called;
    };
    const Case cases[] = {
        {"lit", BoardCell::Lit, false, true, 1},
        {"unlit", BoardCell::Unlit, true, true, 0},
        {"out of sight, called before", BoardCell::OutOfSight, true, true, 1},
        {"out of sight, not called before", BoardCell::OutOfSight, false, true, 0},
        {"out of sight, no earlier list", BoardCell::OutOfSight, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<cardnum> earlier = Read({5, 23, 0});
        earlier[1].called = c.earlierCalled ? 1 : 0;
        // Square 1 reads nothing now (daubed): it matches 23 by its remembered number.
        std::vector<cardnum> cards = Read({5, 0, 0});
        std::vector<int> asked;
        MarkCalledSquares(
            cards, {5, 23, 0},
            [&](int n) {
                asked.push_back(n);
                // Only 23 gets the case's answer; every other number reads as unlit.
                return n == 23 ? c.cell : BoardCell::Unlit;
            },
            c.haveEarlier ? earlier : std::vector<cardnum>{});
        EXPECT_EQ(cards[1].called, c.called);
        EXPECT_EQ(cards[0].called, 0);
        // Square 2 remembers 0, so only 5 and 23 are asked about, once each.
        EXPECT_EQ(asked, (std::vector<int>{5, 23}));
    }
}

} // namespace
