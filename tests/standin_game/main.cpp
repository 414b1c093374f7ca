// The stand-in game: a browser-like window that plays the bingo game's screens
// with the project's own art, for the tests, the benchmarks and the demo run.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "EventLog.h"
#include "StandinOptions.h"
#include "StandinWindows.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    standin::StandinOptions options;
    std::string error;
    if (!standin::ParseStandinOptions(args, options, error)) {
        std::fprintf(stderr, "standin_game: %s\n%s", error.c_str(), standin::StandinUsage().c_str());
        return 2;
    }
    standin::EventLog log;
    if (!options.logPath.empty() && !log.Open(options.logPath)) {
        std::fprintf(stderr, "standin_game: cannot write the log %s\n", options.logPath.c_str());
        return 2;
    }
    standin::StandinApp app(options, log);
    if (!app.Create(GetModuleHandleA(nullptr), error)) {
        std::fprintf(stderr, "standin_game: %s\n", error.c_str());
        log.Write(0, "error", standin::JsonFields().Str("message", error));
        return 1;
    }
    return app.Run();
}
