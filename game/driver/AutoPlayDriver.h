// A minimal auto-play loop without the main dialog: scan, decide, wait for the
// engine's worker, click, at the play speed, as the auto-play step does.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Engine.h"
#include "game/GameScreen.h"
#include "game/driver/GameEndWatch.h"

struct DriverOptions {
    int games = 0;          // stop after this many finished games; 0: never
    int timeoutSeconds = 0; // give up after this long; 0: never
    int playSpeed = 0;      // 1..10 overrides the setting; 0 keeps it
    bool trace = false;     // print every new status string and each decision
};

// False with a message for an unknown switch or a broken value.
bool ParseDriverOptions(const std::vector<std::string>& args, DriverOptions& options,
                        std::string& error);
std::string DriverUsage();

class AutoPlayDriver {
public:
    using GameEndHandler = std::function<void(int gamesFinished)>;
    using TraceHandler = std::function<void(const std::string& status, const std::vector<int>& decision)>;

    AutoPlayDriver() = default;
    AutoPlayDriver(const AutoPlayDriver&) = delete;
    AutoPlayDriver& operator=(const AutoPlayDriver&) = delete;

    // One auto-play step; returns the decision that was performed.
    std::vector<int> Step();
    // Steps every PlaySpeed x 301 ms with auto-play on until `games` games
    // have finished (0: no limit) or `timeoutMs` has passed (0: no limit).
    // True when the games were finished.
    bool Run(int games, DWORD timeoutMs);

    void OnGameEnd(GameEndHandler handler) { m_onGameEnd = std::move(handler); }
    void OnTrace(TraceHandler handler) { m_onTrace = std::move(handler); }
    int GamesFinished() const { return m_watch.GamesFinished(); }
    int Clicks() const { return m_clicks; }
    GameScreen& Screen() { return m_screen; }

private:
    void KeepGameInFront();

    GameScreen m_screen;
    Engine m_engine;
    GameEndWatch m_watch;
    GameEndHandler m_onGameEnd;
    TraceHandler m_onTrace;
    std::string m_lastStatus;
    int m_clicks = 0;
};
