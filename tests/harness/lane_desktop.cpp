// The desktop of a test lane, put up once when scripts/test.sh prepares the
// lane and kept up until the run ends.
//
// Left to itself, Wine starts a prefix's desktop (explorer.exe /desktop) for
// the first program that needs a window, and closes it a second after the
// last program using it has ended, so a lane started a desktop for nearly
// every test. Each start could go wrong on a crowded machine:
// - The program that starts explorer waits at most 10 s for it. When explorer
//   is slower, Wine makes a desktop window without it, which has no display
//   driver: every window made on that desktop fails ("no driver could be
//   loaded", "The explorer process failed to start."). Such a desktop never
//   closes, and explorer, when it comes, keeps it open: the lane makes no
//   window until the run ends.
// - Two programs that make their first windows at the same moment start two
//   explorers; the second puts a stray window in the top-left corner of the
//   screen.
//
// So the lane's desktop is started here, by nobody who waits for it with a
// limit of its own, and never closes while this program runs:
//   lane_desktop                starts explorer.exe /desktop, with
//                               "lane_desktop --signal <event>" as the command
//                               explorer runs once its desktop window is up;
//                               then checks that a window can be made, prints
//                               "ready" on its output, and stays, a user of the
//                               desktop, so that Wine never closes it. It ends
//                               when explorer ends.
//   lane_desktop --signal <e>   sets the event.
// Everything else goes to the error output, with Wine's own errors: the lane's
// log. Exit code 1: the desktop did not come up, or it ended.
//
// Until explorer's window is up this program calls nothing that needs the
// desktop window (no window, class or message call): that would start a
// desktop of its own, with the very wait this program is here to avoid.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/KernelObject.h"
#include "settings/Config.h"
#include "tests/support/DesktopWindow.h"

namespace {

// Far longer than explorer takes on a crowded machine, short enough that a
// lane whose explorer hangs is named instead of holding up the run unseen.
constexpr DWORD kDesktopUpLimitMs = 120'000; // said in a message below

void Fail(const char* what, DWORD error = 0)
{
    if (error != 0) {
        std::fprintf(stderr, "lane_desktop: %s (error %lu)\n", what, error);
    } else {
        std::fprintf(stderr, "lane_desktop: %s\n", what);
    }
    std::fflush(stderr);
}

void FailExplorerEnded(const char* when, HANDLE explorer)
{
    DWORD code = 0;
    GetExitCodeProcess(explorer, &code);
    std::fprintf(stderr, "lane_desktop: explorer.exe ended (exit code %lu) %s\n", code, when);
    std::fflush(stderr);
}

int Signal(const char* eventName)
{
    const vx::KernelObject event(OpenEventA(EVENT_MODIFY_STATE, FALSE, eventName));
    if (!event || !SetEvent(event)) {
        Fail("cannot set the desktop's ready event", GetLastError());
        return 1;
    }
    return 0;
}

// explorer.exe /desktop, with this program's --signal as its command; its
// output and errors go to our error output, the lane's log.
vx::KernelObject StartExplorer(const std::string& eventName)
{
    char system[MAX_PATH];
    const UINT length = GetSystemDirectoryA(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        Fail("cannot find the system folder", GetLastError());
        return vx::KernelObject();
    }
    const std::string explorer = std::string(system) + "\\explorer.exe";
    std::string command = "\"" + explorer + "\" /desktop \"" + GetExePath() + "\" --signal " + eventName;

    const HANDLE log = GetStdHandle(STD_ERROR_HANDLE);
    SetHandleInformation(log, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = log;
    startup.hStdError = log;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(explorer.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        Fail("cannot start explorer.exe /desktop", GetLastError());
        return vx::KernelObject();
    }
    CloseHandle(process.hThread);
    return vx::KernelObject(process.hProcess);
}

// A window needs the desktop's display driver: when Wine could not load it,
// no window is made.
bool WindowCanBeMade()
{
    vxtest::DesktopWindow window(RECT{0, 0, 1, 1});
    return window.hwnd() != nullptr;
}

int KeepDesktop()
{
    const std::string eventName = "vx_lane_desktop_ready_" + std::to_string(GetCurrentProcessId());
    const vx::KernelObject ready(CreateEventA(nullptr, TRUE, FALSE, eventName.c_str()));
    if (!ready) {
        Fail("cannot make the desktop's ready event", GetLastError());
        return 1;
    }
    const vx::KernelObject explorer = StartExplorer(eventName);
    if (!explorer) {
        return 1;
    }
    const ULONGLONG started = GetTickCount64();
    const HANDLE waitFor[] = {ready.Get(), explorer.Get()};
    switch (WaitForMultipleObjects(2, waitFor, FALSE, kDesktopUpLimitMs)) {
    case WAIT_OBJECT_0:
        break;
    case WAIT_OBJECT_0 + 1:
        FailExplorerEnded("before its desktop was up", explorer);
        return 1;
    default:
        Fail("explorer.exe has not put its desktop up in 120 s");
        return 1;
    }
    if (!WindowCanBeMade()) {
        Fail("explorer.exe put its desktop up, but no window can be made on it");
        return 1;
    }
    std::fprintf(stderr, "lane_desktop: the desktop is up (in %llu ms)\n", GetTickCount64() - started);
    std::fflush(stderr);
    std::printf("ready\n");
    std::fflush(stdout);

    WaitForSingleObject(explorer, INFINITE);
    FailExplorerEnded("and the lane's desktop with it", explorer);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--signal") == 0) {
        return Signal(argv[2]);
    }
    if (argc == 1) {
        return KeepDesktop();
    }
    Fail("usage: lane_desktop [--signal <event>]");
    return 2;
}
