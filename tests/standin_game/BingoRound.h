// One round of the stand-in's bingo: three 5 x 5 cards side by side (read as
// 5 rows x 15 columns, square index 15r + c, card k = columns 5k .. 5k + 4),
// the call order, daubs, bingo claims and the tallies of the finished game.
// Plain logic, no windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace standin {

constexpr int kSquareCount = 75;
constexpr int kCardCount = 3;
constexpr int kCentreIndices[kCardCount] = {32, 37, 42};

enum class Ink { Dark, Grey };

struct Square {
    int number = 0;          // 0 for a free centre
    Ink ink = Ink::Dark;
    bool centre = false;
    bool greyCentre = false; // a free centre drawn grey instead of lit
    bool daubed = false;
};

struct RoundSettings {
    uint64_t seed = 1;
    int predaub = 0;          // squares daubed when the round starts
    int misdaub = 0;          // uncalled squares a careless hand daubs during the round
    int grey = 0;             // squares drawn in grey ink
    bool greyCentres = false; // free centres drawn grey
    int callsToEnd = 40;      // numbers called before the end-of-game signal (1..75)
};

struct Tallies {
    int numbersCalled = 0;
    int calledDaubed = 0;   // squares whose number was called (or free centres) that are daubed
    int calledMissed = 0;   // the same, not daubed
    int misdaubsMade = 0;   // times an uncalled square became daubed
    int misdaubsLeft = 0;   // uncalled squares still daubed at the end
    int bingosAvailable = 0; // cards that reached a bingo during the round
    int bingosClaimed = 0;
    int bingosMissed = 0;
    int badClaims = 0;
    int score = 0;
    int resultTokens = 0;
    int tokenCount = 0;
};

enum class SquareEffect { Daub, Misdaub, Undaub };
enum class ClaimEffect { Claim, BadClaim };

const char* EffectName(SquareEffect effect);
const char* EffectName(ClaimEffect effect);

class BingoRound {
public:
    explicit BingoRound(const RoundSettings& settings);

    const std::array<Square, kSquareCount>& Squares() const { return m_squares; }
    const std::vector<int>& Called() const { return m_called; }
    const std::vector<int>& CallOrder() const { return m_callOrder; }
    const RoundSettings& Settings() const { return m_settings; }
    bool IsCalled(int number) const;
    // A square whose number has been called, or a free centre.
    bool IsSquareCalled(int index) const;
    int CallsMade() const { return static_cast<int>(m_called.size()); }
    bool CallsDone() const { return CallsMade() >= m_settings.callsToEnd; }

    // Calls the next number of the order; 0 when the calls are done.
    int CallNext();
    SquareEffect ClickSquare(int index);
    ClaimEffect ClickBingo(int card);
    // Daubs one undaubed, uncalled, non-centre square chosen by the round's
    // generator (the careless hand); its index, or -1 when there is none.
    int CarelessDaub();
    // The call counts after which the careless daubs of --misdaub fall.
    const std::vector<int>& CarelessDaubCalls() const { return m_carelessCalls; }

    // A card has a bingo while some row, column or diagonal of it is fully
    // daubed with called squares (its free centre daubed too).
    bool CardHasBingo(int card) const;
    bool CardClaimed(int card) const { return m_claimed[card]; }
    // The bingo button and mark of a card show while it has an unclaimed bingo.
    bool BingoLit(int card) const { return CardHasBingo(card) && !m_claimed[card]; }

    Tallies Tally() const;

    static int CardOf(int index) { return (index % 15) / 5; }
    static int RowOf(int index) { return index / 15; }
    static int ColumnOf(int index) { return index % 15; }
    static int IndexOf(int card, int row, int cardColumn) { return row * 15 + card * 5 + cardColumn; }

private:
    void Daub(int index);
    void NoteBingos();

    RoundSettings m_settings;
    std::array<Square, kSquareCount> m_squares{};
    std::vector<int> m_callOrder;
    std::vector<int> m_called;
    std::array<bool, 76> m_isCalled{};
    std::array<bool, kCardCount> m_claimed{};
    std::array<bool, kCardCount> m_everBingo{};
    std::vector<int> m_carelessCalls;
    uint64_t m_carelessState;
    int m_misdaubsMade = 0;
    int m_badClaims = 0;
};

} // namespace standin
