// A scripted player that knows the truth from the stand-in's log plays a
// whole round through real synthetic clicks (screen/Input.h) and wins it; the
// tallies of the finished game add up to what it did. The game's clock moves
// on only when the player has nothing left to click, so the round is the same
// however slow the machine.
#include <gtest/gtest.h>

#include <set>

#include "DetectorProbe.h"
#include "StandinProcess.h"

using namespace standin;

namespace {

// Deadlines for what the stand-in does in answer to the player: generous, as
// a busy machine is slow; reached only when the answer never comes.
constexpr DWORD kEventDeadlineMs = 30000;

bool ClickBoxCentre(HWND window, POINT offset, int x, int y) {
    return ClickInWindow(window, POINT{offset.x + x, offset.y + y});
}

bool ClickRegion(HWND window, POINT offset, const Box& box) {
    const RECT area = ToWindow(box, offset);
    return ClickInWindow(window, POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2});
}

int CountClicks(const std::vector<JsonValue>& events, const std::string& effect) {
    int n = 0;
    for (const JsonValue& e : events) n += e["event"].Str() == "click" && e["effect"].Str() == effect;
    return n;
}

} // namespace

TEST(StandinPlay, AScriptedPlayerWinsARoundAndTheTalliesAddUp) {
    StandinProcess game;
    std::string error;
    ASSERT_TRUE(game.Start({"--seed", "5", "--calls-to-end", "75", "--call-ms", "250", "--end-ms", "1500",
                            "--results-ms", "1500", "--games", "1", "--popup", "80", "--sentinel",
                            "--test-clock"},
                           error))
        << error;
    HWND window = game.Window();
    POINT offset{game.WindowEvent()["view_offset"][0].Int(), game.WindowEvent()["view_offset"][1].Int()};
    RECT startRect{};
    GetWindowRect(window, &startRect);
    auto screenNamed = [](const std::string& name) {
        return [name](const JsonValue& e) { return e["event"].Str() == "screen" && e["name"].Str() == name; };
    };

    ASSERT_GE(game.WaitFor(screenNamed("popup80"), kEventDeadlineMs), 0);
    SettleWindow(window, 300);
    ASSERT_TRUE(ClickRegion(window, offset, RegionBox(80)));
    ASSERT_GE(game.WaitFor(screenNamed("predict"), kEventDeadlineMs), 0);
    ASSERT_TRUE(ClickRegion(window, offset, RegionBox(87)));
    int gameScreen = game.WaitFor(screenNamed("game"), kEventDeadlineMs);
    ASSERT_GE(gameScreen, 0);

    // Daub what is called, claim what lights; once nothing is left to click,
    // move the game's clock on to the next call (at last to the end).
    for (int step = 0; step < 1000 && game.WaitForEvent("game_end", 0, static_cast<size_t>(gameScreen)) < 0;
         ++step) {
        JsonValue cards = game.Last("cards");
        bool clicked = false;
        for (size_t i = 0; i < cards["squares"].Size() && !clicked; ++i) {
            const JsonValue& square = cards["squares"][i];
            if (!square["called"].Bool() || square["daubed"].Bool()) continue;
            size_t from = game.Events().size();
            ASSERT_TRUE(ClickBoxCentre(window, offset, square["x"].Int(), square["y"].Int()));
            ASSERT_GE(game.WaitForEvent("cards", kEventDeadlineMs, from), 0)
                << "square " << i << ": " << game.Last("click")["effect"].Str();
            clicked = true;
        }
        for (int card = 0; card < 3 && !clicked; ++card) {
            if (cards["bingo_lit"][static_cast<size_t>(card)].Int() == 0) continue;
            size_t from = game.Events().size();
            ASSERT_TRUE(ClickRegion(window, offset, RegionBox(BingoButtonPosition(card))));
            ASSERT_GE(game.WaitForEvent("cards", kEventDeadlineMs, from), 0);
            clicked = true;
        }
        if (!clicked) {
            ASSERT_GT(game.AdvanceClock(250), 0);
        }
    }
    int end = game.WaitForEvent("game_end", 0, static_cast<size_t>(gameScreen));
    ASSERT_GE(end, 0);
    const JsonValue tallies = game.Events()[static_cast<size_t>(end)]["tallies"];
    // Leaving the results ends the run of one game.
    ASSERT_GE(game.AdvanceClock(1500), 0);
    DWORD exitCode = 99;
    ASSERT_TRUE(game.WaitExit(kEventDeadlineMs, exitCode));
    EXPECT_EQ(exitCode, 0u);

    const std::vector<JsonValue>& events = game.Events();
    EXPECT_EQ(tallies["numbers_called"].Int(), 75);
    EXPECT_EQ(tallies["called_daubed"].Int(), 75); // 72 numbers and the 3 free centres
    EXPECT_EQ(tallies["called_missed"].Int(), 0);
    EXPECT_EQ(tallies["misdaubs_made"].Int(), 0);
    EXPECT_EQ(tallies["misdaubs_left"].Int(), 0);
    EXPECT_EQ(tallies["bingos_available"].Int(), 3);
    EXPECT_EQ(tallies["bingos_claimed"].Int(), 3);
    EXPECT_EQ(tallies["bingos_missed"].Int(), 0);
    EXPECT_EQ(tallies["bad_claims"].Int(), 0);
    EXPECT_EQ(tallies["score"].Int(), 10 * 75 + 100 * 3);
    EXPECT_EQ(tallies["result_tokens"].Int(), 15);
    EXPECT_EQ(tallies["token_count"].Int(), 15);
    // Every click the player made landed where it meant to.
    EXPECT_EQ(CountClicks(events, "daub"), 75);
    EXPECT_EQ(CountClicks(events, "claim"), 3);
    EXPECT_EQ(CountClicks(events, "none"), 0);
    EXPECT_EQ(CountClicks(events, "misdaub"), 0);
    std::set<int> calls;
    for (const JsonValue& e : events) {
        EXPECT_NE(e["event"].Str(), "outside_click");
        EXPECT_NE(e["event"].Str(), "resize");
        if (e["event"].Str() == "call") calls.insert(e["n"].Int());
    }
    EXPECT_EQ(calls.size(), 75u);
    EXPECT_GE(game.WaitFor(screenNamed("results"), 0), 0);
    EXPECT_EQ(game.Last("exit")["games"].Int(), 1);
}
