// The stand-in's round logic, options and log lines, without windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "BingoRound.h"
#include "EventLog.h"
#include "EventLogReader.h"
#include "JsonLite.h"
#include "StandinOptions.h"

using namespace standin;

namespace {

// Only the seed and the call count are set; every other RoundSettings field keeps its default. The
// default of 75 calls means every number from 1 to 75 gets called.
RoundSettings Settings(uint64_t seed, int callsToEnd = 75) {
    RoundSettings s;
    s.seed = seed;
    s.callsToEnd = callsToEnd;
    return s;
}

void CallAll(BingoRound& round) {
    // CallNext returns 0 once the round has made its callsToEnd calls, so the empty loop ends
    // there.
    while (round.CallNext() != 0) {
    }
}

// Scans the squares in index order and returns the first one holding the number, or -1 when no
// card carries it.
int IndexOfNumber(const BingoRound& round, int number) {
    for (int i = 0; i < kSquareCount; ++i) {
        if (round.Squares()[i].number == number) return i;
    }
    return -1;
}

} // namespace

TEST(BingoRoundCards, EachCardColumnHoldsDistinctNumbersOfItsRangeAndAFreeCentre) {
    for (uint64_t seed : {1u, 2u, 99u}) {
        BingoRound round(Settings(seed));
        for (int card = 0; card < kCardCount; ++card) {
            for (int column = 0; column < 5; ++column) {
                std::set<int> seen;
                for (int row = 0; row < 5; ++row) {
                    const Square& s = round.Squares()[BingoRound::IndexOf(card, row, column)];
                    if (row == 2 && column == 2) {
                        EXPECT_TRUE(s.centre);
                        EXPECT_EQ(s.number, 0);
                        continue;
                    }
                    EXPECT_FALSE(s.centre);
                    // Column c holds only 15c+1 to 15c+15; for example, column 3 holds 46 to 60.
                    EXPECT_GE(s.number, 15 * column + 1);
                    EXPECT_LE(s.number, 15 * column + 15);
                    seen.insert(s.number);
                }
                // A duplicate number would shrink the set. The centre column has only four
                // numbered squares, because the centre was skipped above.
                EXPECT_EQ(seen.size(), column == 2 ? 4u : 5u);
            }
        }
        // Every entry of kCentreIndices must point at a centre square.
        for (int centre : kCentreIndices) EXPECT_TRUE(round.Squares()[centre].centre);
    }
}

TEST(BingoRoundCards, SameSeedSameRoundOtherSeedOtherRound) {
    BingoRound a(Settings(7));
    BingoRound b(Settings(7));
    BingoRound c(Settings(8));
    for (int i = 0; i < kSquareCount; ++i) EXPECT_EQ(a.Squares()[i].number, b.Squares()[i].number);
    // Equal seeds give equal cards and call orders. Seeds 7 and 8 must give different orders.
    EXPECT_EQ(a.CallOrder(), b.CallOrder());
    EXPECT_NE(a.CallOrder(), c.CallOrder());
    // The sorted call order must be exactly 1 to 75, so each number is called once.
    std::vector<int> sorted = a.CallOrder();
    std::sort(sorted.begin(), sorted.end());
    for (int n = 1; n <= 75; ++n) EXPECT_EQ(sorted[static_cast<size_t>(n - 1)], n);
}

TEST(BingoRoundCalls, StopAfterTheCallsToEnd) {
    BingoRound round(Settings(3, 12));
    int calls = 0;
    while (round.CallNext() != 0) ++calls;
    // With callsToEnd 12 the round stops after 12 calls. Further CallNext calls keep returning 0.
    EXPECT_EQ(calls, 12);
    EXPECT_TRUE(round.CallsDone());
    EXPECT_EQ(round.CallNext(), 0);
    for (int n : round.Called()) EXPECT_TRUE(round.IsCalled(n));
    // 0 and 76 lie outside the numbers in play and never count as called.
    EXPECT_FALSE(round.IsCalled(0));
    EXPECT_FALSE(round.IsCalled(76));
}

TEST(BingoRoundClicks, DaubMisdaubAndUndaub) {
    BingoRound round(Settings(5, 75));
    int called = round.CallNext();
    int calledSquare = IndexOfNumber(round, called);
    int uncalledSquare = -1;
    // Picks the first square that is neither a centre nor holding the single called number.
    for (int i = 0; i < kSquareCount && uncalledSquare < 0; ++i) {
        if (!round.Squares()[i].centre && !round.IsSquareCalled(i)) uncalledSquare = i;
    }
    ASSERT_GE(uncalledSquare, 0);
    // The first called number may be on no card; IndexOfNumber then gives -1 and the daub/undaub
    // pair is skipped.
    if (calledSquare >= 0) {
        EXPECT_EQ(round.ClickSquare(calledSquare), SquareEffect::Daub);
        EXPECT_EQ(round.ClickSquare(calledSquare), SquareEffect::Undaub);
    }
    EXPECT_EQ(round.ClickSquare(kCentreIndices[1]), SquareEffect::Daub); // free centre counts as called
    // A mis-daub still marks the square daubed.
    EXPECT_EQ(round.ClickSquare(uncalledSquare), SquareEffect::Misdaub);
    EXPECT_TRUE(round.Squares()[uncalledSquare].daubed);
    // misdaubsMade counts every mis-daub ever made, while misdaubsLeft counts those still daubed.
    // Undaubing below lowers misdaubsLeft to 0 but leaves misdaubsMade at 1.
    Tallies t = round.Tally();
    EXPECT_EQ(t.misdaubsMade, 1);
    EXPECT_EQ(t.misdaubsLeft, 1);
    EXPECT_EQ(round.ClickSquare(uncalledSquare), SquareEffect::Undaub);
    t = round.Tally();
    EXPECT_EQ(t.misdaubsMade, 1);
    EXPECT_EQ(t.misdaubsLeft, 0);
}

TEST(BingoRoundBingo, ALineOfCalledDaubsLightsTheCardUntilClaimed) {
    BingoRound round(Settings(11, 75));
    CallAll(round);
    // Row 0 of card 1 (no centre in it).
    for (int column = 0; column < 4; ++column) round.ClickSquare(BingoRound::IndexOf(1, 0, column));
    EXPECT_FALSE(round.CardHasBingo(1));
    // With all numbers called, four daubs are not yet a line, so a claim now is a bad claim.
    EXPECT_EQ(round.ClickBingo(1), ClaimEffect::BadClaim);
    round.ClickSquare(BingoRound::IndexOf(1, 0, 4));
    EXPECT_TRUE(round.CardHasBingo(1));
    EXPECT_TRUE(round.BingoLit(1));
    EXPECT_FALSE(round.BingoLit(0));
    // Claiming turns the light off. Claiming the same card again is a second bad claim, hence
    // badClaims 2 with one bingo available and claimed.
    EXPECT_EQ(round.ClickBingo(1), ClaimEffect::Claim);
    EXPECT_FALSE(round.BingoLit(1));
    EXPECT_EQ(round.ClickBingo(1), ClaimEffect::BadClaim);
    Tallies t = round.Tally();
    EXPECT_EQ(t.bingosAvailable, 1);
    EXPECT_EQ(t.bingosClaimed, 1);
    EXPECT_EQ(t.bingosMissed, 0);
    EXPECT_EQ(t.badClaims, 2);
}

TEST(BingoRoundBingo, TheCentreLineNeedsTheCentreDaubedAndMisdaubsNeverMakeALine) {
    BingoRound round(Settings(12, 75));
    CallAll(round);
    // Daubs the middle row of card 2 except its centre; the line needs the free centre daubed too.
    for (int column : {0, 1, 3, 4}) round.ClickSquare(BingoRound::IndexOf(2, 2, column));
    EXPECT_FALSE(round.CardHasBingo(2));
    round.ClickSquare(kCentreIndices[2]);
    EXPECT_TRUE(round.CardHasBingo(2));

    // A fresh round with the same seed and no calls, so every daub is a mis-daub.
    BingoRound early(Settings(12, 75));
    for (int column = 0; column < 5; ++column) early.ClickSquare(BingoRound::IndexOf(0, 0, column));
    EXPECT_FALSE(early.CardHasBingo(0)); // nothing called yet: five mis-daubs
    Tallies t = early.Tally();
    EXPECT_EQ(t.misdaubsMade, 5);
    EXPECT_EQ(t.bingosAvailable, 0);
}

TEST(BingoRoundTallies, AddUpOverAPlayedRound) {
    RoundSettings s = Settings(21, 40);
    // predaub 3 counts as three mis-daubs before any call. grey 6 gives exactly six squares grey
    // ink.
    s.predaub = 3;
    s.grey = 6;
    BingoRound round(s);
    int grey = 0;
    for (const Square& square : round.Squares()) grey += square.ink == Ink::Grey ? 1 : 0;
    EXPECT_EQ(grey, 6);
    EXPECT_EQ(round.Tally().misdaubsMade, 3);
    CallAll(round);
    int daubedCalled = 0;
    // Daubs every second square that is called and not yet daubed. Squares already daubed, such as
    // predaubed ones whose numbers were later called, are left as they are.
    for (int i = 0; i < kSquareCount; i += 2) {
        if (round.IsSquareCalled(i) && !round.Squares()[i].daubed) {
            round.ClickSquare(i);
        }
    }
    // Counts every called square that ends daubed, whichever way it got its daub.
    for (int i = 0; i < kSquareCount; ++i) daubedCalled += round.IsSquareCalled(i) && round.Squares()[i].daubed;
    Tallies t = round.Tally();
    int called = 0;
    for (int i = 0; i < kSquareCount; ++i) called += round.IsSquareCalled(i) ? 1 : 0;
    EXPECT_EQ(t.numbersCalled, 40);
    EXPECT_EQ(t.calledDaubed, daubedCalled);
    EXPECT_EQ(t.calledDaubed + t.calledMissed, called);
    EXPECT_EQ(t.bingosAvailable, t.bingosClaimed + t.bingosMissed);
    // Worked example: 20 called daubs, 1 claimed bingo, 0 bad claims and 3 mis-daubs give a score
    // of 200 + 100 - 0 - 15 = 285, 5 result tokens and a token count of 20 / 5 = 4. The score
    // never goes below 0.
    EXPECT_EQ(t.resultTokens, 5 * t.bingosClaimed);
    EXPECT_EQ(t.tokenCount, t.calledDaubed / 5);
    EXPECT_EQ(t.score, std::max(0, 10 * t.calledDaubed + 100 * t.bingosClaimed - 20 * t.badClaims -
                                       5 * t.misdaubsMade));
}

TEST(BingoRoundCareless, DaubsOnlyUncalledSquaresSpreadOverTheCalls) {
    RoundSettings s = Settings(4, 30);
    s.misdaub = 2;
    BingoRound round(s);
    // For 30 calls and 2 careless daubs, the careless daubs fall on calls 10 and 20.
    EXPECT_EQ(round.CarelessDaubCalls(), (std::vector<int>{10, 20}));
    for (int i = 0; i < 10; ++i) round.CallNext();
    // After the tenth call the careless daub hits a square that is neither a centre nor called. It
    // counts as one mis-daub.
    int index = round.CarelessDaub();
    ASSERT_GE(index, 0);
    EXPECT_FALSE(round.Squares()[index].centre);
    EXPECT_FALSE(round.IsSquareCalled(index));
    EXPECT_TRUE(round.Squares()[index].daubed);
    EXPECT_EQ(round.Tally().misdaubsMade, 1);
}

TEST(StandinOptionsParse, AcceptsEverySwitch) {
    StandinOptions o;
    std::string error;
    // --view splits at 'x' into width and height. --start-screen popup79 gives the Popup kind with
    // popup 79. --pos accepts a negative x.
    ASSERT_TRUE(ParseStandinOptions({"--seed", "42", "--games", "2", "--call-ms", "200", "--calls-to-end", "75",
                                     "--end-ms", "100", "--results-ms", "300", "--class", "edge", "--view", "800x550",
                                     "--zoom", "125", "--alt-art", "--layout2", "--predaub", "3", "--misdaub", "2",
                                     "--grey", "4", "--grey-centres", "--autodaub", "--log", "x.log", "--sentinel",
                                     "--start-screen", "popup79", "--precalled", "10", "--pos", "-5,30", "--title",
                                     "T", "--variant", "2", "--play-again", "bar"},
                                    o, error))
        << error;
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.games, 2);
    EXPECT_EQ(o.browser, BrowserKind::Edge);
    EXPECT_EQ(o.viewWidth, 800);
    EXPECT_EQ(o.viewHeight, 550);
    EXPECT_EQ(o.zoom, 125);
    EXPECT_TRUE(o.altArt && o.layout2 && o.greyCentres && o.autodaub && o.sentinel && o.staticScreen && o.hasPos);
    EXPECT_EQ(o.startScreen, ScreenKind::Popup);
    EXPECT_EQ(o.popup, 79);
    EXPECT_EQ(o.posX, -5);
    EXPECT_EQ(o.posY, 30);
    EXPECT_EQ(o.variant, 2);
    EXPECT_EQ(o.playAgain, PlayAgainForm::Bar);
    EXPECT_EQ(o.logPath, "x.log");
}

TEST(StandinOptionsParse, RejectsBrokenValues) {
    // Each case must fail and leave a message: a missing or non-numeric value, a negative game
    // count, zoom 5, a view with no height, an unknown class, popup75, a bad position separator, a
    // call count outside 1–75, variant 4, an unknown play-again form, an unknown switch, and a
    // number with trailing letters.
    const std::vector<std::vector<std::string>> bad = {
        {"--seed"},           {"--seed", "x"},         {"--games", "-1"},       {"--zoom", "5"},
        {"--view", "800"},    {"--view", "800x"},      {"--class", "opera"},    {"--start-screen", "popup75"},
        {"--pos", "1;2"},     {"--calls-to-end", "0"}, {"--calls-to-end", "76"}, {"--variant", "4"},
        {"--play-again", "x"}, {"--bogus"},            {"--call-ms", "12abc"},
    };
    for (const auto& args : bad) {
        StandinOptions o;
        std::string error;
        EXPECT_FALSE(ParseStandinOptions(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(StandinEventLog, WritesOneParsableObjectPerLine) {
    EventLog log;
    log.KeepLines(true);
    // The fields go into the same object as t and event. Quotes, backslashes and newlines must
    // round-trip. Raw text is inserted as it stands, so "[1,2,3,4]" reads back as an array.
    log.Write(5, "click", JsonFields().Int("x", -3).Str("target", "a \"quoted\"\\ name\n").Bool("ok", true)
                              .IntArray("called", {1, 2, 3}).Raw("box", "[1,2,3,4]"));
    log.Write(6, "exit");
    ASSERT_EQ(log.Lines().size(), 2u);
    JsonValue v;
    ASSERT_TRUE(ParseJson(log.Lines()[0], v)) << log.Lines()[0];
    EXPECT_EQ(v["t"].Int(), 5);
    EXPECT_EQ(v["event"].Str(), "click");
    EXPECT_EQ(v["x"].Int(), -3);
    EXPECT_EQ(v["target"].Str(), "a \"quoted\"\\ name\n");
    EXPECT_TRUE(v["ok"].Bool());
    EXPECT_EQ(v["called"].Size(), 3u);
    EXPECT_EQ(v["box"][3].Int(), 4);
    ASSERT_TRUE(ParseJson(log.Lines()[1], v));
    EXPECT_EQ(v["event"].Str(), "exit");
    // The parser refuses an unclosed object and any text after the object.
    EXPECT_FALSE(ParseJson("{\"a\":1", v));
    EXPECT_FALSE(ParseJson("{\"a\":1} x", v));
}

namespace {

std::vector<std::string> EventNames(const std::vector<JsonValue>& events) {
    std::vector<std::string> names;
    for (const JsonValue& e : events) names.push_back(e["event"].Str());
    return names;
}

} // namespace

// A test that waited for one event of a step must find the rest of it: the
// reader shows a step only once the log has settled it, and each step once.
TEST(StandinEventLog, AReaderSeesEachStepWholeOrNotAtAll) {
    const std::string path = (std::filesystem::temp_directory_path() / "standin_steps_test.log").string();
    using Names = std::vector<std::string>;
    {
        EventLog log;
        ASSERT_TRUE(log.Open(path));
        log.KeepLines(true);
        EventLogReader reader;
        reader.Open(path);

        {
            // A step holds back its lines from a reader until the outermost step ends. Ending a
            // nested step releases nothing, and ending the outer one releases both lines together.
            EventLog::Step step(log);
            log.Write(10, "screen");
            reader.Read(false);
            EXPECT_EQ(EventNames(reader.Events()), Names{}) << "a step half written";
            {
                EventLog::Step nested(log);  // a message sent while one is handled
                log.Write(10, "cards");
            }
            reader.Read(false);
            EXPECT_EQ(EventNames(reader.Events()), Names{}) << "a nested step ended, the outer one not";
        }
        reader.Read(false);
        EXPECT_EQ(EventNames(reader.Events()), (Names{"screen", "cards"}));

        { EventLog::Step nothing(log); }  // a message that logged nothing
        log.Write(20, "error");           // outside any step: a step of its own
        reader.Read(false);
        EXPECT_EQ(EventNames(reader.Events()), (Names{"screen", "cards", "error"}));

        // A writer that ends in the middle of a step: what it wrote shows.
        EventLog::Step unfinished(log);
        log.Write(30, "click");
        reader.Read(false);
        EXPECT_EQ(reader.Events().size(), 3u);
        // Read(true) also takes the lines of a step that has not ended, which Read(false) still
        // withholds.
        reader.Read(true);
        EXPECT_EQ(EventNames(reader.Events()), (Names{"screen", "cards", "error", "click"}));
        // Lines() keeps only the four event lines; the settled markers appear in the file alone.
        EXPECT_EQ(log.Lines().size(), 4u) << "the settled lines are the file's only";

        // Read again from the start, by a reader opened anew.
        reader.Open(path);
        reader.Read(false);
        EXPECT_EQ(reader.Events().size(), 3u);
    }
    // One settled line after each whole step, none for the step that wrote nothing.
    std::ifstream file(path);
    // Leaving the block destroyed unfinished before the log and the reader, since it was declared
    // last. That ended its step and wrote the final settled marker after click.
    Names lines;
    for (std::string line; std::getline(file, line);) {
        JsonValue v;
        ASSERT_TRUE(ParseJson(line, v)) << line;
        lines.push_back(v["event"].Str());
    }
    EXPECT_EQ(lines, (Names{"screen", "cards", "settled", "error", "settled", "click", "settled"}));
    file.close();
    std::remove(path.c_str());
}
