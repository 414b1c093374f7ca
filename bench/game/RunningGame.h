// The picture the scan benchmarks measure: the stand-in on a running game with
// numbers already called, found and scanned until the cards show.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

#include "game/GameScreen.h"
#include "game/StatusString.h"
#include "tests/standin_game/StandinProcess.h"

namespace vxbench {

// Starts `game` and scans with `screen` until the game area is found by the
// fast search (phase 7) with the cards showing; `status` gets the last scan's
// answer. False, with the reason printed under the benchmark's name, when that
// does not happen.
inline bool StartRunningGame(const char* benchName, standin::StandinProcess& game, GameScreen& screen,
                             std::string& status)
{
    std::string error;
    if (!game.Start({"--start-screen", "game", "--seed", "5", "--precalled", "25"}, error)) {
        std::printf("%s: %s\n", benchName, error.c_str());
        return false;
    }
    standin::SettleWindow(game.Window(), 800);

    for (int i = 0; i < 40 && !(screen.IsReady() && g_searchPhase == 7); ++i) {
        status = screen.Scan();
        Sleep(20);
    }
    status = screen.Scan();
    if (!screen.IsReady() || g_searchPhase != 7 || !IsShown(status, 96) || !IsShown(status, 98)) {
        std::printf("%s: the running game was not found (phase %d, status %s)\n", benchName, g_searchPhase,
                    status.size() > 75 ? status.substr(75).c_str() : "-");
        return false;
    }
    return true;
}

} // namespace vxbench
