// A scripted player that knows the truth from the stand-in's log plays a
// whole round through real synthetic clicks (screen/Input.h) and wins it; the
// tallies of the finished game add up to what it did.
#include <gtest/gtest.h>

#include <set>

#include "DetectorProbe.h"
#include "Input.h"
#include "StandinProcess.h"

using namespace standin;

namespace {

bool ClickBoxCentre(HWND window, POINT offset, int x, int y) {
    RECT area{offset.x + x - 3, offset.y + y - 3, offset.x + x + 3, offset.y + y + 3};
    return ClickInRect(window, area, 0, true, false, 20, 0);
}

bool ClickRegion(HWND window, POINT offset, const Box& box) {
    RECT area = ToWindow(box, offset);
    InflateRect(&area, -2, -2);
    return ClickInRect(window, area, 0, true, false, 20, 0);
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
                            "--results-ms", "1500", "--games", "1", "--popup", "80", "--sentinel"},
                           error))
        << error;
    HWND window = game.Window();
    POINT offset{game.WindowEvent()["view_offset"][0].Int(), game.WindowEvent()["view_offset"][1].Int()};
    RECT startRect{};
    GetWindowRect(window, &startRect);
    auto screenNamed = [](const std::string& name) {
        return [name](const JsonValue& e) { return e["event"].Str() == "screen" && e["name"].Str() == name; };
    };

    ASSERT_GE(game.WaitFor(screenNamed("popup80"), 10000), 0);
    SettleWindow(window, 300);
    ASSERT_TRUE(ClickRegion(window, offset, RegionBox(80)));
    ASSERT_GE(game.WaitFor(screenNamed("predict"), 5000), 0);
    ASSERT_TRUE(ClickRegion(window, offset, RegionBox(87)));
    int gameScreen = game.WaitFor(screenNamed("game"), 5000);
    ASSERT_GE(gameScreen, 0);

    // Daub what is called, claim what lights, until the round ends.
    ULONGLONG deadline = GetTickCount64() + 90000;
    while (game.WaitForEvent("game_end", 0, static_cast<size_t>(gameScreen)) < 0 && GetTickCount64() < deadline) {
        JsonValue cards = game.Last("cards");
        bool clicked = false;
        for (size_t i = 0; i < cards["squares"].Size() && !clicked; ++i) {
            const JsonValue& square = cards["squares"][i];
            if (!square["called"].Bool() || square["daubed"].Bool()) continue;
            size_t from = game.Events().size();
            ASSERT_TRUE(ClickBoxCentre(window, offset, square["x"].Int(), square["y"].Int()));
            ASSERT_GE(game.WaitForEvent("cards", 3000, from), 0);
            clicked = true;
        }
        for (int card = 0; card < 3 && !clicked; ++card) {
            if (cards["bingo_lit"][static_cast<size_t>(card)].Int() == 0) continue;
            size_t from = game.Events().size();
            ASSERT_TRUE(ClickRegion(window, offset, RegionBox(BingoButtonPosition(card))));
            ASSERT_GE(game.WaitForEvent("cards", 3000, from), 0);
            clicked = true;
        }
        if (!clicked) game.WaitForEvent("cards", 500, game.Events().size());
    }
    int end = game.WaitForEvent("game_end", 5000, static_cast<size_t>(gameScreen));
    ASSERT_GE(end, 0);
    const JsonValue tallies = game.Events()[static_cast<size_t>(end)]["tallies"];
    DWORD exitCode = 99;
    ASSERT_TRUE(game.WaitExit(15000, exitCode));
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
