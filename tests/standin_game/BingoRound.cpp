/*
 * Builds a round from its settings: cards, grey squares, call order and predaubs all come from one
 * generator seeded from settings.seed. Calls, clicks and careless daubs then change the squares,
 * and each new call or daub rechecks the cards, so a bingo once reached stays counted even if
 * later undone. Tally turns the final state into counts and a score.
 */
#include "BingoRound.h"

#include <algorithm>

#include "StandinRng.h"

namespace standin {

const char* EffectName(SquareEffect effect) {
    switch (effect) {
    case SquareEffect::Daub: return "daub";
    case SquareEffect::Misdaub: return "misdaub";
    case SquareEffect::Undaub: return "undaub";
    }
    return "none";
}

const char* EffectName(ClaimEffect effect) {
    return effect == ClaimEffect::Claim ? "claim" : "bad_claim";
}

BingoRound::BingoRound(const RoundSettings& settings) : m_settings(settings) {
    // Clamped to 1..75 so CallsDone is reached within the 75-number order; the careless-call
    // spacing below uses the clamped value.
    m_settings.callsToEnd = std::clamp(m_settings.callsToEnd, 1, 75);
    // Every shuffle below draws from this generator in turn, so their order decides which draws
    // each one gets.
    StandinRng rng(settings.seed * 7919u + 17u);

    // Card column j holds five different numbers of 15j + 1 .. 15j + 15.
    for (int card = 0; card < kCardCount; ++card) {
        for (int column = 0; column < 5; ++column) {
            std::vector<int> pool;
            for (int n = 1; n <= 15; ++n) pool.push_back(15 * column + n);
            rng.Shuffle(pool);
            for (int row = 0; row < 5; ++row) {
                Square& square = m_squares[IndexOf(card, row, column)];
                // Row 2, column 2 of card k is index 32 + 5k (32, 37, 42); it keeps number 0 and
                // always counts as called.
                if (row == 2 && column == 2) {
                    square.centre = true;
                    square.greyCentre = settings.greyCentres;
                } else {
                    // The first five of the shuffled fifteen, so a column never repeats a number.
                    square.number = pool[row];
                }
            }
        }
    }

    std::vector<int> plain;
    for (int i = 0; i < kSquareCount; ++i) {
        if (!m_squares[i].centre) plain.push_back(i);
    }
    std::vector<int> greyPick = plain;
    rng.Shuffle(greyPick);
    // Capped at the 72 non-centre squares, so a larger setting greys them all.
    for (int i = 0; i < std::min<int>(settings.grey, static_cast<int>(greyPick.size())); ++i) {
        m_squares[greyPick[i]].ink = Ink::Grey;
    }

    for (int n = 1; n <= 75; ++n) m_callOrder.push_back(n);
    rng.Shuffle(m_callOrder);

    std::vector<int> prePick = plain;
    rng.Shuffle(prePick);
    // Nothing is called yet, so each of these daubs also counts as a misdaub in the tallies.
    for (int i = 0; i < std::min<int>(settings.predaub, static_cast<int>(prePick.size())); ++i) {
        Daub(prePick[i]);
    }

    // Careless daubs fall evenly over the calls.
    for (int i = 0; i < std::max(0, settings.misdaub); ++i) {
        // Example: callsToEnd 40 and misdaub 3 give calls 10, 20 and 30; with more misdaubs than
        // calls the quotient can be 0 and is raised to 1.
        int at = (i + 1) * m_settings.callsToEnd / (settings.misdaub + 1);
        m_carelessCalls.push_back(std::max(1, at));
    }
    // Drawn after all shuffles, so the careless hand's picks leave the round's layout alone.
    m_carelessState = rng.Next();
}

bool BingoRound::IsCalled(int number) const {
    return number >= 1 && number <= 75 && m_isCalled[number];
}

bool BingoRound::IsSquareCalled(int index) const {
    if (index < 0 || index >= kSquareCount) return false;
    const Square& square = m_squares[index];
    return square.centre || IsCalled(square.number);
}

int BingoRound::CallNext() {
    if (CallsDone()) return 0;
    // The next number is the order entry at the count made so far.
    int number = m_callOrder[m_called.size()];
    m_called.push_back(number);
    m_isCalled[number] = true;
    NoteBingos();
    return number;
}

void BingoRound::Daub(int index) {
    Square& square = m_squares[index];
    // A second daub of the same square changes nothing and isn't counted again.
    if (square.daubed) return;
    square.daubed = true;
    if (!IsSquareCalled(index)) ++m_misdaubsMade;
    NoteBingos();
}

SquareEffect BingoRound::ClickSquare(int index) {
    Square& square = m_squares[index];
    // Undaubing leaves the misdaub count and the cards' reached bingos as they were.
    if (square.daubed) {
        square.daubed = false;
        return SquareEffect::Undaub;
    }
    bool called = IsSquareCalled(index);
    Daub(index);
    return called ? SquareEffect::Daub : SquareEffect::Misdaub;
}

ClaimEffect BingoRound::ClickBingo(int card) {
    // A claimed card no longer lights, so claiming it again is a bad claim, as is a card out of
    // range.
    if (card >= 0 && card < kCardCount && BingoLit(card)) {
        m_claimed[card] = true;
        return ClaimEffect::Claim;
    }
    ++m_badClaims;
    return ClaimEffect::BadClaim;
}

int BingoRound::CarelessDaub() {
    std::vector<int> free;
    for (int i = 0; i < kSquareCount; ++i) {
        if (!m_squares[i].centre && !m_squares[i].daubed && !IsSquareCalled(i)) free.push_back(i);
    }
    if (free.empty()) return -1;
    // Picks among undaubed, uncalled squares, then stores the generator's next value so the
    // following careless daub draws afresh.
    StandinRng rng(m_carelessState);
    int index = free[rng.Below(static_cast<int>(free.size()))];
    m_carelessState = rng.Next();
    Daub(index);
    return index;
}

bool BingoRound::CardHasBingo(int card) const {
    if (card < 0 || card >= kCardCount) return false;
    auto good = [&](int row, int column) {
        int index = IndexOf(card, row, column);
        // A free centre is always called but still has to be daubed to count.
        return m_squares[index].daubed && IsSquareCalled(index);
    };
    for (int i = 0; i < 5; ++i) {
        bool row = true;
        bool column = true;
        for (int j = 0; j < 5; ++j) {
            row = row && good(i, j);
            column = column && good(j, i);
        }
        if (row || column) return true;
    }
    bool diagonal = true;
    bool anti = true;
    for (int i = 0; i < 5; ++i) {
        diagonal = diagonal && good(i, i);
        anti = anti && good(i, 4 - i);
    }
    return diagonal || anti;
}

void BingoRound::NoteBingos() {
    for (int card = 0; card < kCardCount; ++card) {
        // Only ever set, never cleared, so bingosAvailable counts cards that reached a bingo at
        // any point.
        if (CardHasBingo(card)) m_everBingo[card] = true;
    }
}

Tallies BingoRound::Tally() const {
    Tallies t;
    t.numbersCalled = CallsMade();
    for (int i = 0; i < kSquareCount; ++i) {
        const Square& square = m_squares[i];
        if (IsSquareCalled(i)) {
            (square.daubed ? t.calledDaubed : t.calledMissed) += 1;
        } else if (square.daubed) {
            ++t.misdaubsLeft;
        }
    }
    t.misdaubsMade = m_misdaubsMade;
    for (int card = 0; card < kCardCount; ++card) {
        if (m_everBingo[card]) ++t.bingosAvailable;
        if (m_claimed[card]) ++t.bingosClaimed;
    }
    t.bingosMissed = t.bingosAvailable - t.bingosClaimed;
    t.badClaims = m_badClaims;
    // Example: 20 called daubs, one claim, one bad claim and two misdaubs score 200 + 100 - 20 -
    // 10 = 270; a negative total becomes 0.
    t.score = std::max(0, 10 * t.calledDaubed + 100 * t.bingosClaimed - 20 * t.badClaims -
                              5 * t.misdaubsMade);
    t.resultTokens = 5 * t.bingosClaimed;
    // One token per five called daubs, rounded down: 14 give 2.
    t.tokenCount = t.calledDaubed / 5;
    return t;
}

} // namespace standin
