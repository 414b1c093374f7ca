// The stand-in game started for one test that plays it through the hosted
// program, and the waits such a test makes on the game's log: the clicks
// that came, the screen it shows, a round played on the test clock.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/integration/GameClock.h"
#include "tests/integration/GameLog.h"
#include "tests/integration/HostedProgram.h"

namespace vxplay {

// A game screen that stays as it is, with many called squares to daub.
inline const std::vector<std::string> kStillGame = {"--start-screen", "game", "--precalled", "40", "--seed", "5",
                                                    "--sentinel"};

struct StandinGame {
    standin::StandinProcess process;
    bool started = false;
    std::string error;

    explicit StandinGame(const std::vector<std::string>& args)
    {
        started = process.Start(args, error);
        if (started) {
            standin::SettleWindow(process.Window());
        }
    }
    size_t EventCount() { return process.Events().size(); }
    // Waits (running messages) until `count` clicks have come after `from`.
    bool WaitForClicks(size_t from, size_t count, DWORD timeoutMs = 30000)
    {
        return PumpUntil([&] { return ClicksFrom(process.Events(), from).size() >= count; }, timeoutMs);
    }
    std::string Screen() { return process.Last("screen")["name"].Str(); }
    // On the test clock: waits until `done`, moving the clock on whenever
    // the program has caught up with the game (the results wait for
    // `programCounters` to read what the log says).
    bool PlayUntil(const std::function<bool()>& done, DWORD timeoutMs,
                   std::function<ExpectedCounters()> programCounters = HostedCounters)
    {
        GameClockKeeper keeper(process, std::move(programCounters));
        return PumpUntil(
            [&] {
                keeper();
                return done();
            },
            timeoutMs);
    }
};

// A real press on AutoPlay, then the wait until auto-play has clicked
// `count` times in the game.
inline testing::AssertionResult PressAutoPlayAndWaitForClicks(HostedProgram& program, StandinGame& game,
                                                              size_t count)
{
    const size_t from = game.EventCount();
    if (!program.Press(IDC_AUTOPLAY)) {
        return testing::AssertionFailure() << "AutoPlay could not be pressed";
    }
    if (!game.WaitForClicks(from, count)) {
        return testing::AssertionFailure() << "fewer than " << count << " clicks after the press";
    }
    return testing::AssertionSuccess();
}

inline POINT Pointer()
{
    POINT p{};
    GetCursorPos(&p);
    return p;
}

} // namespace vxplay
