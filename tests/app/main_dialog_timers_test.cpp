// The two timers with which the main dialog's run begins, watched on the
// dialog hosted here: the monitor's tick every half second for the whole run,
// and the one tick, a minute after the start, from which on the play-time
// clock may write its line. The test lasts that minute, so it is a program of
// its own that waits beside the others.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/MainDlg.h"
#include "app/TimerIds.h"
#include "settings/Settings.h"
#include "tests/app/TimerTickLog.h"
#include "tests/support/PumpedWait.h"

namespace {

constexpr double kHalfSecondMs = 500;
constexpr double kMinuteMs = 60000;

TEST(MainDialogTimersTest, TheMonitorTicksEveryHalfSecondAndTheClockMayWriteFromTheFirstMinuteOn)
{
    LoadSettings();
    CBaseTemplateDlg dialog;
    const double beforeStart = vxtest::NowMs();
    ASSERT_TRUE(dialog.Create());
    const double afterStart = vxtest::NowMs();
    vxtest::TimerTickLog log(dialog);

    // In the first minute a tick of the play-time clock (it runs while
    // auto-play does) leaves its line alone.
    dialog.Post(WM_TIMER, TIMER_CLOCK);
    vxtest::PumpedWait(100);
    EXPECT_EQ(dialog.StatusText(1), "");

    // The minute ends with one tick; from then on the clock writes its line.
    ASSERT_TRUE(vxtest::PumpedWaitUntil([&] { return log.Count(TIMER_CLOCK_ENABLE) > 0; }, kMinuteMs + 30000));
    vxtest::PumpedWait(1500);
    const std::vector<vxtest::TimerTick> enable = log.Of({TIMER_CLOCK_ENABLE});
    ASSERT_EQ(enable.size(), 1u) << "the tick comes again";
    EXPECT_GE(enable[0].begin - beforeStart, kMinuteMs);
    dialog.Post(WM_TIMER, TIMER_CLOCK);
    vxtest::PumpedWait(100);
    EXPECT_EQ(dialog.StatusText(1).size(), 8u) << "line 1 reads \"" << dialog.StatusText(1) << "\"";

    // The monitor's first tick half a second after the start, then each one
    // half a second after the end of the one before.
    const std::vector<vxtest::TimerTick> monitor = log.Of({TIMER_MONITOR});
    ASSERT_GE(monitor.size(), 10u);
    EXPECT_GE(monitor[0].begin - beforeStart, kHalfSecondMs);
    EXPECT_LE(monitor[0].begin - afterStart, kHalfSecondMs * 3);
    EXPECT_GE(vxtest::Shortest(vxtest::StartsApart(monitor)), kHalfSecondMs);
    EXPECT_LE(vxtest::Median(vxtest::WaitsAfterArming(log, TIMER_MONITOR, {TIMER_MONITOR})), kHalfSecondMs * 1.5);
    dialog.Destroy();
}

} // namespace
