/*
 * Checks that the error flash writes the right play into the view's training label with the alert
 * on, restarts its one-second timer on each new mistake, and on expiry restores "Error Logging"
 * and disables the timer.
 */
#include "training/ErrorLabelFlash.h"

#include <gtest/gtest.h>

#include "doubles/ManualTimers.h"
#include "doubles/RecordingTableView.h"

namespace fw::test {
namespace {

TEST(ErrorLabelFlash, ShowsTheRightPlayInRedForOneSecond) {
    RecordingTableView view;
    ManualTimers timers;
    ErrorLabelFlash flash(view, timers);
    flash.Show("Split");
    EXPECT_TRUE(view.trainingAlert);
    EXPECT_EQ(view.trainingMode, "Split");
    timers.Advance(999);
    EXPECT_EQ(view.trainingMode, "Split");
    flash.Show("Hit");  // a new mistake starts the second again
    timers.Advance(999);
    EXPECT_EQ(view.trainingMode, "Hit");
    // The flash ends only after a full 1000 ms since the last Show.
    timers.Advance(1);
    EXPECT_EQ(view.trainingMode, "Error Logging");
    EXPECT_FALSE(view.trainingAlert);
    EXPECT_EQ(timers.EnabledCount(), 0);
}

}  // namespace
}  // namespace fw::test
