#include "StandinProcess.h"

#include <cstdio>

#include "StandinMessages.h"
#include "framework/DeviceContext.h"
#include "screen/Input.h"
#include "tests/support/PumpedWait.h"

namespace standin {

namespace {

// How long the stand-in may take to answer a request or to show its picture:
// generous, since a busy machine is slow, and only reached when it never does.
constexpr DWORD kAnswerDeadlineMs = 30000;

// Whether the screen shows `colour` in the stamp's block at `at` (screen coordinates).
bool ScreenShows(POINT at, COLORREF colour) {
    const vx::WindowDc screen(nullptr);
    for (int dy = 0; dy < kStampSize; ++dy) {
        for (int dx = 0; dx < kStampSize; ++dx) {
            if ((GetPixel(screen, at.x + dx, at.y + dy) & 0xFFFFFF) != colour) return false;
        }
    }
    return true;
}

std::string Quote(const std::string& arg) {
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
    std::string out = "\"";
    for (char c : arg) {
        if (c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

std::string StandinProcess::ExecutablePath() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text = path;
    size_t cut = text.find_last_of("\\/");
    return (cut == std::string::npos ? std::string() : text.substr(0, cut + 1)) + "standin_game.exe";
}

StandinProcess::~StandinProcess() { Stop(); }

bool StandinProcess::Start(const std::vector<std::string>& args, std::string& error, DWORD timeoutMs) {
    static int counter = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    m_logPath = std::string(temp) + "standin_" + std::to_string(GetCurrentProcessId()) + "_" +
                std::to_string(++counter) + ".log";
    DeleteFileA(m_logPath.c_str());
    m_log.Open(m_logPath);
    std::string command = Quote(ExecutablePath());
    for (const std::string& arg : args) command.append(" ").append(Quote(arg));
    command += " --log " + Quote(m_logPath);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_process)) {
        error = "cannot start " + command + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    // Wait for the window, or for the game to give up early.
    int index = -1;
    ULONGLONG end = GetTickCount64() + timeoutMs;
    while (index < 0 && GetTickCount64() < end) {
        bool exited = WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0;
        index = WaitForEvent("window", exited ? 0 : 200);
        if (index < 0 && exited) {
            DWORD code = 0;
            GetExitCodeProcess(m_process.hProcess, &code);
            JsonValue failure = Last("error");
            error = "the game ended with exit code " + std::to_string(code) + " (" + failure["message"].Str() +
                    ") before showing its window: " + command;
            return false;
        }
    }
    if (index < 0) {
        error = "no window event from " + command;
        return false;
    }
    m_windowEvent = m_log.Events()[static_cast<size_t>(index)];
    m_window = reinterpret_cast<HWND>(static_cast<uintptr_t>(m_windowEvent["hwnd"].integer));
    return true;
}

void StandinProcess::Stop() {
    if (!m_process.hProcess) return;
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        if (m_window && IsWindow(m_window)) PostMessageA(m_window, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(m_process.hProcess, 5000) == WAIT_TIMEOUT) {
            TerminateProcess(m_process.hProcess, 1);
            WaitForSingleObject(m_process.hProcess, 5000);
        }
    }
    // The events up to the game's end stay readable once its log is gone.
    ReadNewLines();
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
    m_process = PROCESS_INFORMATION{};
    m_window = nullptr;
    DeleteFileA(m_logPath.c_str());
}

bool StandinProcess::WaitExit(DWORD timeoutMs, DWORD& exitCode) {
    if (!m_process.hProcess || WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0) return false;
    return GetExitCodeProcess(m_process.hProcess, &exitCode) != 0;
}

void StandinProcess::ReadNewLines() {
    // Looked at before reading: once the game has ended, what the file holds
    // is all there will be.
    m_log.Read(m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0);
}

const std::vector<JsonValue>& StandinProcess::Events() {
    ReadNewLines();
    return m_log.Events();
}

int StandinProcess::WaitFor(const std::function<bool(const JsonValue&)>& test, DWORD timeoutMs, size_t from) {
    ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        ReadNewLines();
        for (size_t i = from; i < m_log.Events().size(); ++i) {
            if (test(m_log.Events()[i])) return static_cast<int>(i);
        }
        if (GetTickCount64() >= end) return -1;
        vxtest::PumpedWait(20);
    }
}

int StandinProcess::WaitForEvent(const std::string& name, DWORD timeoutMs, size_t from) {
    return WaitFor([&](const JsonValue& v) { return v["event"].Str() == name; }, timeoutMs, from);
}

JsonValue StandinProcess::Last(const std::string& name) {
    ReadNewLines();
    for (size_t i = m_log.Events().size(); i > 0; --i) {
        if (m_log.Events()[i - 1]["event"].Str() == name) return m_log.Events()[i - 1];
    }
    return JsonValue();
}

long long StandinProcess::AdvanceClock(DWORD ms) {
    DWORD_PTR now = 0;
    if (!m_window || !SendMessageTimeoutA(m_window, kAdvanceClockMessage, ms, 0, SMTO_NORMAL, kAnswerDeadlineMs, &now)) {
        return -1;
    }
    return static_cast<long long>(now);
}

bool ClickInWindow(HWND window, POINT point) {
    // The program's own click (it lets the window's thread catch up before the
    // button goes down); the pointer stays where it clicked.
    return ClickInRect(window, RECT{point.x, point.y, point.x + 1, point.y + 1}, 0, false, false, 0, 0);
}

void SettleWindow(HWND window, DWORD ms) {
    if (!window || !IsWindow(window)) {
        vxtest::PumpedWait(ms);
        return;
    }
    SetForegroundWindow(window);
    DWORD_PTR stamp = 0;
    if (SendMessageTimeoutA(window, kPaintSyncMessage, 0, 0, SMTO_NORMAL, kAnswerDeadlineMs, &stamp) && stamp != 0) {
        POINT at{kStampX, kStampY};
        ClientToScreen(window, &at);
        const COLORREF stampColour = StampColour(static_cast<unsigned>(stamp));
        const ULONGLONG end = GetTickCount64() + kAnswerDeadlineMs;
        while (!ScreenShows(at, stampColour) && GetTickCount64() < end) vxtest::PumpedWait(10);
        vxtest::PumpedWait(0);
        return;
    }
    // Not the stand-in: paint it in this process and give Wine time to show it.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    vxtest::PumpedWait(ms);
}

} // namespace standin
