// Test side of the stand-in game: starts standin_game.exe (built beside the
// test executable) with a fresh log file, reads its log as it grows, waits
// for events and stops it again. The log is read a whole step at a time
// (EventLogReader.h): a test that waits for a screen finds that screen's
// cards too.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "EventLogReader.h"
#include "JsonLite.h"

namespace standin {

class StandinProcess {
public:
    StandinProcess() = default;
    ~StandinProcess();
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    // Starts the game with the switches (a --log of its own is added) and
    // waits for its "window" event.
    bool Start(const std::vector<std::string>& args, std::string& error, DWORD timeoutMs = 30000);
    // Asks the window to close, then ends the process if it does not.
    void Stop();
    // Waits for the process to end by itself; its exit code.
    bool WaitExit(DWORD timeoutMs, DWORD& exitCode);

    // Every event logged so far, in order.
    const std::vector<JsonValue>& Events();
    // Waits until an event after `from` (an index into Events) satisfies the
    // test; its index, or -1 on timeout.
    int WaitFor(const std::function<bool(const JsonValue&)>& test, DWORD timeoutMs, size_t from = 0);
    int WaitForEvent(const std::string& name, DWORD timeoutMs, size_t from = 0);
    // The latest event of that name, or a null value.
    JsonValue Last(const std::string& name);
    // With --test-clock: moves the game's time on by `ms` and returns once what
    // fell due has happened (and is logged): the game's new time, 0 when the
    // game ended, -1 when the window did not answer.
    long long AdvanceClock(DWORD ms);

    HWND Window() const { return m_window; }
    const JsonValue& WindowEvent() const { return m_windowEvent; }
    const std::string& LogPath() const { return m_logPath; }

    static std::string ExecutablePath();

private:
    void ReadNewLines();

    PROCESS_INFORMATION m_process{};
    std::string m_logPath;
    EventLogReader m_log;
    JsonValue m_windowEvent;
    HWND m_window = nullptr;
};

// The time between two clicks as they were sent (their `sent_tick`s, the
// tick count wrapping as it does), not as the game got to them: a game kept
// waiting by a busy machine logs a click late, and the next one on time.
inline DWORD TicksBetween(const JsonValue& earlierClick, const JsonValue& laterClick) {
    return static_cast<DWORD>(laterClick["sent_tick"].integer) - static_cast<DWORD>(earlierClick["sent_tick"].integer);
}

// One primary click at a window-relative point of one of the stand-in's
// windows, exactly there, the pointer left on it. Under Wine a late pointer
// event of an earlier move could otherwise carry the click to where the
// pointer was before: the click lets the stand-in handle what it has got so
// far and moves the pointer again before pressing.
bool ClickInWindow(HWND window, POINT point);

// Brings the window to the front and waits until what it shows is on the
// screen: the stand-in paints again with a new paint stamp, and the wait ends
// when the screen shows that stamp. Any other window is painted and given `ms`
// to reach the screen.
void SettleWindow(HWND window, DWORD ms = 400);

} // namespace standin
