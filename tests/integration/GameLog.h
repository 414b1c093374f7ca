// What the stand-in game's log says about the games played on it: whether
// each finished game was played cleanly, whether any click went astray, and
// the run counters a program that watched those games must show.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/standin_game/JsonLite.h"
#include "tests/standin_game/StandinProcess.h"
#include "tests/support/PumpedWait.h"

namespace vxplay {

using standin::JsonValue;

// Short games: 18 calls 0.9 s apart, so that a whole game with its pop-up,
// prediction and results lasts some twenty-five seconds.
inline std::vector<std::string> FastGame(std::vector<std::string> extra = {})
{
    std::vector<std::string> args = {"--call-ms",    "900",  "--calls-to-end", "18",  "--end-ms",
                                     "4000",         "--results-ms", "1200",   "--sentinel"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

inline int CountEvents(const std::vector<JsonValue>& events, const std::string& name, size_t from = 0)
{
    int n = 0;
    for (size_t i = from; i < events.size(); ++i) {
        n += events[i]["event"].Str() == name ? 1 : 0;
    }
    return n;
}

// The click events from index `from` on.
inline std::vector<JsonValue> ClicksFrom(const std::vector<JsonValue>& events, size_t from)
{
    std::vector<JsonValue> clicks;
    for (size_t i = from; i < events.size(); ++i) {
        if (events[i]["event"].Str() == "click") {
            clicks.push_back(events[i]);
        }
    }
    return clicks;
}

// What the run counters must read after the games of the log. The bingos are
// the cards whose bingo mark showed, claimed or not: the program counts the
// marks it saw, not the claims.
struct ExpectedCounters {
    int games = 0;
    int hiScore = 0;
    int tokens = 0;
    int bingos = 0;

    bool operator==(const ExpectedCounters&) const = default;
};

inline ExpectedCounters CountersFromLog(const std::vector<JsonValue>& events)
{
    ExpectedCounters expected;
    for (const JsonValue& e : events) {
        if (e["event"].Str() != "game_end") {
            continue;
        }
        const JsonValue& t = e["tallies"];
        ++expected.games;
        expected.hiScore = std::max(expected.hiScore, t["score"].Int());
        expected.tokens += t["result_tokens"].Int() + t["token_count"].Int();
        expected.bingos += t["bingo_marks_shown"].Int();
    }
    return expected;
}

// Every called square daubed, no mis-daub left, every bingo claimed and no
// bad claim, in each finished game; the bingos available in all.
inline int ExpectCleanGames(const std::vector<JsonValue>& events)
{
    int bingos = 0;
    for (const JsonValue& e : events) {
        if (e["event"].Str() != "game_end") {
            continue;
        }
        const JsonValue& t = e["tallies"];
        SCOPED_TRACE("round " + std::to_string(e["round"].Int()));
        EXPECT_GT(t["numbers_called"].Int(), 0);
        EXPECT_EQ(t["called_missed"].Int(), 0) << "called squares left undaubed";
        EXPECT_EQ(t["misdaubs_left"].Int(), 0) << "mis-daubs left";
        EXPECT_EQ(t["bingos_missed"].Int(), 0) << "bingos not claimed";
        EXPECT_EQ(t["bingos_claimed"].Int(), t["bingos_available"].Int());
        EXPECT_EQ(t["bad_claims"].Int(), 0);
        bingos += t["bingos_available"].Int();
    }
    return bingos;
}

// Not one click outside the game window, with another button, on the
// browser's frame, and no picture the stand-in lacked.
inline void ExpectNoClickAstray(const std::vector<JsonValue>& events)
{
    EXPECT_EQ(CountEvents(events, "outside_click"), 0) << "clicks outside the game window";
    EXPECT_EQ(CountEvents(events, "other_click"), 0) << "clicks with another button";
    EXPECT_EQ(CountEvents(events, "frame_click"), 0) << "clicks on the browser frame";
    EXPECT_EQ(CountEvents(events, "art_missing"), 0);
}

// The stand-in's log time of a moment of this machine's tick count.
inline long long LogTimeOf(const standin::StandinProcess& game, ULONGLONG tick)
{
    return static_cast<long long>(tick) - game.WindowEvent()["start_tick"].integer;
}

// The centre of square `index` of the latest cards, window-relative.
inline POINT SquareCentre(standin::StandinProcess& game, int index)
{
    const JsonValue square = game.Last("cards")["squares"][static_cast<size_t>(index)];
    const JsonValue& offset = game.WindowEvent()["view_offset"];
    return POINT{offset[0].Int() + square["x"].Int(), offset[1].Int() + square["y"].Int()};
}

// A called square of the latest cards that is not daubed yet; -1 when none.
inline int UndaubedCalledSquare(standin::StandinProcess& game)
{
    const JsonValue cards = game.Last("cards");
    for (size_t i = 0; i < cards["squares"].Size(); ++i) {
        const JsonValue& square = cards["squares"][i];
        if (square["called"].Bool() && !square["daubed"].Bool() && !square["centre"].Bool()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace vxplay
