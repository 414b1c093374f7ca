// The run counters' state machine on a fake game screen: each case is a run of
// scans from the start of the program, with what the counters must show after
// the last one.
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
    void SetUp() override { ResetRunCounters(); }
    void TearDown() override { ResetRunCounters(); }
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
    {"AScanThatFoundNothingChangesNothing",
     {Results(0, 5, 0, 50), NothingFound()},
     {0, 50, 5, 0, false, false, false, false}},
    // An end screen stays for several scans: it is one game's end.
    {"ResultsOverTheBoardArtHeldForSeveralScansCountOnce",
     {GameUnderWay(), ResultsOverBoardArt(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250),
      ResultsOverBoardArt(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250)},
     {1, 250, 13, 1, false, true, false, false}},
    {"AnEndFoundByEitherAnchorInTurnCountsOnce",
     {GameUnderWay(), Results(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250),
      Results(1, 10, 3, 250), ResultsOverBoardArt(1, 10, 3, 250)},
     {0, 250, 13, 1, false, true, false, false}},
    {"AScanThatLostTheGameDoesNotEndTheEndScreen",
     {GameUnderWay(), ResultsOverBoardArt(0, 10, 0, 90), NothingFound(),
      ResultsOverBoardArt(0, 10, 0, 90)},
     {1, 90, 10, 0, false, true, false, false}},
    {"TheNextGamesEndCountsAgain",
     {GameUnderWay(), ResultsOverBoardArt(0, 10, 0, 90), ResultsOverBoardArt(0, 10, 0, 90),
      Popup(76), GameUnderWay(), BoardArt(), ResultsOverBoardArt(1, 20, 0, 140),
      ResultsOverBoardArt(1, 20, 0, 140)},
     {3, 140, 30, 1, false, true, false, false}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RunCountersTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RunCounterLines, ReadAsTheDialogShowsThem)
{
    ResetRunCounters();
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
    ResetRunCounters();
}

} // namespace
