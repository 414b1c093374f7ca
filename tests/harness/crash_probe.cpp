// A program that crashes on purpose: it reads address 0x146, as a test
// program once did. The harness check runs it the way CTest runs every test
// program, to see that a crash ends the program at once with Wine's
// backtrace instead of waiting for a crash dialog nobody can see.
#include <cstdio>
#include <cstdint>

namespace {

// Read at run time, so that the compiler cannot see the fault coming.
volatile std::uintptr_t g_address = 0x146;

// Not inlined, so that the backtrace names it.
__attribute__((noinline)) int ReadFromUnmappedAddress()
{
    return *reinterpret_cast<volatile int*>(g_address);
}

} // namespace

int main()
{
    std::printf("crash_probe: reading address 0x146\n");
    std::fflush(stdout);
    return ReadFromUnmappedAddress();
}
