#include "GdiCounters.h"

namespace vx {
namespace {

constexpr int kKinds = static_cast<int>(GdiKind::Count);
// Constant-initialised, so wrappers in global objects may count from their
// constructors and destructors in any order.
constinit std::atomic<long> g_live[kKinds] = {};

} // namespace

long LiveGdiCount(GdiKind kind) {
    return g_live[static_cast<int>(kind)].load();
}

long LiveGdiTotal() {
    long total = 0;
    for (const auto& count : g_live) total += count.load();
    return total;
}

namespace detail {
void CountGdiUp(GdiKind kind) { ++g_live[static_cast<int>(kind)]; }
void CountGdiDown(GdiKind kind) { --g_live[static_cast<int>(kind)]; }
} // namespace detail

} // namespace vx
