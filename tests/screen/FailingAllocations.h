// Lets a test make every C++ allocation (operator new) fail for a while, to show
// that code called from window procedures and timers cannot throw
// std::bad_alloc out of them. FailingAllocations.cpp replaces the global
// operator new; link it into a test executable once.
#pragma once

namespace testalloc {

extern bool g_failAllocations;

// Makes operator new throw std::bad_alloc while it lives.
class FailAllocations {
public:
    FailAllocations() { g_failAllocations = true; }
    ~FailAllocations() { g_failAllocations = false; }
    FailAllocations(const FailAllocations&) = delete;
    FailAllocations& operator=(const FailAllocations&) = delete;
};

} // namespace testalloc
