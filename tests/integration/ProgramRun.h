// The real program, Vandrelix.exe, run as a process for a game on the
// stand-in (from a folder of its own with a settings file of the test's),
// and the program_remote tool run beside it, as scripts/run.sh runs them.
// The test target defines VX_PROGRAM_PATH, VX_SUPPORT_LIBRARY_PATH,
// VX_START_SOUND_PATH and VX_PROGRAM_REMOTE_PATH.
#pragma once

#include <windows.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/ProgramProcess.h"

namespace vxplay {

struct ToolRun {
    bool ended = false;
    // A tool that could not be started or did not end never reads as a success.
    DWORD exitCode = static_cast<DWORD>(-1);
    std::string output;
};

// Runs program_remote with `args` to its end (at most `timeoutMs`).
inline ToolRun RunProgramRemote(const std::string& args, DWORD timeoutMs = 60000)
{
    ToolRun run;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    static int serial = 0;
    const std::string outputPath = std::string(temp) + "program_remote_" + std::to_string(GetCurrentProcessId()) +
                                   "_" + std::to_string(++serial) + ".out";
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE output = CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) {
        run.output = "cannot write " + outputPath;
        return run;
    }
    std::string command = "\"" + vxapp::WinePath(VX_PROGRAM_REMOTE_PATH) + "\" " + args;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    const bool started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process) != 0;
    const DWORD startError = started ? 0 : GetLastError();
    CloseHandle(output);
    if (!started) {
        run.output = "cannot start " + command + " (error " + std::to_string(startError) + ")";
        DeleteFileA(outputPath.c_str());
        return run;
    }
    if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0) {
        run.ended = GetExitCodeProcess(process.hProcess, &run.exitCode) != 0;
    } else {
        TerminateProcess(process.hProcess, 3);
        WaitForSingleObject(process.hProcess, 5000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::ifstream in(outputPath, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    in.close();
    DeleteFileA(outputPath.c_str());
    return run;
}

// Vandrelix.exe started from a folder of its own with `settings` as its
// settings file; left where it opens, or its window moved to `place` (screen
// pixels), as a person drags it.
class PlayingProgram {
public:
    explicit PlayingProgram(const std::string& settings, std::optional<POINT> place = std::nullopt)
    {
        std::ofstream(m_folder.IniPath(), std::ios::binary) << settings;
        if (!m_process.Start(m_folder)) {
            return;
        }
        m_window = m_process.WaitForMainWindow(30000);
        if (m_window != nullptr && place) {
            SetWindowPos(m_window, nullptr, place->x, place->y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    HWND Window() const { return m_window; }

    // Closes the program as the close box does; its exit code, or false.
    bool Close(DWORD& exitCode) { return m_window != nullptr && m_process.Close(m_window, 15000, exitCode); }
    // Waits for the program to end (closed from elsewhere); its exit code.
    bool WaitExit(DWORD timeoutMs, DWORD& exitCode) const { return m_process.WaitExit(timeoutMs, exitCode); }

private:
    vxapp::ProgramFolder m_folder;
    vxapp::ProgramProcess m_process;
    HWND m_window = nullptr;
};

} // namespace vxplay
