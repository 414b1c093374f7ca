// Timing of the benchmark programs: a high-resolution clock, medians, and the
// median time per call of a body run in batches.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vxbench {

// Ticks of the performance counter per second.
inline double CounterFrequency()
{
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    return frequency;
}

inline LONGLONG CounterNow()
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

// The clock, in microseconds or milliseconds from an arbitrary start.
inline double NowUs()
{
    return static_cast<double>(CounterNow()) * 1e6 / CounterFrequency();
}

inline double NowMs()
{
    return static_cast<double>(CounterNow()) * 1000.0 / CounterFrequency();
}

// The middle value (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median microseconds per call of body(i), i = 0 .. batch - 1, over `rounds`
// timed batches.
template <typename Body>
double TimePerCall(int rounds, int batch, Body body)
{
    std::vector<double> times;
    times.reserve(static_cast<size_t>(rounds));
    for (int r = 0; r < rounds; ++r) {
        const double start = NowUs();
        for (int i = 0; i < batch; ++i) {
            body(i);
        }
        times.push_back((NowUs() - start) / batch);
    }
    return Median(times);
}

} // namespace vxbench
