/*
 * Replaces global operator new and delete with malloc and free; new throws std::bad_alloc whenever
 * testalloc::g_failAllocations is true.
 */
#include "FailingAllocations.h"

#include <cstdlib>
#include <new>

namespace testalloc {
bool g_failAllocations = false;
} // namespace testalloc

void* operator new(std::size_t size)
{
    if (testalloc::g_failAllocations) {
        throw std::bad_alloc();
    }
    // A zero-byte request asks malloc for one byte, so it still gets a usable pointer.
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
