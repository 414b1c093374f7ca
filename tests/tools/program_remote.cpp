// program_remote: works the running program from outside, as a person at the
// mouse and an onlooker at its counters would.
//
//   program_remote wait [SECONDS]   waits (default 30 s) for the main window
//   program_remote press BUTTON     a real click on AutoPlay, ShowHint,
//                                   PlayHint or Collapse
//   program_remote start [SECONDS]  presses AutoPlay until auto-play has
//                                   started (default: try for 30 s)
//   program_remote counters         prints "games=N hiscore=N tokens=N bingos=N"
//   program_remote close            closes the program as its close box does
//                                   and waits (up to 15 s) for it to end
//
// Exit code 0 on success, 1 when the program's window is not there or does
// not answer, 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/tools/ProgramRemote.h"

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: program_remote wait [SECONDS] | press AutoPlay|ShowHint|PlayHint|Collapse |\n"
                 "       start [SECONDS] | counters | close\n");
    return 2;
}

HWND MainWindowOrSay()
{
    const HWND window = vxremote::FindMainWindow();
    if (window == nullptr) {
        std::fprintf(stderr, "program_remote: the program's main window is not there\n");
    }
    return window;
}

int Wait(int seconds)
{
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (vxremote::FindMainWindow() == nullptr) {
        if (GetTickCount64() >= end) {
            std::fprintf(stderr, "program_remote: no main window after %d s\n", seconds);
            return 1;
        }
        Sleep(100);
    }
    return 0;
}

int Press(const std::string& name)
{
    const int id = vxremote::ButtonId(name);
    if (id == 0) {
        return Usage();
    }
    const HWND window = MainWindowOrSay();
    if (window == nullptr) {
        return 1;
    }
    if (!vxremote::PressButton(window, id)) {
        std::fprintf(stderr, "program_remote: the %s button is not shown\n", name.c_str());
        return 1;
    }
    return 0;
}

int Start(int seconds)
{
    const HWND window = MainWindowOrSay();
    if (window == nullptr) {
        return 1;
    }
    if (!vxremote::StartAutoPlay(window, static_cast<DWORD>(seconds) * 1000)) {
        std::fprintf(stderr, "program_remote: auto-play did not start in %d s\n", seconds);
        return 1;
    }
    return 0;
}

int Close()
{
    const HWND window = MainWindowOrSay();
    if (window == nullptr) {
        return 1;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageA(window, WM_CLOSE, 0, 0);
    const bool ended = process != nullptr && WaitForSingleObject(process, 15000) == WAIT_OBJECT_0;
    if (process != nullptr) {
        CloseHandle(process);
    }
    if (!ended) {
        std::fprintf(stderr, "program_remote: the program did not end\n");
        return 1;
    }
    return 0;
}

int PrintCounters()
{
    const HWND window = MainWindowOrSay();
    vxremote::Counters counters;
    if (window == nullptr || !vxremote::ReadCounters(window, counters)) {
        std::fprintf(stderr, "program_remote: the program does not answer\n");
        return 1;
    }
    std::printf("games=%lld hiscore=%lld tokens=%lld bingos=%lld\n", counters.games, counters.hiScore,
                counters.tokens, counters.bingos);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "wait" && argc <= 3) {
        const int seconds = argc == 3 ? std::atoi(argv[2]) : 30;
        return seconds > 0 ? Wait(seconds) : Usage();
    }
    if (command == "press" && argc == 3) {
        return Press(argv[2]);
    }
    if (command == "start" && argc <= 3) {
        const int seconds = argc == 3 ? std::atoi(argv[2]) : 30;
        return seconds > 0 ? Start(seconds) : Usage();
    }
    if (command == "counters" && argc == 2) {
        return PrintCounters();
    }
    if (command == "close" && argc == 2) {
        return Close();
    }
    return Usage();
}
