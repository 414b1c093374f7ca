// A point published as one unit, so a reader on another thread never sees the
// x of one write with the y of another.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

class AtomicPoint {
public:
    constexpr AtomicPoint(int x, int y) noexcept : m_packed(Pack(x, y)) {}

    POINT load(std::memory_order order = std::memory_order_acquire) const noexcept
    {
        const uint64_t v = m_packed.load(order);
        return POINT{static_cast<int32_t>(static_cast<uint32_t>(v & 0xFFFFFFFFu)),
                     static_cast<int32_t>(static_cast<uint32_t>(v >> 32))};
    }
    void store(POINT p, std::memory_order order = std::memory_order_release) noexcept
    {
        m_packed.store(Pack(p.x, p.y), order);
    }
    void store(int x, int y, std::memory_order order = std::memory_order_release) noexcept
    {
        m_packed.store(Pack(x, y), order);
    }

private:
    static constexpr uint64_t Pack(int x, int y) noexcept
    {
        return static_cast<uint64_t>(static_cast<uint32_t>(x)) |
               static_cast<uint64_t>(static_cast<uint32_t>(y)) << 32;
    }
    std::atomic<uint64_t> m_packed;
};
