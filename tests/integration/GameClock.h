// Whole games on the stand-in's test clock (--test-clock): the game's time
// moves on only when the test moves it, so that the program is never raced by
// the game's timers and the games are the same however slow the machine.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/integration/GameLog.h"
#include "tests/standin_game/ContentLayout.h"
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

// Whether the program can see a part of the game's content (a box in content
// pixels). A test that hides part of the game (a window over it, the edge of
// the screen) says what it hides; by default all of it is in sight.
using ContentInSight = std::function<bool(const standin::Box&)>;

// Moves the stand-in's clock on while the program plays: during a game by one
// call once the program has caught up (CaughtUp); on the results once the
// program has counted that game: its counters (`programCounters`) read what
// the log says of the games ended so far (the results' numbers included), or
// at once without `programCounters`. Pop-ups and predictions wait for the
// program's click with the clock standing. Waiting for the program has a
// deadline, after which the clock moves on anyway and the tallies tell what
// was left undone.
class GameClockKeeper {
public:
    GameClockKeeper(standin::StandinProcess& game, std::function<ExpectedCounters()> programCounters,
                    ContentInSight inSight = nullptr)
        : m_game(game), m_programCounters(std::move(programCounters)), m_inSight(std::move(inSight))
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
            if (m_stopAtCall && m_game.Last("call")["count"].Int() >= *m_stopAtCall) {
                m_waitingSince = GetTickCount();
                return;
            }
            ready = CaughtUp();
            step = kClockCallMs;
        } else if (name == "results") {
            ready = !m_programCounters || m_programCounters() == CountersFromLog(m_game.Events());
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

    // Every called square (and free centre) in sight daubed, no other square
    // in sight daubed, no bingo left to claim on a button in sight.
    bool CaughtUp()
    {
        const standin::JsonValue cards = m_game.Last("cards");
        if (cards.kind != standin::JsonValue::Kind::Object) {
            return false;
        }
        for (size_t i = 0; i < cards["squares"].Size(); ++i) {
            const standin::JsonValue& square = cards["squares"][i];
            if (square["called"].Bool() != square["daubed"].Bool() &&
                InSight(standin::SquareReadBox(static_cast<int>(i)))) {
                return false;
            }
        }
        for (int card = 0; card < 3; ++card) {
            if (cards["bingo_lit"][static_cast<size_t>(card)].Int() != 0 &&
                InSight(standin::RegionBox(standin::BingoButtonPosition(card)))) {
                return false;
            }
        }
        return true;
    }

    // The game goes no further than its call `count` (none: on to its end).
    void StopAtCall(std::optional<int> count) { m_stopAtCall = count; }

private:
    static constexpr DWORD kProgramDeadlineMs = 60000;

    bool InSight(const standin::Box& box) const { return !m_inSight || m_inSight(box); }

    standin::StandinProcess& m_game;
    std::function<ExpectedCounters()> m_programCounters;
    ContentInSight m_inSight;
    std::optional<int> m_stopAtCall;
    DWORD m_waitingSince = GetTickCount();
};

// For a program in a process of its own: keeps the game's clock until `done`
// holds or the game has ended, for at most `timeoutMs`.
inline void KeepClockUntil(GameClockKeeper& keeper, standin::StandinProcess& game, const std::function<bool()>& done,
                           DWORD timeoutMs = 240000)
{
    DWORD exitCode = 0;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!done() && !game.WaitExit(20, exitCode) && GetTickCount64() < deadline) {
        keeper();
    }
}

} // namespace vxplay
