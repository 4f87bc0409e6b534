/*
 * Checks the ManualTimers double. Timers fire only during Advance, in due order. Each counts from
 * when it was enabled, and a handler may destroy its own timer while it runs.
 */
#include "doubles/ManualTimers.h"

#include <gtest/gtest.h>

namespace fw::test {
namespace {

// Timers of 300 and 500 ms over 1000 ms: fast fires at 300, 600 and 900, slow at 500 and 1000,
// interleaved by time. Afterwards the clock stands at the full advance.
TEST(ManualTimers, FiresEachDueTimerInTimeOrder) {
    ManualTimers timers;
    std::vector<std::string> fired;
    auto fast = timers.Create(300, [&] { fired.push_back("fast@" + std::to_string(timers.Now())); });
    auto slow = timers.Create(500, [&] { fired.push_back("slow@" + std::to_string(timers.Now())); });
    fast->SetEnabled(true);
    slow->SetEnabled(true);
    timers.Advance(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"fast@300", "slow@500", "fast@600", "fast@900", "slow@1000"}));
    EXPECT_EQ(timers.Now(), 1000);
}

// Enabled at 700, the timer is first due at 1700. At 1699 nothing has fired; one more millisecond
// fires it.
TEST(ManualTimers, ATimerCountsFromWhenItWasEnabled) {
    ManualTimers timers;
    int ticks = 0;
    auto timer = timers.Create(1000, [&] { ++ticks; });
    timers.Advance(700);
    timer->SetEnabled(true);
    timers.Advance(999);
    EXPECT_EQ(ticks, 0);
    timers.Advance(1);
    EXPECT_EQ(ticks, 1);
}

// The handler resets the unique_ptr, destroying the timer inside its own tick. The destructor
// unregisters it, so Advance stops after one tick and none remain.
TEST(ManualTimers, AHandlerMayDisableOrDestroyItsTimer) {
    ManualTimers timers;
    int ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = timers.Create(10, [&] {
        ++ticks;
        timer.reset();
    });
    timer->SetEnabled(true);
    timers.Advance(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timers.Count(), 0);
}

// Enabling and then disabling before the timer falls due leaves it silent and not counted as
// running.
TEST(ManualTimers, ADisabledTimerNeverFires) {
    ManualTimers timers;
    int ticks = 0;
    auto timer = timers.Create(10, [&] { ++ticks; });
    timer->SetEnabled(true);
    timer->SetEnabled(false);
    timers.Advance(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(timers.EnabledCount(), 0);
}

}  // namespace
}  // namespace fw::test
