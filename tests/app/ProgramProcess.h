// The real program run as a process by the tests: a copy of Vandrelix.exe with
// its support library and start sound in a folder of its own (so that its
// settings file, beside it, is the test's), started, found by its window and
// closed as a user would close it.
//
// The test target gives the paths of the built files as VX_PROGRAM_PATH,
// VX_SUPPORT_LIBRARY_PATH and VX_START_SOUND_PATH.
#pragma once

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vxapp {

inline constexpr const char kMainCaption[] = "Norvenda 4.7 - bingo.example";

// A path of the build (a Unix path, as CMake gives it) as Wine sees it.
inline std::string WinePath(std::string path)
{
    if (!path.empty() && path[0] == '/') {
        path.insert(0, "Z:");
    }
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

class ProgramFolder {
public:
    ProgramFolder()
    {
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("vx-program-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_path);
        for (const char* file : {VX_PROGRAM_PATH, VX_SUPPORT_LIBRARY_PATH, VX_START_SOUND_PATH}) {
            const std::filesystem::path source = WinePath(file);
            std::filesystem::copy_file(source, m_path / source.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    ~ProgramFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    std::string File(const std::string& name) const { return (m_path / name).string(); }
    std::string ExePath() const { return File("Vandrelix.exe"); }
    std::string IniPath() const { return File("Vandrelix.ini"); }

    // The names in the folder, sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_path;
};

class ProgramProcess {
public:
    ProgramProcess() = default;
    ~ProgramProcess() { Kill(); }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool Start(const ProgramFolder& folder)
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        std::string command = "\"";
        command += folder.ExePath();
        command += '"';
        return CreateProcessA(folder.ExePath().c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &m_process) != 0;
    }

    // The program's main window once it shows (a visible top-level window of
    // the process with the main caption); null when none came in time or the
    // process ended first.
    HWND WaitForMainWindow(DWORD timeoutMs)
    {
        const ULONGLONG end = GetTickCount64() + timeoutMs;
        for (;;) {
            if (HWND window = FindMainWindow()) {
                return window;
            }
            if (HasEnded() || GetTickCount64() >= end) {
                return nullptr;
            }
            Sleep(20);
        }
    }

    bool HasEnded() const
    {
        return m_process.hProcess == nullptr || WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0;
    }

    // Waits for the process to end; its exit code, or false when it goes on.
    bool WaitExit(DWORD timeoutMs, DWORD& exitCode) const
    {
        if (m_process.hProcess == nullptr ||
            WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0) {
            return false;
        }
        return GetExitCodeProcess(m_process.hProcess, &exitCode) != 0;
    }

    // The close box's message to the window, then the wait for the end.
    bool Close(HWND window, DWORD timeoutMs, DWORD& exitCode) const
    {
        PostMessageA(window, WM_CLOSE, 0, 0);
        return WaitExit(timeoutMs, exitCode);
    }

    DWORD Id() const { return m_process.dwProcessId; }

private:
    HWND FindMainWindow() const
    {
        struct Search {
            DWORD processId;
            HWND found;
        } search{m_process.dwProcessId, nullptr};
        EnumWindows(
            [](HWND window, LPARAM param) -> BOOL {
                auto* s = reinterpret_cast<Search*>(param);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                char caption[128] = {};
                GetWindowTextA(window, caption, sizeof(caption));
                if (owner == s->processId && IsWindowVisible(window) && std::string(caption) == kMainCaption) {
                    s->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    void Kill()
    {
        if (m_process.hProcess == nullptr) {
            return;
        }
        if (!HasEnded()) {
            TerminateProcess(m_process.hProcess, 99);
            WaitForSingleObject(m_process.hProcess, 5000);
        }
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
        m_process = PROCESS_INFORMATION{};
    }

    PROCESS_INFORMATION m_process{};
};

} // namespace vxapp
