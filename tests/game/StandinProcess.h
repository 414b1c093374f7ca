// Runs the stand-in game (tests/standin_game) as a child process and reads its
// log: one JSON object per line with "t" and "event". Used by the game-finding
// tests and benchmark.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace standinproc {

// The folder of this executable, with a trailing backslash.
inline std::string ModuleFolder()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // GetModuleFileNameA returns MAX_PATH when the path did not fit, so a cut-short path is
    // dropped and the folder comes back empty rather than wrong.
    std::string folder(path, length < MAX_PATH ? length : 0);
    // Keeps everything up to and including the last slash of either kind, so "C:\b\t.exe" gives
    // "C:\b\"; with no slash at all the whole text is erased.
    const size_t slash = folder.find_last_of("\\/");
    folder.erase(slash == std::string::npos ? 0 : slash + 1);
    return folder;
}

// The stand-in beside the build's tests/game or bench/game folder.
inline std::string StandinExePath()
{
    return ModuleFolder() + "..\\..\\tests\\standin_game\\standin_game.exe";
}

inline bool FileExists(const std::string& path)
{
    // False both for a path that does not exist and for a folder of that name.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The text of "key": "value" or the number of "key": 123 in one log line.
inline std::string Field(const std::string& line, const std::string& key)
{
    // Matches only where the colon follows the key's closing quote directly, and takes the first
    // such place in the line.
    const std::string quoted = "\"" + key + "\":";
    size_t at = line.find(quoted);
    if (at == std::string::npos) {
        return "";
    }
    at += quoted.size();
    // A string value is the text between its quotes with no escape handling, e.g.
    // {"event":"window"} gives "window"; without a closing quote the rest of the line is returned.
    if (at < line.size() && line[at] == '"') {
        const size_t end = line.find('"', at + 1);
        return line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    // Any other value runs to the first comma or closing bracket at nesting depth 0, so
    // {"p":[3,4],"t":9} gives "[3,4]" for "p", and a last field such as {"t":12} stops at the
    // closing brace and gives "12".
    size_t end = at;
    int depth = 0;
    while (end < line.size()) {
        const char c = line[end];
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0) {
                break;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            break;
        }
        ++end;
    }
    return line.substr(at, end - at);
}

inline long long IntField(const std::string& line, const std::string& key, long long fallback = -1)
{
    const std::string text = Field(line, key);
    // A missing field yields `fallback`; text that does not start with a number (a string value,
    // say) yields 0 from strtoll.
    if (text.empty()) {
        return fallback;
    }
    return std::strtoll(text.c_str(), nullptr, 10);
}

// The numbers of a "[a,b,...]" field.
inline std::vector<long> ListField(const std::string& line, const std::string& key)
{
    std::vector<long> values;
    std::string text = Field(line, key);
    // A missing field, a number or a string all give an empty list.
    if (text.size() < 2 || text.front() != '[') {
        return values;
    }
    const char* p = text.c_str() + 1;
    while (*p != '\0' && *p != ']') {
        char* end = nullptr;
        // strtol skips leading blanks, so "[1, 2]" gives 1 then 2; "[]" never enters the loop, and
        // "[1,x]" stops after 1 because nothing could be parsed at x.
        const long v = std::strtol(p, &end, 10);
        if (end == p) {
            break;
        }
        values.push_back(v);
        p = end;
        if (*p == ',') {
            ++p;
        }
    }
    return values;
}

class Standin {
public:
    Standin() = default;
    ~Standin() { Stop(); }
    Standin(const Standin&) = delete;
    Standin& operator=(const Standin&) = delete;

    // Starts the stand-in with `args` and a fresh log, and waits for its window
    // (a generous deadline: a busy machine starts a process slowly).
    bool Start(const std::string& args, DWORD waitMs = 30000)
    {
        // The log name carries this process id and a per-call serial, and any old file of that
        // name is deleted, so Lines only ever sees this run's output.
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        static int serial = 0;
        m_log = std::string(temp) + "vx_locate_standin_" + std::to_string(GetCurrentProcessId()) +
                "_" + std::to_string(++serial) + ".log";
        DeleteFileA(m_log.c_str());
        std::string command;
        command.append(1, '"').append(StandinExePath()).append("\" ").append(args);
        command.append(" --log \"").append(m_log).append(1, '"');
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION info{};
        // CreateProcessA may write into its command line, so it gets a writable copy ending in a
        // NUL.
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &info)) {
            return false;
        }
        // Only the process handle is kept; the thread handle is not needed and is closed at once.
        CloseHandle(info.hThread);
        m_process = info.hProcess;
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < waitMs) {
            for (const std::string& l : Lines()) {
                if (Field(l, "event") == "window") {
                    // The whole log is re-read on every pass and the last "window" event wins; its
                    // "hwnd" number becomes the handle, and 0 when the field is missing.
                    m_window = reinterpret_cast<HWND>(static_cast<uintptr_t>(IntField(l, "hwnd", 0)));
                    m_windowLine = l;
                }
            }
            if (m_window != nullptr && IsWindow(m_window)) {
                return true;
            }
            if (WaitForSingleObject(m_process, 50) == WAIT_OBJECT_0) {
                return false;
            }
        }
        return false;
    }

    void Stop()
    {
        if (m_process == nullptr) {
            return;
        }
        // Asks the window to close first and only kills the process, with exit code 1, if it has
        // not ended within 5 seconds.
        if (m_window != nullptr && IsWindow(m_window)) {
            PostMessageA(m_window, WM_CLOSE, 0, 0);
        }
        if (WaitForSingleObject(m_process, 5000) != WAIT_OBJECT_0) {
            TerminateProcess(m_process, 1);
            WaitForSingleObject(m_process, 5000);
        }
        CloseHandle(m_process);
        // Clearing the handles makes a second Stop, such as the destructor's after an explicit
        // call, do nothing.
        m_process = nullptr;
        m_window = nullptr;
    }

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        // The file is opened anew on each call, so lines written since the last call are seen.
        std::ifstream in(m_log);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '}') {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::vector<std::string> Events(const std::string& name) const
    {
        std::vector<std::string> found;
        for (const std::string& line : Lines()) {
            // Lines whose "event" equals `name`, in log order.
            if (Field(line, "event") == name) {
                found.push_back(line);
            }
        }
        return found;
    }

    HWND window() const { return m_window; }
    const std::string& windowLine() const { return m_windowLine; }
    const std::string& logPath() const { return m_log; }

    // The page view's top-left corner in window-relative pixels.
    POINT ViewOffset() const
    {
        // The view's handle comes from the "view_hwnd" field of the window line; with no such
        // field it is 0, GetWindowRect fails and the offset is (0, 0).
        const HWND view = reinterpret_cast<HWND>(
            static_cast<uintptr_t>(IntField(m_windowLine, "view_hwnd", 0)));
        RECT frame{};
        RECT viewRect{};
        if (!GetWindowRect(m_window, &frame) || !GetWindowRect(view, &viewRect)) {
            return POINT{0, 0};
        }
        // Both rectangles are in screen pixels, so e.g. a frame left of 100 and a view left of 108
        // give x = 8.
        return POINT{viewRect.left - frame.left, viewRect.top - frame.top};
    }

private:
    HANDLE m_process = nullptr;
    HWND m_window = nullptr;
    std::string m_log;
    // The last "window" event line seen while Start waited.
    std::string m_windowLine;
};

} // namespace standinproc
