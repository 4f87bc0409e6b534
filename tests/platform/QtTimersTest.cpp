/*
 * Tests QtTimers, which creates repeating Timer objects: each starts disabled, ticks repeatedly
 * only while enabled, stops when disabled or destroyed, and may disable itself from inside its own
 * handler. QTest::qWait and qWaitFor run the event loop so that ticks can arrive.
 */
#include "platform/QtTimers.h"

#include <gtest/gtest.h>

#include <QTest>

namespace fw {
namespace {

TEST(QtTimers, ATimerStartsDisabledAndTicksOnlyWhileEnabled) {
    QtTimers timers;
    int ticks = 0;
    auto timer = timers.Create(5, [&] { ++ticks; });
    EXPECT_FALSE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 5);
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
    timer->SetEnabled(true);
    // Waiting for at least two ticks shows that the timer repeats rather than firing once; 5000 ms
    // is only the timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));  // it repeats
    timer->SetEnabled(false);
    const int stoppedAt = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(QtTimers, ADestroyedTimerNeverTicks) {
    QtTimers timers;
    int ticks = 0;
    auto timer = timers.Create(1, [&] { ++ticks; });
    timer->SetEnabled(true);
    // Resetting the pointer destroys the enabled timer before the loop runs, so no tick may arrive
    // afterwards.
    timer.reset();
    QTest::qWait(20);
    EXPECT_EQ(ticks, 0);
}

TEST(QtTimers, AHandlerMayStopItsOwnTimer) {
    QtTimers timers;
    int ticks = 0;
    // Declared before Create so that the handler can capture it by reference and disable the timer
    // it belongs to.
    std::unique_ptr<Timer> timer;
    timer = timers.Create(1, [&] {
        ++ticks;
        timer->SetEnabled(false);
    });
    timer->SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->Enabled());
}

TEST(QtTimers, TheIntervalCanChange) {
    QtTimers timers;
    auto timer = timers.Create(1000, [] {});
    timer->SetInterval(250);
    EXPECT_EQ(timer->Interval(), 250);
}

}  // namespace
}  // namespace fw
