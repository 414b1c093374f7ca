// Waiting with the message queue flowing: the thread's windows go on painting
// and answering, and Wine gets the time to put their pictures on the screen.
#pragma once

#include <windows.h>

namespace vxtest {

// Handles the calling thread's messages for about `ms` milliseconds; one pass
// over the queue even for 0.
inline void PumpedWait(DWORD ms)
{
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    } while (GetTickCount() - start < ms);
}

// Handles the calling thread's messages until `done()` holds or `deadlineMs`
// have passed, and answers whether it holds. The deadline only ends a wait
// for something that never comes, so it is generous: a busy machine is slow.
template <typename Done>
bool PumpedWaitUntil(Done done, DWORD deadlineMs = 30000)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start >= deadlineMs) {
            return done();
        }
        PumpedWait(10);
    }
    return true;
}

} // namespace vxtest
