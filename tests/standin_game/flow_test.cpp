// The stand-in's screen order, clicks and log, driven by a fake clock.
#include <gtest/gtest.h>

#include "JsonLite.h"
#include "ScreenFlow.h"

using namespace standin;

namespace {

// Runs ScreenFlow directly against an in-memory EventLog, so each test drives time through
// explicit Tick and Click timestamps.
class FlowTest : public ::testing::Test {
protected:
    // Lines are kept only when asked, and Events and Last read them back.
    FlowTest() { m_log.KeepLines(true); }

    // Parses every kept line, failing the test on any line that is not valid JSON, and returns the
    // events with this name in log order.
    std::vector<JsonValue> Events(const std::string& name) const {
        std::vector<JsonValue> out;
        for (const std::string& line : m_log.Lines()) {
            JsonValue v;
            EXPECT_TRUE(ParseJson(line, v)) << line;
            if (v["event"].Str() == name) out.push_back(v);
        }
        return out;
    }
    // Returns the most recent event with this name, or a default JsonValue when none was logged.
    JsonValue Last(const std::string& name) const {
        std::vector<JsonValue> all = Events(name);
        return all.empty() ? JsonValue() : all.back();
    }
    // Clicks the box centre in content coordinates and passes window coordinates 4 px right and 80
    // px down, which the click event logs as wx.
    static void ClickBox(ScreenFlow& flow, const Box& box, int64_t now) {
        flow.Click(box.CentreX(), box.CentreY(), box.CentreX() + 4, box.CentreY() + 80, 0, now);
    }

    EventLog m_log;
};

// The fixed seed makes the cards repeat between runs; numbers are called every 100 ms, 75 calls
// end the game, the end screen lasts 500 ms and results last 1000 ms.
StandinOptions FastOptions() {
    StandinOptions o;
    o.seed = 9;
    o.callMs = 100;
    o.callsToEnd = 75;
    o.endMs = 500;
    o.resultsMs = 1000;
    return o;
}

} // namespace

TEST_F(FlowTest, PlaysARoundFromPopupToResultsAndExitsAfterTheLastGame) {
    StandinOptions o = FastOptions();
    o.games = 1;
    ScreenFlow flow(o, m_log);
    flow.Start(0);
    EXPECT_EQ(flow.Kind(), ScreenKind::Popup);
    EXPECT_EQ(Last("screen")["name"].Str(), "popup76");
    // expected_status has one character per position, with 'X' where that position should be seen,
    // here 76 for the first popup.
    EXPECT_EQ(Last("screen")["expected_status"].Str()[76], 'X');

    flow.Click(5, 5, 0, 0, 0, 10); // nothing there
    EXPECT_EQ(Last("click")["effect"].Str(), "none");
    EXPECT_EQ(flow.Kind(), ScreenKind::Popup);

    ClickBox(flow, RegionBox(76), 20);
    EXPECT_EQ(Last("click")["effect"].Str(), "dismiss");
    EXPECT_EQ(flow.Kind(), ScreenKind::Predict);
    // Position 85 picks the 31-45 range and starts the game.
    ClickBox(flow, RegionBox(85), 30);
    EXPECT_EQ(Last("click")["range"].Str(), "31-45");
    ASSERT_EQ(flow.Kind(), ScreenKind::Game);
    ASSERT_NE(flow.Round(), nullptr);
    // The cards event lists all 75 squares of the three cards together.
    EXPECT_EQ(Last("cards")["squares"].Size(), 75u);

    // Daub every called square as it is called, then claim what lights.
    int64_t now = 30;
    // With callMs 100 each tick makes one call, so the loop runs until the 75th call switches to
    // the end screen.
    while (flow.Kind() == ScreenKind::Game) {
        now += 100;
        flow.Tick(now);
        const BingoRound& round = *flow.Round();
        for (int i = 0; i < kSquareCount; ++i) {
            if (round.IsSquareCalled(i) && !round.Squares()[i].daubed) ClickBox(flow, SquareCell(i), now);
        }
        for (int card = 0; card < kCardCount; ++card) {
            if (flow.Round()->BingoLit(card)) ClickBox(flow, RegionBox(BingoButtonPosition(card)), now);
        }
    }
    EXPECT_EQ(Events("call").size(), 75u);
    EXPECT_EQ(flow.Kind(), ScreenKind::End);
    EXPECT_EQ(Last("screen")["expected_status"].Str()[97], 'X');
    // The end screen lasts exactly endMs: 499 ms later it still shows and at 500 ms the results
    // appear.
    flow.Tick(now + 499);
    EXPECT_EQ(flow.Kind(), ScreenKind::End);
    flow.Tick(now + 500);
    ASSERT_EQ(flow.Kind(), ScreenKind::Results);
    JsonValue end = Last("game_end");
    const JsonValue& t = end["tallies"];
    EXPECT_EQ(t["numbers_called"].Int(), 75);
    EXPECT_EQ(t["called_daubed"].Int(), 75);
    EXPECT_EQ(t["called_missed"].Int(), 0);
    EXPECT_EQ(t["bingos_available"].Int(), 3);
    EXPECT_EQ(t["bingos_claimed"].Int(), 3);
    EXPECT_EQ(t["bad_claims"].Int(), 0);
    EXPECT_EQ(t["score"].Int(), 1050);
    EXPECT_EQ(t["result_tokens"].Int(), 15);
    EXPECT_EQ(t["token_count"].Int(), 15);
    EXPECT_EQ(flow.ResultTallies().score, 1050);
    EXPECT_EQ(Last("screen")["expected_status"].Str()[82], 'X');

    // Results shown at now+500 end 1000 ms later, and since games is 1 the flow finishes and logs
    // exit.
    flow.Tick(now + 1500);
    EXPECT_TRUE(flow.Finished());
    EXPECT_EQ(Last("exit")["games"].Int(), 1);
}

// With games left at its default the flow goes on after results; callsToEnd 3 ends each round
// after 300 ms of calls.
TEST_F(FlowTest, ResultsLeadToTheNextPopupOrStraightToThePrediction) {
    StandinOptions o = FastOptions();
    o.callsToEnd = 3;
    ScreenFlow flow(o, m_log);
    flow.Start(0);
    ClickBox(flow, RegionBox(76), 1);
    ClickBox(flow, RegionBox(87), 2);
    flow.Tick(1000);
    ASSERT_EQ(flow.Kind(), ScreenKind::End);
    flow.Tick(1500);
    ASSERT_EQ(flow.Kind(), ScreenKind::Results);
    // Results that time out lead to the next popup, 77, and round 2.
    flow.Tick(2500);
    EXPECT_EQ(flow.Kind(), ScreenKind::Popup);
    EXPECT_EQ(flow.Popup(), 77);
    EXPECT_EQ(flow.RoundNumber(), 2);

    ClickBox(flow, RegionBox(77), 2600);
    ClickBox(flow, RegionBox(87), 2700);
    flow.Tick(4000);
    flow.Tick(4600);
    ASSERT_EQ(flow.Kind(), ScreenKind::Results);
    std::vector<Box> playAgain = PlayAgainClickBoxes(flow.Look());
    ASSERT_FALSE(playAgain.empty());
    // Clicking play again skips the popup and goes to the prediction, which starts round 3, while
    // both finished rounds each logged game_end.
    ClickBox(flow, playAgain.back(), 4700);
    EXPECT_EQ(Last("click")["effect"].Str(), "play_again");
    EXPECT_EQ(flow.Kind(), ScreenKind::Predict);
    EXPECT_EQ(flow.RoundNumber(), 3);
    EXPECT_EQ(Events("game_end").size(), 2u);
}

// A static game screen with all 75 numbers precalled accepts clicks without timers changing the
// screen.
TEST_F(FlowTest, ClicksOnSquaresAndButtonsAreLoggedWithTheirEffect) {
    StandinOptions o = FastOptions();
    o.staticScreen = true;
    o.startScreen = ScreenKind::Game;
    o.precalled = 75;
    ScreenFlow flow(o, m_log);
    flow.Start(0);
    ASSERT_NE(flow.Round(), nullptr);
    EXPECT_EQ(flow.Round()->CallsMade(), 75);
    ClickBox(flow, SquareCell(0), 10);
    JsonValue click = Last("click");
    EXPECT_EQ(click["target"].Str(), "square");
    EXPECT_EQ(click["square"].Int(), 0);
    EXPECT_EQ(click["number"].Int(), flow.Round()->Squares()[0].number);
    EXPECT_EQ(click["effect"].Str(), "daub");
    EXPECT_EQ(click["wx"].Int(), SquareCell(0).CentreX() + 4);
    EXPECT_TRUE(Last("cards")["squares"][0]["daubed"].Bool());
    // A second click on the same square undaubs it.
    ClickBox(flow, SquareCell(0), 11);
    EXPECT_EQ(Last("click")["effect"].Str(), "undaub");
    // Position 88 is card 0's bingo button, and claiming it with no line daubed is logged as
    // bad_claim.
    ClickBox(flow, RegionBox(88), 12);
    EXPECT_EQ(Last("click")["target"].Str(), "bingo");
    EXPECT_EQ(Last("click")["card"].Int(), 0);
    EXPECT_EQ(Last("click")["effect"].Str(), "bad_claim");

    // A full column lights card 2: the screen event shows its button and mark.
    for (int row = 0; row < 5; ++row) ClickBox(flow, SquareCell(BingoRound::IndexOf(2, row, 0)), 20 + row);
    std::string status = Last("screen")["expected_status"].Str();
    // The lit line shows card 2's button at 89 and its mark at 94, and claiming it hides the
    // button again.
    EXPECT_EQ(status[89], 'X');
    EXPECT_EQ(status[94], 'X');
    EXPECT_EQ(Last("cards")["bingo_lit"][2].Int(), 1);
    ClickBox(flow, RegionBox(89), 30);
    EXPECT_EQ(Last("click")["effect"].Str(), "claim");
    EXPECT_EQ(Last("screen")["expected_status"].Str()[89], '.');
    // A static screen has no timers.
    flow.Tick(100000);
    EXPECT_EQ(flow.Kind(), ScreenKind::Game);
}

// On a static popup a dismiss click is logged with static set but the popup stays.
TEST_F(FlowTest, StaticPopupLogsTheDismissButStays) {
    StandinOptions o = FastOptions();
    o.staticScreen = true;
    o.startScreen = ScreenKind::Popup;
    o.popup = 79;
    ScreenFlow flow(o, m_log);
    flow.Start(0);
    EXPECT_EQ(Last("screen")["name"].Str(), "popup79");
    ClickBox(flow, RegionBox(79), 5);
    EXPECT_EQ(Last("click")["effect"].Str(), "dismiss");
    EXPECT_TRUE(Last("click")["static"].Bool());
    EXPECT_EQ(flow.Kind(), ScreenKind::Popup);
}

// The hover box is inclusive on all edges, so one event is logged on entering at the left edge,
// none while moving to the bottom-right corner, and a second on coming back in after leaving at
// right+1.
TEST_F(FlowTest, HoverIsLoggedOnEnteringTheHoverBox) {
    ScreenFlow flow(FastOptions(), m_log);
    flow.Start(0);
    Box hover = HoverBox();
    flow.MouseMove(hover.left - 1, hover.top, 1);
    flow.MouseMove(hover.left, hover.top, 2);
    flow.MouseMove(hover.right, hover.bottom, 3);
    flow.MouseMove(hover.right + 1, hover.bottom, 4);
    flow.MouseMove(hover.CentreX(), hover.CentreY(), 5);
    std::vector<JsonValue> hovers = Events("hover");
    ASSERT_EQ(hovers.size(), 2u);
    EXPECT_EQ(hovers[0]["x"].Int(), hover.left);
    EXPECT_EQ(hovers[1]["t"].Int(), 5);
}

// Two careless daubs and one pre-daub; 20 calls at 100 ms reach the end screen by 2002, and 2600
// is past its 500 ms.
TEST_F(FlowTest, CarelessDaubsAndPredaubsShowInTheCardsAndTallies) {
    StandinOptions o = FastOptions();
    o.callsToEnd = 20;
    o.misdaub = 2;
    o.predaub = 1;
    ScreenFlow flow(o, m_log);
    flow.Start(0);
    ClickBox(flow, RegionBox(76), 1);
    ClickBox(flow, RegionBox(86), 2);
    flow.Tick(2002);
    ASSERT_EQ(flow.Kind(), ScreenKind::End);
    EXPECT_EQ(Events("careless_daub").size(), 2u);
    flow.Tick(2600);
    const JsonValue& t = Last("game_end")["tallies"];
    EXPECT_GE(t["misdaubs_made"].Int(), 2); // the pre-daub counts when its number was not called first
    EXPECT_LE(t["misdaubs_made"].Int(), 3);
    EXPECT_EQ(t["numbers_called"].Int(), 20);
}

// A SetView before Start adds no event of its own, while a later SetView logs a new screen event,
// two in all.
TEST_F(FlowTest, ScreenEventsCarryTheViewAndZoom) {
    ScreenFlow flow(FastOptions(), m_log);
    flow.SetView(4, 83, 125, 0);
    flow.Start(0);
    JsonValue screen = Last("screen");
    EXPECT_EQ(screen["view_offset"][0].Int(), 4);
    EXPECT_EQ(screen["view_offset"][1].Int(), 83);
    EXPECT_EQ(screen["zoom"].Int(), 125);
    EXPECT_EQ(screen["anchor"][0].Int(), 500);
    // The anchor's window x is offset plus content x scaled by zoom: 4 + 500 * 125 / 100 = 629.
    EXPECT_EQ(screen["anchor_window"][0].Int(), 4 + 625);
    flow.SetView(4, 83, 100, 10);
    EXPECT_EQ(Last("screen")["anchor_window"][1].Int(), 283);
    EXPECT_EQ(Events("screen").size(), 2u);
}

// What a program watching the screen counts as bingos is the cards whose mark
// it saw, claimed or not: the game_end tally says how many marks were drawn.
TEST_F(FlowTest, GameEndTellsHowManyBingoMarksWereShown) {
    // Each row lists cards to line up on the end screen, how many of them to claim, whether to
    // break the others again, and the expected marks-shown and claimed tallies.
    const struct {
        const char* name;
        std::vector<int> cards; // a column of each is daubed on the end screen
        int claims;             // the first cards of the list that are claimed
        bool undaubUnclaimed;   // the others' lines are broken again
        int marksShown;
        int claimed;
    } cases[] = {
        {"no line daubed", {}, 0, false, 0, 0},
        {"a line daubed and claimed", {1}, 1, false, 1, 1},
        {"a line daubed and left unclaimed", {2}, 0, false, 1, 0},
        {"a line daubed, then undaubed before a claim", {0}, 0, true, 1, 0},
        {"three lines, one claimed", {0, 1, 2}, 1, false, 3, 1},
    };
    // Each case gets a fresh log and flow, so game_end events are counted per case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog log;
        log.KeepLines(true);
        ScreenFlow flow(FastOptions(), log);
        flow.Start(0);
        ClickBox(flow, RegionBox(76), 1);
        ClickBox(flow, RegionBox(87), 2);
        flow.Tick(10000); // every number called: the end signal shows
        ASSERT_EQ(flow.Kind(), ScreenKind::End);
        for (size_t i = 0; i < c.cards.size(); ++i) {
            const int card = c.cards[i];
            // Daubing column 0 of a card on the end screen still lights its bingo.
            for (int row = 0; row < 5; ++row) ClickBox(flow, SquareCell(BingoRound::IndexOf(card, row, 0)), 10001);
            ASSERT_TRUE(flow.Round()->BingoLit(card));
            if (static_cast<int>(i) < c.claims) {
                ClickBox(flow, RegionBox(BingoButtonPosition(card)), 10002);
            } else if (c.undaubUnclaimed) {
                // Undaubing row 0 breaks the line, yet the mark already shown still counts.
                ClickBox(flow, SquareCell(BingoRound::IndexOf(card, 0, 0)), 10002);
                ASSERT_FALSE(flow.Round()->BingoLit(card));
            }
        }
        // BingoMarksShown counts every card whose mark appeared this round, claimed or not, even
        // after its line was broken again.
        EXPECT_EQ(flow.BingoMarksShown(), c.marksShown);
        flow.Tick(11000);
        ASSERT_EQ(flow.Kind(), ScreenKind::Results);

        // The next round starts with no mark shown.
        flow.Tick(12000);
        ClickBox(flow, RegionBox(77), 12001);
        ClickBox(flow, RegionBox(87), 12002);
        EXPECT_EQ(flow.BingoMarksShown(), 0);
        // These ticks end round 2 and show its results, which logs the second game_end.
        flow.Tick(30000);
        flow.Tick(31000);

        std::vector<JsonValue> ends;
        for (const std::string& line : log.Lines()) {
            JsonValue v;
            ASSERT_TRUE(ParseJson(line, v)) << line;
            if (v["event"].Str() == "game_end") ends.push_back(v);
        }
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_EQ(ends[0]["tallies"]["bingo_marks_shown"].Int(), c.marksShown);
        EXPECT_EQ(ends[0]["tallies"]["bingos_claimed"].Int(), c.claimed);
        EXPECT_EQ(ends[1]["tallies"]["bingo_marks_shown"].Int(), 0);
    }
}
