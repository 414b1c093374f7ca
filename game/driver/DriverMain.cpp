// driver: plays the game in front from end to end with the built-in default
// settings (auto-play without the main dialog).
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "game/StatusString.h"
#include "game/driver/AutoPlayDriver.h"
#include "settings/Settings.h"

namespace {

std::string DecisionText(const std::vector<int>& decision)
{
    std::string text;
    for (int code : decision) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(code);
    }
    return text.empty() ? std::string("-") : text;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    DriverOptions options;
    std::string error;
    if (!ParseDriverOptions(args, options, error)) {
        std::fprintf(stderr, "driver: %s\n%s", error.c_str(), DriverUsage().c_str());
        return 2;
    }
    srand(static_cast<unsigned>(time(nullptr)));
    InitBlankStatusString();
    if (options.playSpeed != 0) {
        PlaySpeed = options.playSpeed;
    }

    const DWORD start = GetTickCount();
    AutoPlayDriver driver;
    driver.OnGameEnd([start](int games) {
        std::printf("driver: game %d finished after %.1f s\n", games,
                    (GetTickCount() - start) / 1000.0);
        std::fflush(stdout);
    });
    if (options.trace) {
        driver.OnTrace([start](const std::string& status, const std::vector<int>& decision) {
            std::printf("%8.1f %s -> %s\n", (GetTickCount() - start) / 1000.0,
                        status.substr(75).c_str(), DecisionText(decision).c_str());
            std::fflush(stdout);
        });
    }
    const bool done = driver.Run(options.games, static_cast<DWORD>(options.timeoutSeconds) * 1000);
    std::printf("driver: %d games finished, %d codes performed%s\n", driver.GamesFinished(),
                driver.Clicks(), done || options.games == 0 ? "" : " (time is up)");
    return done || options.games == 0 ? 0 : 1;
}
