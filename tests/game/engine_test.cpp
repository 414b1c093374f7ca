// The engine's decisions: which code wins, when the target worker starts, and
// which square or bingo button the worker picks.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/StatusString.h"
#include "settings/Settings.h"

namespace {

// Sets every one of the kStatusLength positions to kNotShown, then sets each listed position to
// kShown. For example, Status({96, 98}) shows only 96 and 98. Positions are written with
// operator[], so each must be below kStatusLength.
std::string Status(std::initializer_list<int> shown)
{
    std::string status(kStatusLength, kNotShown);
    for (int position : shown) {
        status[position] = kShown;
    }
    return status;
}

// 75 readable squares in the dark ink, none called, at distinct points.
std::vector<cardnum> FreshCards()
{
    // Each row holds kCardColumns squares. Square i sits at x = 100 + 10 * (i % kCardColumns) and
    // y = 300 + 10 * (i / kCardColumns), so no two squares share a point and every coordinate is
    // positive.
    std::vector<cardnum> cards(kCardSquares);
    for (int i = 0; i < kCardSquares; ++i) {
        cardnum& square = cards[i];
        // Numbers run from 1 upward, so none is 0. Later tests set a number to 0 to make a square
        // read as daubed.
        square.number = i + 1;
        square.bingoInk = 1;
        // Indices 32, 37 and 42 are flagged as centres; the tests use 37 as a centre square.
        square.centre = (i == 32 || i == 37 || i == 42) ? 1 : 0;
        square.x = 100 + 10 * (i % kCardColumns);
        square.y = 300 + 10 * (i / kCardColumns);
    }
    return cards;
}

// Gives the point the worker publishes when it picks this square, so expected points can be built
// from the cards.
POINT SquarePoint(const std::vector<cardnum>& cards, int index)
{
    return POINT{cards[index].x, cards[index].y};
}

void ExpectPoint(POINT expected, POINT actual)
{
    EXPECT_EQ(expected.x, actual.x);
    EXPECT_EQ(expected.y, actual.y);
}

// Both 96 and 98 must show for the cards to count as showing. Statuses with only one of them make
// the worker choose nothing, as the not-showing test checks.
const std::string kCardsShowing = Status({96, 98});

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A worker from an earlier test may still be running. The wait makes sure it cannot write
        // into the globals after they are reset.
        ASSERT_TRUE(WaitForEngineIdle(5000));
        // Resets every global that NextActions or the worker reads or writes: no published point
        // (-1, -1), predict 4, allsquares on, savebingo off, bingo button points unset, and every
        // square and button clickable. Table tests call SetUp again so each row starts from this
        // state.
        g_clickPoint.store(-1, -1);
        g_hoverAfterClick = false;
        g_workerStatus.clear();
        g_workerCards.clear();
        g_lastWorkerStatus.clear();
        g_lastWorkerCards.clear();
        g_cards.clear();
        g_settingsChanged = false;
        predict = 4;
        allsquares = true;
        savebingo = false;
        g_bingoButtonPoint88.store(-1, -1);
        g_bingoButtonPoint89.store(-1, -1);
        g_bingoButtonPoint90.store(-1, -1);
        g_clickableTargets = ClickableTargets::All();
        g_workerClickable = ClickableTargets::All();
        g_lastWorkerClickable = ClickableTargets::All();
    }
    void TearDown() override
    {
        // Clears a busy flag that a test set by hand to act as a running worker; otherwise the
        // wait below would time out.
        g_engineBusy = false;
        EXPECT_TRUE(WaitForEngineIdle(5000));
    }

    // One decision as the callers make it: ask, wait for a worker that was
    // started, and ask again with the same inputs.
    std::vector<int> Decide(const std::string& status)
    {
        // The first call may start a worker that publishes g_clickPoint. The second call sees
        // unchanged inputs, starts nothing, and so answers from the point that worker published.
        engine.NextActions(status);
        EXPECT_TRUE(WaitForEngineIdle(5000));
        return engine.NextActions(status);
    }

    Engine engine;
};

// --- priority of the codes ---

struct PriorityCase {
    const char* name;
    std::vector<int> shown;
    int predictSetting;
    bool calledSquare; // square 0 called, so the worker has a target
    std::vector<int> expected;
};

TEST_F(EngineTest, CodesFollowTheirPriority)
{
    // Dismiss buttons come first, and the lowest shown one wins: {76, 79} gives 76. Next comes the
    // prediction button picked by predict, then 99, which means the published square point. 82 and
    // a lone 96 return nothing.
    const PriorityCase cases[] = {
        {"first of two dismiss buttons", {76, 79}, 4, false, {76}},
        {"a later dismiss button", {79, 96, 98}, 4, true, {79}},
        {"last dismiss button before prediction", {81, 85}, 2, false, {81}},
        {"dismiss button over the cards", {80, 96, 98}, 4, true, {80}},
        {"chosen prediction over the cards", {85, 96, 98}, 2, true, {85}},
        {"another prediction button is ignored", {85, 96, 98}, 1, true, {99}},
        {"called square", {96, 98}, 4, true, {99}},
        {"play-again button is no code", {82}, 4, false, {}},
        {"cards not showing", {96}, 4, true, {}},
        {"nothing shows", {}, 4, false, {}},
    };
    for (const PriorityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the globals so the previous row's cards, settings and published point cannot leak
        // into this row.
        SetUp();
        predict = c.predictSetting;
        g_cards = FreshCards();
        if (c.calledSquare) {
            // Square 0 is called so that a worker started for this row has a square to publish,
            // which makes 99 possible.
            g_cards[0].called = 1;
        }
        std::string status(kStatusLength, kNotShown);
        for (int p : c.shown) {
            status[p] = kShown;
        }
        EXPECT_EQ(c.expected, Decide(status));
    }
}

TEST_F(EngineTest, PredictionSettingChoosesItsButton)
{
    // The button chosen is 87 - predict: 0 gives 87, 2 gives 85, 4 gives 83.
    const std::string allShown = Status({83, 84, 85, 86, 87});
    const int expected[] = {87, 86, 85, 84, 83};
    for (int range = 0; range <= 4; ++range) {
        SCOPED_TRACE(range);
        predict = range;
        // With no dismiss button showing, a single call gives the prediction button and needs no
        // worker.
        EXPECT_EQ(std::vector<int>{expected[range]}, engine.NextActions(allShown));
        // The button counts only while it shows.
        EXPECT_TRUE(Decide(Status({expected[range] == 83 ? 84 : 83})).empty());
    }
    // A predict value outside 0 to 4 matches no button, so even with all five showing nothing is
    // returned.
    for (int range : {-1, 5, 99}) {
        SCOPED_TRACE(range);
        predict = range;
        EXPECT_TRUE(Decide(allShown).empty());
    }
}

TEST_F(EngineTest, ButtonsWinOverAPublishedPointAndStartNoWorker)
{
    g_cards = FreshCards();
    g_cards[3].called = 1;
    // Square 3 is called, so the worker publishes its point and the second call returns 99.
    ASSERT_EQ(std::vector<int>{99}, Decide(kCardsShowing));
    const POINT published = g_clickPoint.load();
    const std::string lastStart = g_lastWorkerStatus;

    predict = 2;
    g_cards[4].called = 1; // a change a worker would act on
    EXPECT_EQ(std::vector<int>{85}, engine.NextActions(Status({85, 96, 98})));
    // The busy flag is checked right after the call; it staying false shows that the changed
    // called flag started no worker, because the button answered first.
    EXPECT_FALSE(g_engineBusy.load());
    EXPECT_TRUE(WaitForEngineIdle(5000));
    ExpectPoint(published, g_clickPoint.load());
    // The last-start status is unchanged, so no worker recorded a new start.
    EXPECT_EQ(lastStart, g_lastWorkerStatus);
}

TEST_F(EngineTest, DismissButtonMakesTheNextCallStartAFreshWorker)
{
    // 88 with its mark 93 is the left card's bingo pair. With no called square, the worker's only
    // target is the point stored for 88.
    const std::string status = Status({88, 93, 96, 98});
    g_cards = FreshCards();
    g_bingoButtonPoint88.store(50, 60);
    ASSERT_EQ(std::vector<int>{99}, Decide(status));
    ExpectPoint(POINT{50, 60}, g_clickPoint.load());

    // The bingo-button point is no input of the change test: only a new
    // worker can publish its new value.
    g_bingoButtonPoint88.store(70, 80);
    EXPECT_EQ(std::vector<int>{77}, engine.NextActions(Status({77, 88, 93, 96, 98})));
    // After a dismiss button the last-start status is empty, so the next call sees a change and
    // starts a worker. That worker reads the newer point, 70, 80.
    EXPECT_TRUE(g_lastWorkerStatus.empty());
    EXPECT_EQ(std::vector<int>{99}, Decide(status));
    ExpectPoint(POINT{70, 80}, g_clickPoint.load());
}

// --- when the worker starts ---

TEST_F(EngineTest, UnchangedInputsKeepThePointAndStartNoWorker)
{
    const std::string status = Status({88, 93, 96, 98});
    g_cards = FreshCards();
    g_bingoButtonPoint88.store(50, 60);
    ASSERT_EQ(std::vector<int>{99}, Decide(status));
    // A worker would pick this new point up, so finding 50, 60 afterwards proves no worker
    // started.
    g_bingoButtonPoint88.store(70, 80); // what a new worker would publish

    EXPECT_EQ(std::vector<int>{99}, engine.NextActions(status));
    // A repeated call with identical inputs also starts nothing and keeps giving 99.
    EXPECT_EQ(std::vector<int>{99}, engine.NextActions(status));
    EXPECT_TRUE(WaitForEngineIdle(5000));
    ExpectPoint(POINT{50, 60}, g_clickPoint.load());

    // Fields other than the called flags and the numbers are no change.
    g_cards[20].mark = 1;
    g_cards[21].bingoInk = 0;
    g_cards[22].x = 5;
    // Mark, ink and position changes leave the compared inputs equal, so the old point stays.
    EXPECT_EQ(std::vector<int>{99}, Decide(status));
    ExpectPoint(POINT{50, 60}, g_clickPoint.load());

    // A called flag is (and the square comes before the marked one).
    g_cards[10].called = 1;
    EXPECT_EQ(std::vector<int>{99}, Decide(status));
    // The called square 10 takes the worker's choice from the bingo button at 50, 60.
    ExpectPoint(SquarePoint(g_cards, 10), g_clickPoint.load());
}

TEST_F(EngineTest, StatusOrNumberChangeStartsAWorker)
{
    g_cards = FreshCards();
    g_bingoButtonPoint88.store(50, 60);
    // Without a called square or a bingo pair there is nothing to click, so nothing is returned.
    EXPECT_TRUE(Decide(kCardsShowing).empty());
    // The status now differs from the last start, so a worker starts and publishes the bingo
    // button.
    EXPECT_EQ(std::vector<int>{99}, Decide(Status({88, 93, 96, 98})));
    ExpectPoint(POINT{50, 60}, g_clickPoint.load());

    g_bingoButtonPoint88.store(70, 80);
    // A number changing from nonzero to 0 counts as a change, so the new worker reads 70, 80.
    g_cards[7].number = 0; // read as daubed now
    EXPECT_EQ(std::vector<int>{99}, Decide(Status({88, 93, 96, 98})));
    ExpectPoint(POINT{70, 80}, g_clickPoint.load());
}

TEST_F(EngineTest, SettingsChangeStartsAWorkerAndIsClearedByIt)
{
    const std::string status = Status({88, 93, 96, 98});
    g_cards = FreshCards();
    g_bingoButtonPoint88.store(50, 60);
    ASSERT_EQ(std::vector<int>{99}, Decide(status));

    g_bingoButtonPoint88.store(70, 80);
    // A set settings flag forces a start even though status and cards match the last start. The
    // started worker clears the flag.
    g_settingsChanged = true;
    EXPECT_EQ(std::vector<int>{99}, Decide(status));
    EXPECT_FALSE(g_settingsChanged.load());
    ExpectPoint(POINT{70, 80}, g_clickPoint.load());
}

TEST_F(EngineTest, SettingsChangeWhileBusyIsKeptForTheNextStart)
{
    const std::string status = Status({88, 93, 96, 98});
    g_cards = FreshCards();
    g_bingoButtonPoint88.store(50, 60);
    ASSERT_EQ(std::vector<int>{99}, Decide(status));

    // A worker is running: the inputs stay, nothing starts, the change waits.
    g_engineBusy = true;
    const std::string workerCopy = g_workerStatus;
    g_bingoButtonPoint88.store(70, 80);
    g_settingsChanged = true;
    // Even with the new status (97 added), no worker starts while busy. The worker's copy of the
    // status stays as the running worker read it.
    engine.NextActions(Status({88, 93, 96, 97, 98}));
    EXPECT_TRUE(g_settingsChanged.load());
    EXPECT_EQ(workerCopy, g_workerStatus);
    EXPECT_TRUE(g_engineBusy.load());
    ExpectPoint(POINT{50, 60}, g_clickPoint.load());

    // A change made while a dismiss button shows waits as well.
    g_engineBusy = false;
    EXPECT_EQ(std::vector<int>{78}, engine.NextActions(Status({78, 88, 93, 96, 98})));
    EXPECT_TRUE(g_settingsChanged.load());

    // Status and cards equal the last start, so only the pending settings flag starts this worker.
    // It then clears the flag and publishes 70, 80.
    EXPECT_EQ(std::vector<int>{99}, Decide(status));
    EXPECT_FALSE(g_settingsChanged.load());
    ExpectPoint(POINT{70, 80}, g_clickPoint.load());
}

TEST_F(EngineTest, ANegativeCoordinateIsPublishedButNotOffered)
{
    g_cards = FreshCards();
    g_cards[0].called = 1;
    // Square 0's point becomes (-4, 300).
    g_cards[0].x = -4;
    // The worker still publishes (-4, 300), but NextActions offers no 99 for a point with a
    // negative coordinate.
    EXPECT_TRUE(Decide(kCardsShowing).empty());
    ExpectPoint(POINT{-4, 300}, g_clickPoint.load());
}

TEST_F(EngineTest, WorkerPublishesPointAndHoverFlagTogether)
{
    g_cards = FreshCards();
    // Square 9 is daubed (number 0, unreadable) and marked, so the worker chooses it with the
    // hover flag set.
    g_cards[9].number = 0;
    g_cards[9].unreadable = 1;
    g_cards[9].mark = 1;
    ASSERT_EQ(std::vector<int>{99}, Decide(kCardsShowing));
    ExpectPoint(SquarePoint(g_cards, 9), g_clickPoint.load());
    EXPECT_TRUE(g_hoverAfterClick.load());

    // Square 2 is called and comes before square 9 in list order. The next worker picks it and
    // clears the hover flag, so the flag matches the published point.
    g_cards[2].called = 1;
    ASSERT_EQ(std::vector<int>{99}, Decide(kCardsShowing));
    ExpectPoint(SquarePoint(g_cards, 2), g_clickPoint.load());
    EXPECT_FALSE(g_hoverAfterClick.load());
}

TEST_F(EngineTest, ManyDecisionsInARowStayConsistent)
{
    // Every published point is one the inputs allow, never a torn mixture.
    g_cards = FreshCards();
    // 200 rounds cycle through the 75 indices more than twice. Each round calls a different square
    // than the one before, so every Decide starts a worker. A point from any other square, or a
    // mix of two squares' coordinates, fails the check.
    for (int round = 0; round < 200; ++round) {
        const int index = round % kCardSquares;
        g_cards = FreshCards();
        g_cards[index].called = 1;
        const std::vector<int> decision = Decide(kCardsShowing);
        ASSERT_EQ(std::vector<int>{99}, decision) << round;
        const POINT point = g_clickPoint.load();
        ASSERT_EQ(g_cards[index].x, point.x) << round;
        ASSERT_EQ(g_cards[index].y, point.y) << round;
    }
}

// --- the worker's choice ---

struct TargetCase {
    const char* name;
    // Edits the worker's copy of the cards before the choice; everySquare becomes allsquares.
    void (*prepare)(std::vector<cardnum>&);
    bool everySquare;
    int expectedSquare; // -1: no square
    bool expectedHover;
};

TEST_F(EngineTest, WorkerTakesTheFirstSquareThatNeedsAClick)
{
    // Rows cover list order, marks that need a hover visit, grey ink (bingoInk 0) that is taken
    // only with allsquares, and daubed squares (number 0, unreadable) that need nothing. They also
    // cover a centre square, which needs a click only when called.
    const TargetCase cases[] = {
        {"nothing called", [](std::vector<cardnum>&) {}, true, -1, false},
        {"called square", [](std::vector<cardnum>& c) { c[12].called = 1; }, true, 12, false},
        {"list order decides",
         [](std::vector<cardnum>& c) {
             c[30].called = 1;
             c[6].mark = 1;
         },
         true, 6, true},
        {"grey ink skipped without allsquares",
         [](std::vector<cardnum>& c) {
             c[3].called = 1;
             c[3].bingoInk = 0;
             c[8].called = 1;
         },
         false, 8, false},
        {"grey ink taken with allsquares",
         [](std::vector<cardnum>& c) {
             c[3].called = 1;
             c[3].bingoInk = 0;
             c[8].called = 1;
         },
         true, 3, false},
        {"daubed square (number gone) needs nothing",
         [](std::vector<cardnum>& c) {
             c[5].called = 1;
             c[5].number = 0;
             c[5].unreadable = 1;
         },
         true, -1, false},
        {"called centre",
         [](std::vector<cardnum>& c) {
             c[37].number = 0;
             c[37].called = 1;
         },
         true, 37, false},
        {"centre not called",
         [](std::vector<cardnum>& c) { c[37].number = 0; },
         true, -1, false},
        {"marked square gets the hover visit",
         [](std::vector<cardnum>& c) {
             c[50].number = 0;
             c[50].mark = 1;
         },
         true, 50, true},
        {"grey called square that is marked is taken by the mark",
         [](std::vector<cardnum>& c) {
             c[11].called = 1;
             c[11].bingoInk = 0;
             c[11].mark = 1;
         },
         false, 11, true},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        allsquares = c.everySquare;
        // ChooseClickTarget reads only the worker copies, g_workerStatus and g_workerCards, not
        // g_cards.
        g_workerStatus = kCardsShowing;
        g_workerCards = FreshCards();
        c.prepare(g_workerCards);
        // The hover flag is preset to the opposite of the expected value, so the check proves the
        // choice wrote it.
        g_hoverAfterClick = !c.expectedHover;
        const POINT point = ChooseClickTarget();
        if (c.expectedSquare < 0) {
            ExpectPoint(POINT{-1, -1}, point);
        } else {
            ExpectPoint(SquarePoint(g_workerCards, c.expectedSquare), point);
            EXPECT_EQ(c.expectedHover, g_hoverAfterClick.load());
        }
    }
}

TEST_F(EngineTest, WorkerChoosesNothingWhileTheCardsAreNotShowing)
{
    g_workerCards = FreshCards();
    g_workerCards[0].called = 1;
    g_bingoButtonPoint88.store(50, 60);
    for (const std::string& status :
         {Status({96, 88, 93}), Status({98, 88, 93}), Status({}), std::string(), std::string("X")}) {
        g_workerStatus = status;
        ExpectPoint(POINT{-1, -1}, ChooseClickTarget());
    }
}

// Targets that cannot take a click now: by square index, and the bingo
// buttons by card (left, middle, right).
struct UnclickableCase {
    const char* name;
    std::vector<int> called;
    std::vector<int> marked;
    std::vector<int> unclickableSquares;
    // The entries go left, middle, right: index 0 matches button 88, 1 matches 90, and 2 matches
    // 89, whose points lie at x 40, 210 and 380.
    std::array<bool, 3> bingoButtons;
    std::vector<int> shown;
    POINT expected;
    bool expectedHover;
};

TEST_F(EngineTest, TargetsThatCannotBeClickedArePassedOver)
{
    const POINT none{-1, -1};
    const POINT p88{40, 410};
    const POINT p90{210, 410};
    const POINT p89{380, 410};
    // Three bingo pairs: 88 with 93 (left), 90 with 95 (middle) and 89 with 94 (right). 96 and 98
    // also show, so the cards count as showing.
    const std::vector<int> allBingos = {88, 89, 90, 93, 94, 95, 96, 98};
    const std::vector<cardnum> cards = FreshCards();
    auto at = [&cards](int index) { return SquarePoint(cards, index); };
    const UnclickableCase cases[] = {
        {"every target clickable", {3, 8}, {}, {}, {true, true, true}, {96, 98}, at(3), false},
        {"the next called square", {3, 8}, {}, {3}, {true, true, true}, {96, 98}, at(8), false},
        {"a marked square after the called ones", {3, 8}, {50}, {3, 8}, {true, true, true},
         {96, 98}, at(50), true},
        {"an unclickable marked square", {}, {50, 60}, {50}, {true, true, true}, {96, 98}, at(60),
         true},
        {"a bingo button after every square", {3}, {}, {3}, {true, true, true}, allBingos, p88,
         false},
        {"the middle card's button", {}, {}, {}, {false, true, true}, allBingos, p90, false},
        {"the right card's button", {}, {}, {}, {false, false, true}, allBingos, p89, false},
        {"nothing that can be clicked", {3}, {9}, {3, 9}, {false, false, false}, allBingos, none,
         false},
    };
    // The button points are stored once; no row changes them.
    g_bingoButtonPoint88.store(p88);
    g_bingoButtonPoint90.store(p90);
    g_bingoButtonPoint89.store(p89);
    for (const UnclickableCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_workerCards = cards;
        for (int index : c.called) {
            g_workerCards[index].called = 1;
        }
        for (int index : c.marked) {
            // A marked square is made daubed as well (number 0, unreadable), as the worker sees a
            // square that was marked after being daubed.
            g_workerCards[index].number = 0;
            g_workerCards[index].unreadable = 1;
            g_workerCards[index].mark = 1;
        }
        // Resets the worker's clickable copy so one row's covered targets do not carry into the
        // next.
        g_workerClickable = ClickableTargets::All();
        for (int index : c.unclickableSquares) {
            g_workerClickable.squares[index] = false;
        }
        g_workerClickable.bingoButtons = c.bingoButtons;
        g_workerStatus = Status({});
        for (int position : c.shown) {
            g_workerStatus[position] = kShown;
        }
        g_hoverAfterClick = !c.expectedHover;
        const POINT point = ChooseClickTarget();
        ExpectPoint(c.expected, point);
        // The hover flag is checked only when a target was chosen.
        if (c.expected.x != -1) {
            EXPECT_EQ(c.expectedHover, g_hoverAfterClick.load());
        }
    }
}

TEST_F(EngineTest, TargetsThatBecomeClickableAreChosenAgain)
{
    // The scan finds square 3 covered: the worker takes square 8. Once it
    // shows again (cards and status unchanged) a new worker takes square 3.
    g_cards = FreshCards();
    g_cards[3].called = 1;
    g_cards[8].called = 1;
    // The scan reports square 3 as covered. The worker acts on its own copy, g_workerClickable,
    // which the engine fills from this at the start.
    g_clickableTargets.squares[3] = false;
    ASSERT_EQ(std::vector<int>{99}, Decide(kCardsShowing));
    ExpectPoint(SquarePoint(g_cards, 8), g_clickPoint.load());

    // Same cards, status and clickability: no worker starts, so square 8 stays published.
    EXPECT_EQ(std::vector<int>{99}, Decide(kCardsShowing));
    ExpectPoint(SquarePoint(g_cards, 8), g_clickPoint.load());

    // A change in clickability alone counts as a changed input and starts a worker, which now
    // takes square 3 again.
    g_clickableTargets = ClickableTargets::All();
    ASSERT_EQ(std::vector<int>{99}, Decide(kCardsShowing));
    ExpectPoint(SquarePoint(g_cards, 3), g_clickPoint.load());
}

TEST_F(EngineTest, SquaresWinOverBingoButtons)
{
    g_bingoButtonPoint88.store(50, 60);
    g_workerStatus = Status({88, 93, 96, 98});
    g_workerCards = FreshCards();
    // Square 70 is last in list order but still beats the left bingo pair, which has a stored
    // point.
    g_workerCards[70].called = 1;
    ExpectPoint(SquarePoint(g_workerCards, 70), ChooseClickTarget());
}

struct BingoCase {
    const char* name;
    std::vector<int> shown;
    bool saveBingos;
    POINT point88;
    POINT expected;
};

TEST_F(EngineTest, BingoButtonsInPairOrder)
{
    const POINT none{-1, -1};
    const POINT p88{40, 410};
    const POINT p90{210, 410};
    const POINT p89{380, 410};
    // Pairs are tried left (88/93), then middle (90/95), then right (89/94); a pair counts only
    // when both its button and its mark show. A left pair with no stored point passes its turn to
    // the next pair. savebingo holds every pair back until 97 shows.
    const BingoCase cases[] = {
        {"left card first", {88, 89, 90, 93, 94, 95}, false, p88, p88},
        {"middle before right", {89, 90, 94, 95}, false, p88, p90},
        {"right card", {89, 94}, false, p88, p89},
        {"button without its mark", {88, 95}, false, p88, none},
        {"mark without its button", {93, 90}, false, p88, none},
        {"left pair without a stored point leaves its turn", {88, 93, 90, 95}, false, none, p90},
        {"saved till the end of the game", {88, 93}, true, p88, none},
        {"end of game releases the saved bingos", {88, 93, 97}, true, p88, p88},
    };
    for (const BingoCase& c : cases) {
        SCOPED_TRACE(c.name);
        savebingo = c.saveBingos;
        g_bingoButtonPoint88.store(c.point88);
        g_bingoButtonPoint90.store(p90);
        g_bingoButtonPoint89.store(p89);
        g_workerCards = FreshCards();
        g_workerStatus = Status({96, 98});
        for (int p : c.shown) {
            g_workerStatus[p] = kShown;
        }
        // In every row, whether a button is picked or nothing is, the choice leaves the hover flag
        // false.
        g_hoverAfterClick = true;
        const POINT point = ChooseClickTarget();
        ExpectPoint(c.expected, point);
        EXPECT_FALSE(g_hoverAfterClick.load());
    }
}

// --- comparing card lists ---

TEST(CardsDifferTest, ComparesOnlyCountsCalledFlagsAndNumbers)
{
    // CardsDiffer reports a difference in length, in any called flag or in any number. Mark,
    // unreadable, centre, ink and position are not compared.
    const std::vector<cardnum> base = FreshCards();
    struct Case {
        const char* name;
        void (*change)(std::vector<cardnum>&);
        bool differ;
    };
    const Case cases[] = {
        {"same", [](std::vector<cardnum>&) {}, false},
        {"one square fewer", [](std::vector<cardnum>& c) { c.pop_back(); }, true},
        {"empty", [](std::vector<cardnum>& c) { c.clear(); }, true},
        {"called flag", [](std::vector<cardnum>& c) { c[74].called = 1; }, true},
        {"number", [](std::vector<cardnum>& c) { c[0].number = 0; }, true},
        {"mark", [](std::vector<cardnum>& c) { c[1].mark = 1; }, false},
        {"unreadable", [](std::vector<cardnum>& c) { c[2].unreadable = 1; }, false},
        {"centre", [](std::vector<cardnum>& c) { c[3].centre = 1; }, false},
        {"ink", [](std::vector<cardnum>& c) { c[4].bingoInk = 0; }, false},
        {"position", [](std::vector<cardnum>& c) { c[5].x = 1; c[5].y = 2; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<cardnum> other = base;
        c.change(other);
        EXPECT_EQ(c.differ, CardsDiffer(base, other));
        // Each case is checked in both orders, so the comparison must not depend on which list
        // comes first, even when the lengths differ.
        EXPECT_EQ(c.differ, CardsDiffer(other, base));
    }
    // Two empty lists count as equal.
    EXPECT_FALSE(CardsDiffer({}, {}));
}

// --- the end of the program ---

TEST_F(EngineTest, DestroyingTheEngineWaitsForARunningWorker)
{
    // The flag stands for a worker that finishes after 150 ms. The destructor can return with the
    // flag false only if it waited for that.
    g_engineBusy = true;
    std::thread finisher([] {
        Sleep(150);
        g_engineBusy = false;
    });
    {
        Engine last;
    }
    EXPECT_FALSE(g_engineBusy.load());
    finisher.join();
}

TEST_F(EngineTest, WaitForIdleGivesUpWhenTheWorkerDoesNotFinish)
{
    g_engineBusy = true;
    // The flag stays set, so the 30 ms wait gives up and returns false instead of blocking.
    EXPECT_FALSE(WaitForEngineIdle(30));
    g_engineBusy = false;
    EXPECT_TRUE(WaitForEngineIdle(30));
}

} // namespace
