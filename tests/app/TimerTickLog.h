// The window timer ticks one window handles, in the order they come: the
// timer's id and when its handling began and ended. The window's procedure is
// wrapped for as long as the log lives, so that the window runs as it is and
// its timers are watched from outside.
//
// A tick that kills its own timer first and arms it again at its end comes
// one period after that end, later only by the machine's delay. So the starts
// of two ticks are never less than a period apart, and the wait from the end
// of the tick that armed the timer to the next tick is the period and the
// delay: a median of those waits is the period, give or take a little.
#pragma once

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace vxtest {

// Milliseconds on the performance counter: finer than the tick count, whose
// steps can be coarser than a millisecond.
inline double NowMs()
{
    LARGE_INTEGER now{};
    LARGE_INTEGER frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct TimerTick {
    UINT_PTR id = 0;
    double begin = 0;  // NowMs as the handling began
    double end = 0;    // and as it ended
};

class TimerTickLog {
public:
    explicit TimerTickLog(HWND window) : m_window(window), m_unicode(IsWindowUnicode(window) != FALSE)
    {
        SetPropA(window, kProperty, this);
        const auto wrapper = reinterpret_cast<LONG_PTR>(&Procedure);
        m_previous = reinterpret_cast<WNDPROC>(m_unicode ? SetWindowLongPtrW(window, GWLP_WNDPROC, wrapper)
                                                         : SetWindowLongPtrA(window, GWLP_WNDPROC, wrapper));
    }

    ~TimerTickLog()
    {
        if (IsWindow(m_window) && GetPropA(m_window, kProperty) == this) {
            const auto previous = reinterpret_cast<LONG_PTR>(m_previous);
            m_unicode ? SetWindowLongPtrW(m_window, GWLP_WNDPROC, previous)
                      : SetWindowLongPtrA(m_window, GWLP_WNDPROC, previous);
            RemovePropA(m_window, kProperty);
        }
    }

    TimerTickLog(const TimerTickLog&) = delete;
    TimerTickLog& operator=(const TimerTickLog&) = delete;

    // The ticks of the timers `ids`, in order.
    std::vector<TimerTick> Of(std::initializer_list<UINT_PTR> ids) const
    {
        std::vector<TimerTick> found;
        for (const TimerTick& tick : m_ticks) {
            if (std::find(ids.begin(), ids.end(), tick.id) != ids.end()) {
                found.push_back(tick);
            }
        }
        return found;
    }

    size_t Count(UINT_PTR id) const { return Of({id}).size(); }
    const std::vector<TimerTick>& All() const { return m_ticks; }

private:
    static constexpr char kProperty[] = "vxtest.TimerTickLog";

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* log = static_cast<TimerTickLog*>(GetPropA(window, kProperty));
        if (log == nullptr) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        if (message == WM_NCDESTROY) {
            RemovePropA(window, kProperty);
        }
        if (message != WM_TIMER) {
            return log->Forward(window, message, wParam, lParam);
        }
        const double begin = NowMs();
        const LRESULT result = log->Forward(window, message, wParam, lParam);
        log->m_ticks.push_back(TimerTick{wParam, begin, NowMs()});
        return result;
    }

    LRESULT Forward(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return m_unicode ? CallWindowProcW(m_previous, window, message, wParam, lParam)
                         : CallWindowProcA(m_previous, window, message, wParam, lParam);
    }

    HWND m_window;
    bool m_unicode;
    WNDPROC m_previous = nullptr;
    std::vector<TimerTick> m_ticks;
};

// From the start of each tick of `ticks` to the start of the next.
inline std::vector<double> StartsApart(const std::vector<TimerTick>& ticks)
{
    std::vector<double> gaps;
    for (size_t i = 1; i < ticks.size(); ++i) {
        gaps.push_back(ticks[i].begin - ticks[i - 1].begin);
    }
    return gaps;
}

// For each tick of timer `id`: the wait since the end of the latest tick
// before it among `armers` (the ticks that arm timer `id` at their end).
// Ticks with no armer before them are left out.
inline std::vector<double> WaitsAfterArming(const TimerTickLog& log, UINT_PTR id,
                                            std::initializer_list<UINT_PTR> armers)
{
    std::vector<double> waits;
    double armedAt = -1;
    for (const TimerTick& tick : log.All()) {
        if (tick.id == id && armedAt >= 0) {
            waits.push_back(tick.begin - armedAt);
        }
        if (std::find(armers.begin(), armers.end(), tick.id) != armers.end()) {
            armedAt = tick.end;
        }
    }
    return waits;
}

inline double Median(std::vector<double> values)
{
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double Shortest(const std::vector<double>& values)
{
    return values.empty() ? -1 : *std::min_element(values.begin(), values.end());
}

} // namespace vxtest
