// The run counters' state machine on a fake game screen: each case is a run of
// scans from the state the program starts in, with what the counters must show
// after the last one.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "app/RunCounters.h"

namespace {

enum class Anchor { Other, BoardArt, Layout2 };

// What one scan shows the counters.
struct Scan {
    Anchor anchor = Anchor::Other;
    std::vector<int> shown;  // status positions showing 'X'
    bool inFront = true;
    int cardBingos = 0;
    int resultTokens = 0;
    int tokenCount = 0;
    int score = 0;
};

class FakeGame : public CounterReadings {
public:
    explicit FakeGame(const Scan& scan) : m_scan(scan) {}
    bool AnchorByBoardArt() const override { return m_scan.anchor == Anchor::BoardArt; }
    bool ResultsLayout2() const override { return m_scan.anchor == Anchor::Layout2; }
    bool IsGameForeground() const override { return m_scan.inFront; }
    int CountCardBingos() override { return m_bingosReset ? 0 : m_scan.cardBingos; }
    void ResetCardBingos() override { m_bingosReset = true; }
    int ReadResultTokens() override { return m_scan.resultTokens; }
    int ReadTokenCount() override { return m_scan.tokenCount; }
    int ReadScore() override { return m_scan.score; }

private:
    Scan m_scan;
    bool m_bingosReset = false;
};

std::string StatusShowing(const std::vector<int>& positions)
{
    std::string status(100, '.');
    for (int position : positions) {
        status[position] = 'X';
    }
    return status;
}

CounterLinesChanged Count(const Scan& scan)
{
    FakeGame game(scan);
    return UpdateRunCounters(StatusShowing(scan.shown), game);
}

// Scans of the usual screens.
Scan GameUnderWay() { return Scan{Anchor::Other, {96, 98}, true}; }
Scan BoardArt() { return Scan{Anchor::BoardArt, {96, 98}, true}; }
Scan Popup(int position) { return Scan{Anchor::Other, {position}, true}; }
Scan Results(int bingos, int resultTokens, int tokenCount, int score)
{
    return Scan{Anchor::Other, {82}, true, bingos, resultTokens, tokenCount, score};
}
Scan ResultsOverBoardArt(int bingos, int resultTokens, int tokenCount, int score)
{
    return Scan{Anchor::BoardArt, {82}, true, bingos, resultTokens, tokenCount, score};
}
Scan Layout2Results(int bingos, int resultTokens, int tokenCount, int score)
{
    return Scan{Anchor::Layout2, {}, true, bingos, resultTokens, tokenCount, score};
}
Scan NothingFound() { return Scan{Anchor::Other, {}, false}; }
Scan Repeat(const Scan& scan, bool inFront)
{
    Scan copy = scan;
    copy.inFront = inFront;
    return copy;
}

// Everything the counters keep.
struct CounterState {
    int games, hiScore, tokens, bingos;
    bool gameStarted, gameSeen, gameAdded, endShowing, endTotalsAdded;
    bool operator==(const CounterState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CounterState& s)
{
    return out << "games " << s.games << ", hiScore " << s.hiScore << ", tokens " << s.tokens << ", bingos "
               << s.bingos << ", started " << s.gameStarted << ", seen " << s.gameSeen << ", game added "
               << s.gameAdded << ", end showing " << s.endShowing << ", end's totals " << s.endTotalsAdded;
}

CounterState CurrentState()
{
    return {g_gamesCount,  g_hiScore,  g_tokensCount, g_bingosCount,   g_gameStarted,
            g_gameSeen,    g_gameAdded, g_endShowing, g_endTotalsAdded};
}

void PutState(const CounterState& s)
{
    g_gamesCount = s.games;
    g_hiScore = s.hiScore;
    g_tokensCount = s.tokens;
    g_bingosCount = s.bingos;
    g_gameStarted = s.gameStarted;
    g_gameSeen = s.gameSeen;
    g_gameAdded = s.gameAdded;
    g_endShowing = s.endShowing;
    g_endTotalsAdded = s.endTotalsAdded;
}

// The state as the counters' own definitions give it, taken while the test
// program's globals are made, before any test has counted: the state the
// program starts in, which ResetRunCounters must not stand in for.
const CounterState kProgramStart = CurrentState();

TEST(RunCounterStart, TheProgramStartsWithNoCountsBothFlagsSetAndNoEndScreenAdded)
{
    EXPECT_EQ(kProgramStart, (CounterState{0, 0, 0, 0, true, true, false, false, false}));
}

struct Expected {
    int games, hiScore, tokens, bingos;
    bool gameStarted, gameSeen;
    bool gamesLineChanged, totalsLinesChanged;  // by the last scan
};

struct CounterCase {
    const char* name;
    std::vector<Scan> scans;
    Expected expected;
};

std::ostream& operator<<(std::ostream& out, const CounterCase& c)
{
    return out << c.name;
}

class RunCountersTest : public ::testing::TestWithParam<CounterCase> {
protected:
    void SetUp() override { PutState(kProgramStart); }
    void TearDown() override { PutState(kProgramStart); }
};

TEST_P(RunCountersTest, CountsAsTheStateTableSays)
{
    const CounterCase& c = GetParam();
    CounterLinesChanged last;
    for (const Scan& scan : c.scans) {
        last = Count(scan);
    }
    const Expected& e = c.expected;
    EXPECT_EQ(g_gamesCount, e.games);
    EXPECT_EQ(g_hiScore, e.hiScore);
    EXPECT_EQ(g_tokensCount, e.tokens);
    EXPECT_EQ(g_bingosCount, e.bingos);
    EXPECT_EQ(g_gameStarted, e.gameStarted);
    EXPECT_EQ(g_gameSeen, e.gameSeen);
    EXPECT_EQ(last.games, e.gamesLineChanged);
    EXPECT_EQ(last.totals, e.totalsLinesChanged);
}

const CounterCase kCases[] = {
    {"FirstLayout2EndCountsWithoutAGameStartAndAddsNoGame",
     {Layout2Results(2, 15, 4, 350)},
     {0, 350, 19, 2, false, false, false, true}},
    {"FirstBoardArtCountsAGameWithoutAStartBeingSeen",
     {BoardArt()},
     {1, 0, 0, 0, false, false, true, false}},
    {"BoardArtAfterAStartAddsAGameAndLeavesTheTotals",
     {Results(0, 5, 1, 100), GameUnderWay(), BoardArt()},
     {1, 100, 6, 0, false, false, true, false}},
    {"BoardArtWithoutANewStartAddsNothing",
     {BoardArt(), BoardArt(), BoardArt()},
     {1, 0, 0, 0, false, true, false, false}},
    {"PlayAgainOnTwoScansInARowCountsOnce",
     {Results(1, 5, 2, 120), Results(1, 5, 2, 120)},
     {0, 120, 7, 1, false, false, false, false}},
    {"ALowerScoreKeepsTheHighScore",
     {Results(0, 0, 0, 500), GameUnderWay(), Results(0, 0, 0, 200)},
     {0, 500, 0, 0, false, false, false, true}},
    {"NegativeReadingsCountAsZero",
     {Results(0, -5, -1, -30)},
     {0, 0, 0, 0, false, false, false, true}},
    {"BingosOfEveryCardSeenAreAdded",
     {Results(3, 15, 0, 0), GameUnderWay(), Layout2Results(1, 5, 0, 0)},
     {0, 0, 20, 4, false, false, false, true}},
    {"Popup76NotesNoStart", {Results(0, 0, 0, 0), Popup(76)},
     {0, 0, 0, 0, false, false, false, false}},
    {"Popup77NotesNoStart", {Results(0, 0, 0, 0), Popup(77)},
     {0, 0, 0, 0, false, false, false, false}},
    {"Popup78NotesNoStart", {Results(0, 0, 0, 0), Popup(78)},
     {0, 0, 0, 0, false, false, false, false}},
    {"Popup79IsNoBarToAStart", {Results(0, 0, 0, 0), Popup(79)},
     {0, 0, 0, 0, true, true, false, false}},
    {"GameBehindAnotherWindowNotesNoStart",
     {Results(0, 0, 0, 0), Repeat(GameUnderWay(), false)},
     {0, 0, 0, 0, false, false, false, false}},
    {"ResultsWithoutAGameSeenSinceTheLastCountAddNothing",
     {Results(0, 5, 0, 50), Popup(76), Results(0, 5, 0, 90)},
     {0, 50, 5, 0, false, false, false, false}},
    // A game not seen since the last count: the results screens leave
    // everything as it was, whichever end screen came before.
    {"OrdinaryResultsWithoutAGameSeenAfterALayout2CountAreUnchanged",
     {Layout2Results(0, 5, 0, 50), Popup(77), Results(2, 7, 1, 90)},
     {0, 50, 5, 0, false, false, false, false}},
    {"Layout2ResultsWithoutAGameSeenAreUnchanged",
     {Results(0, 5, 0, 50), Popup(78), Layout2Results(2, 7, 1, 90)},
     {0, 50, 5, 0, false, false, false, false}},
    {"AScanThatFoundNothingChangesNothing",
     {Results(0, 5, 0, 50), NothingFound()},
     {0, 50, 5, 0, false, false, false, false}},
    // An end screen stays for several scans: it is one game's end.
    {"ResultsOverTheBoardArtHeldForSeveralScansCountOnce",
     {GameUnderWay(), ResultsOverBoardArt(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250),
      ResultsOverBoardArt(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250)},
     {1, 250, 13, 1, false, true, false, false}},
    // Whichever anchor finds an end screen first, it adds its game once where
    // the board art shows, and its totals once.
    {"AnEndFoundByTheOrdinaryAnchorThenByTheBoardArtAddsItsGame",
     {GameUnderWay(), Results(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250)},
     {1, 250, 13, 1, false, false, true, false}},
    {"AnEndFoundByTheBoardArtThenByTheOrdinaryAnchorAddsNothingMore",
     {GameUnderWay(), ResultsOverBoardArt(1, 10, 3, 250), Results(1, 10, 3, 250)},
     {1, 250, 13, 1, false, false, false, false}},
    {"AnEndFoundByEitherAnchorInTurnCountsOnce",
     {GameUnderWay(), Results(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250),
      Results(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250)},
     {1, 250, 13, 1, false, true, false, false}},
    {"AnEndHeldByTheOrdinaryAnchorThenByTheBoardArtCountsOnce",
     {GameUnderWay(), Results(1, 10, 3, 250), Results(1, 10, 3, 250), Results(1, 10, 3, 250),
      ResultsOverBoardArt(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250),
      ResultsOverBoardArt(1, 10, 3, 250)},
     {1, 250, 13, 1, false, true, false, false}},
    {"ALayout2EndThenFoundByTheBoardArtAddsItsGameOnce",
     {GameUnderWay(), Layout2Results(2, 15, 4, 350), ResultsOverBoardArt(2, 15, 4, 350),
      ResultsOverBoardArt(2, 15, 4, 350)},
     {1, 350, 19, 2, false, true, false, false}},
    {"AnEndFoundByTheBoardArtThenByTheLayout2AddsNothingMore",
     {GameUnderWay(), ResultsOverBoardArt(2, 15, 4, 350), Layout2Results(2, 15, 4, 350),
      Layout2Results(2, 15, 4, 350)},
     {1, 350, 19, 2, false, false, false, false}},
    {"AnEndLostForAScanBetweenTheAnchorsAddsItsGameOnce",
     {GameUnderWay(), Results(1, 10, 3, 250), NothingFound(), ResultsOverBoardArt(1, 10, 3, 250),
      NothingFound(), ResultsOverBoardArt(1, 10, 3, 250)},
     {1, 250, 13, 1, false, true, false, false}},
    {"EachOfTwoEndsFoundByTheOrdinaryAnchorFirstAddsItsGame",
     {GameUnderWay(), Results(0, 10, 0, 90), ResultsOverBoardArt(0, 10, 0, 90), Popup(76), GameUnderWay(),
      Results(1, 20, 0, 140), ResultsOverBoardArt(1, 20, 0, 140)},
     {2, 140, 30, 1, false, false, true, false}},
    {"AScanThatLostTheGameDoesNotEndTheEndScreen",
     {GameUnderWay(), ResultsOverBoardArt(0, 10, 0, 90), NothingFound(),
      ResultsOverBoardArt(0, 10, 0, 90)},
     {1, 90, 10, 0, false, true, false, false}},
    // A game counted when its start was seen is not counted again at its
    // end, whichever anchor finds the end screen. The board art and the
    // play-again button in one look: a screenshot taken while the end signal
    // gives way to the results, the signal above and the results below.
    {"AGameCountedAtItsStartIsNotAddedAgainAtItsEnd",
     {GameUnderWay(), BoardArt(), BoardArt(), ResultsOverBoardArt(1, 10, 3, 250), Results(1, 10, 3, 250),
      Popup(77), GameUnderWay(), BoardArt()},
     {2, 250, 13, 1, false, false, true, false}},
    // ... and once that end is over, a game whose start was missed (the game
    // behind another window) is added at its end.
    {"AGameWhoseStartWasMissedIsAddedAtItsEndAfterOneAddedAtItsStart",
     {GameUnderWay(), BoardArt(), BoardArt(), Results(0, 10, 0, 90), Popup(76), Repeat(GameUnderWay(), false),
      BoardArt(), ResultsOverBoardArt(1, 20, 0, 140)},
     {2, 140, 30, 1, false, false, true, true}},
    // Of two games, the first is first seen on its end screen and the next
    // while it is played: each is added once, and each end adds its totals.
    {"TheNextGameIsAddedOnceAndItsEndAddsItsTotals",
     {GameUnderWay(), ResultsOverBoardArt(0, 10, 0, 90), ResultsOverBoardArt(0, 10, 0, 90),
      Popup(76), GameUnderWay(), BoardArt(), ResultsOverBoardArt(1, 20, 0, 140),
      ResultsOverBoardArt(1, 20, 0, 140)},
     {2, 140, 30, 1, false, true, false, false}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RunCountersTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RunCounterStart, AResetGivesTheProgramStartStateBack)
{
    PutState(kProgramStart);
    Count(GameUnderWay());
    Count(ResultsOverBoardArt(1, 10, 3, 250));
    ASSERT_EQ(CurrentState(), (CounterState{1, 250, 13, 1, false, false, true, true, true}));
    ResetRunCounters();
    EXPECT_EQ(CurrentState(), kProgramStart);
    PutState(kProgramStart);
}

TEST(RunCounterLines, ReadAsTheDialogShowsThem)
{
    PutState(kProgramStart);
    EXPECT_EQ(CounterLineText(2), "Games: 0");
    EXPECT_EQ(CounterLineText(3), "HiScore: 0");
    EXPECT_EQ(CounterLineText(4), "Tokens: 0");
    EXPECT_EQ(CounterLineText(5), "Bingos: 0");
    Count(Layout2Results(2, 15, 4, 350));
    Count(GameUnderWay());
    Count(BoardArt());
    EXPECT_EQ(CounterLineText(2), "Games: 1");
    EXPECT_EQ(CounterLineText(3), "HiScore: 350");
    EXPECT_EQ(CounterLineText(4), "Tokens: 19");
    EXPECT_EQ(CounterLineText(5), "Bingos: 2");
    EXPECT_EQ(CounterLineText(1), "");
    EXPECT_EQ(CounterLineText(6), "");
    PutState(kProgramStart);
}

} // namespace
