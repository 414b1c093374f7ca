// The claim that keeps the program to one copy per session, taken and let go
// in this process (the real program's second start is tried in
// app_process_test.cpp).
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "app/SingleInstance.h"
#include "framework/GdiCounters.h"
#include "tests/support/DesktopWindow.h"

namespace {

using State = SingleInstance::State;

// A name of this test's own, so that no program running beside it counts.
std::string TestClaimName()
{
    // The counter gives each call in a run its own suffix, and the process id keeps two runs of
    // this test program apart, so no two tests ever share a claim.
    static int serial = 0;
    return "Local\\VandrelixTest.Claim." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(++serial);
}

long HandlesHeld()
{
    // The sum of live kernel objects and mapped views from the framework's counters, read before
    // and after a claim's scope to show that a claim gives back every handle it opened.
    return vx::LiveGdiCount(vx::GdiKind::KernelObject) + vx::LiveGdiCount(vx::GdiKind::MappedView);
}

TEST(SingleInstance, TheFirstClaimHoldsTheSessionUntilItIsLetGo)
{
    const std::string name = TestClaimName();
    const long before = HandlesHeld();
    {
        const SingleInstance first = SingleInstance::Claim(name.c_str());
        EXPECT_EQ(first.GetState(), State::First);
        EXPECT_TRUE(first.Runs());
        EXPECT_EQ(first.HolderId(), GetCurrentProcessId());

        // A second claim on the same name fails even from the process that holds it, so a claim is
        // not counted per process.
        const SingleInstance second = SingleInstance::Claim(name.c_str());
        EXPECT_EQ(second.GetState(), State::Taken);
        EXPECT_FALSE(second.Runs());
        EXPECT_EQ(second.HolderId(), GetCurrentProcessId()) << "the second reads the first's process id";
    }
    // Both claims have left scope here, so their handles must be closed and the name free again.
    EXPECT_EQ(HandlesHeld(), before);
    const SingleInstance again = SingleInstance::Claim(name.c_str());
    EXPECT_EQ(again.GetState(), State::First) << "a claim let go is free again";
}

TEST(SingleInstance, ALaterStartWakesTheFirstsMainWindowOrWaitsForTheClaim)
{
    constexpr DWORD kWaitMs = 3000;
    struct Case {
        const char* what;
        bool held;
        bool mainWindow;       // the holder has a (hidden) window that answers as the main window
        bool otherWindow;      // and one that does not
        DWORD letGoAfterMs;    // 0: the holder keeps its claim
        State state;
        bool waitsItsTimeOut;  // the later start gives up only once its time is out
    };
    // In the third case only a window that ignores the wake message exists, so the later start
    // keeps looking until kWaitMs runs out; in the fourth, the claim is dropped after 300 ms, well
    // inside the 3000 ms wait, so the later start takes it itself.
    const Case cases[] = {
        {"nobody holds the claim", false, false, false, 0, State::First, false},
        {"the holder's hidden main window answers", true, true, true, 0, State::Taken, false},
        {"the holder has no main window yet", true, false, true, 0, State::Taken, true},
        {"the holder lets go while closing", true, false, false, 300, State::First, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh name per case, so a claim left over from the case before cannot be found.
        const std::string name = TestClaimName();
        std::optional<SingleInstance> holder;
        if (c.held) {
            holder.emplace(SingleInstance::Claim(name.c_str()));
            ASSERT_EQ(holder->GetState(), State::First);
        }
        int wakes = 0;
        int otherAsked = 0;
        std::optional<vxtest::DesktopWindow> main;
        if (c.mainWindow) {
            main.emplace(RECT{0, 0, 10, 10});
            // Only the wake message is answered, with kComeToFrontAnswer; returning nullopt leaves
            // every other message to the window's usual handling.
            main->onMessage = [&](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                if (message != ComeToFrontMessage()) {
                    return std::nullopt;
                }
                ++wakes;
                return kComeToFrontAnswer;
            };
        }
        std::optional<vxtest::DesktopWindow> other;
        if (c.otherWindow) {
            other.emplace(RECT{0, 0, 10, 10});
            other->onMessage = [&](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                // Counts the wake messages but never answers them, so this window is never taken
                // for the holder's main window.
                otherAsked += message == ComeToFrontMessage() ? 1 : 0;
                return std::nullopt;
            };
        }
        std::atomic<bool> released{false};
        std::thread closer;
        if (c.letGoAfterMs != 0) {
            // Drops the claim from another thread while the main thread is blocked in
            // ClaimOrWakeFirst; released shows that the thread ran to its end.
            closer = std::thread([&] {
                Sleep(c.letGoAfterMs);
                holder.reset();
                released = true;
            });
        }

        const ULONGLONG start = GetTickCount64();
        const SingleInstance later = SingleInstance::ClaimOrWakeFirst(name.c_str(), kWaitMs);
        const ULONGLONG waited = GetTickCount64() - start;
        // Joined before the checks, so the thread has finished with holder and the locals it
        // reaches by reference.
        if (closer.joinable()) {
            closer.join();
            EXPECT_TRUE(released.load());
        }
        EXPECT_EQ(later.GetState(), c.state);
        // Exactly one wake when a main window exists, so the later start stops looking once it is
        // answered.
        EXPECT_EQ(wakes, c.mainWindow ? 1 : 0);
        if (c.waitsItsTimeOut) {
            EXPECT_GE(waited, kWaitMs);
            EXPECT_GE(otherAsked, 1) << "every look asks the holder's windows";
        }
    }
}

} // namespace
