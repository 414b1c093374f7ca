// Small deterministic generator (splitmix64) for the stand-in game: the same
// seed gives the same cards and call order on every machine and compiler.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace standin {

class StandinRng {
public:
    explicit StandinRng(uint64_t seed) : m_state(seed) {}

    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1; 0 when n is not positive.
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(n)) : 0; }

    template <class T> void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Below(static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    uint64_t m_state;
};

} // namespace standin
