// Whole games on the stand-in's test clock (--test-clock): the game's time
// moves on only when the test moves it, so that the program is never raced by
// the game's timers and the games are the same however slow the machine.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/integration/GameLog.h"
#include "tests/standin_game/JsonLite.h"
#include "tests/standin_game/StandinProcess.h"

namespace vxplay {

// For a keeper that leaves the results standing: counters no program shows.
inline ExpectedCounters NeverCounted()
{
    return ExpectedCounters{-1, -1, -1, -1};
}

// The game's timings on the test clock: 18 calls 0.9 s apart, the end signal
// for 4 s, the results for 1.2 s.
inline constexpr DWORD kClockCallMs = 900;
inline constexpr DWORD kClockEndMs = 4000;
inline constexpr DWORD kClockResultsMs = 1200;

inline std::vector<std::string> ClockedGame(std::vector<std::string> extra = {})
{
    std::vector<std::string> args = {"--call-ms",    std::to_string(kClockCallMs),
                                     "--calls-to-end", "18",
                                     "--end-ms",     std::to_string(kClockEndMs),
                                     "--results-ms", std::to_string(kClockResultsMs),
                                     "--sentinel",   "--test-clock"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Moves the stand-in's clock on while the program plays: during a game by one
// call once the program has daubed every called square, undone every mis-daub
// and claimed every lit bingo; on the results once the program has counted
// that game: its counters (`programCounters`) read what the log says of the
// games ended so far (the results' numbers included). Pop-ups and
// predictions wait for the program's click with the clock standing. Waiting
// for the program has a deadline, after which the clock moves on anyway and
// the tallies tell what was left undone.
class GameClockKeeper {
public:
    GameClockKeeper(standin::StandinProcess& game, std::function<ExpectedCounters()> programCounters)
        : m_game(game), m_programCounters(std::move(programCounters))
    {
    }

    // One look; call it often while waiting for something else.
    void operator()()
    {
        const standin::JsonValue screen = m_game.Last("screen");
        const std::string name = screen["name"].Str();
        bool ready = false;
        DWORD step = 0;
        if (name == "game" || name == "end") {
            ready = CaughtUp(m_game.Last("cards"));
            step = kClockCallMs;
        } else if (name == "results") {
            ready = m_programCounters() == CountersFromLog(m_game.Events());
            step = kClockResultsMs;
        } else {
            m_waitingSince = GetTickCount();
            return;
        }
        if (ready || GetTickCount() - m_waitingSince >= kProgramDeadlineMs) {
            m_game.AdvanceClock(step);
            m_waitingSince = GetTickCount();
        }
    }

private:
    static constexpr DWORD kProgramDeadlineMs = 60000;

    // Every called square (and free centre) daubed, no other square daubed,
    // no bingo left to claim.
    static bool CaughtUp(const standin::JsonValue& cards)
    {
        if (cards.kind != standin::JsonValue::Kind::Object) {
            return false;
        }
        for (size_t i = 0; i < cards["squares"].Size(); ++i) {
            const standin::JsonValue& square = cards["squares"][i];
            if (square["called"].Bool() != square["daubed"].Bool()) {
                return false;
            }
        }
        for (size_t card = 0; card < 3; ++card) {
            if (cards["bingo_lit"][card].Int() != 0) {
                return false;
            }
        }
        return true;
    }

    standin::StandinProcess& m_game;
    std::function<ExpectedCounters()> m_programCounters;
    DWORD m_waitingSince = GetTickCount();
};

} // namespace vxplay
