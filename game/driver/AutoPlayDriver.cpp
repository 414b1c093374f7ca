#include "game/driver/AutoPlayDriver.h"

#include <cerrno>
#include <cstdlib>

#include "game/ActionTarget.h"
#include "game/RunState.h"
#include "screen/Input.h"
#include "settings/Settings.h"

namespace {

constexpr DWORD kWorkerPollMs = 20;
// A worker makes one pass over 75 squares; far longer means it is lost.
constexpr DWORD kWorkerGiveUpMs = 5000;

bool ToInt(const std::string& text, long low, long high, int& out)
{
    if (text.empty()) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || value < low || value > high) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

} // namespace

std::string DriverUsage()
{
    return "driver [--games N] [--timeout SECONDS] [--speed 1..10] [--trace]\n"
           "  Plays the game in front with the built-in default settings until N games\n"
           "  have finished (0: no limit) or the time is up.\n";
}

bool ParseDriverOptions(const std::vector<std::string>& args, DriverOptions& options,
                        std::string& error)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto number = [&](long low, long high, int& out) {
            if (i + 1 >= args.size()) {
                error = "missing value after " + arg;
                return false;
            }
            const std::string& text = args[++i];
            if (!ToInt(text, low, high, out)) {
                error = "bad value for " + arg + ": " + text;
                return false;
            }
            return true;
        };
        if (arg == "--games") {
            if (!number(0, 1000000, options.games)) return false;
        } else if (arg == "--timeout") {
            if (!number(0, 7 * 24 * 3600, options.timeoutSeconds)) return false;
        } else if (arg == "--speed") {
            if (!number(1, 10, options.playSpeed)) return false;
        } else if (arg == "--trace") {
            options.trace = true;
        } else {
            error = "unknown switch: " + arg;
            return false;
        }
    }
    return true;
}

std::vector<int> AutoPlayDriver::Step()
{
    const std::string status = m_screen.Scan();
    if (m_watch.Update(status) && m_onGameEnd) {
        m_onGameEnd(m_watch.GamesFinished());
    }
    KeepGameInFront();

    std::vector<int> decision = m_engine.NextActions(status);
    if (g_engineBusy.load(std::memory_order_acquire)) {
        // The worker is choosing the square or bingo button: poll as the
        // auto-play wait timer does, then act on the point it published.
        const DWORD start = GetTickCount();
        while (g_engineBusy.load(std::memory_order_acquire) &&
               GetTickCount() - start < kWorkerGiveUpMs) {
            if (!WaitPumping(kWorkerPollMs)) {
                return {};
            }
        }
        if (g_engineBusy.load(std::memory_order_acquire)) {
            return {};
        }
        m_screen.Scan();
        const POINT point = g_clickPoint.load();
        decision.clear();
        if (point.x > -1 && point.y > -1) {
            decision.push_back(99);
        }
    }
    if (m_onTrace && (status != m_lastStatus || !decision.empty())) {
        m_onTrace(status, decision);
    }
    m_lastStatus = status;
    m_screen.PerformActions(decision);
    m_clicks += static_cast<int>(decision.size());
    return decision;
}

void AutoPlayDriver::KeepGameInFront()
{
    if (m_screen.IsReady() && !m_screen.IsGameForeground() && !IsMouseButtonDown(false)) {
        m_screen.ActivateGameWindow();
    }
}

bool AutoPlayDriver::Run(int games, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    const bool wasOn = g_autoPlay.exchange(true);
    bool done = false;
    for (;;) {
        Step();
        if (games > 0 && m_watch.GamesFinished() >= games) {
            done = true;
            break;
        }
        if (timeoutMs != 0 && GetTickCount() - start >= timeoutMs) {
            break;
        }
        if (!WaitPumping(ActionPauseMs(PlaySpeed))) {
            break;
        }
    }
    g_autoPlay = wasOn;
    return done;
}
