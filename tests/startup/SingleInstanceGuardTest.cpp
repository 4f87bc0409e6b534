/*
 * Tests the guard that lets only one copy of the program hold a lock in a folder. A second guard
 * with the same folder and name is refused and makes the first one emit activationRequested. A
 * guard with another name is not refused. A lock is freed when its guard is destroyed, and a lock
 * file left behind by a process that is no longer running is taken over.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "shell/SingleInstanceGuard.h"

namespace fw {
namespace {

TEST(SingleInstanceGuard, ASecondCopyIsRefusedAndKnocksOnTheFirst) {
    QTemporaryDir folder;
    SingleInstanceGuard first(folder.path(), "feltwise");
    ASSERT_TRUE(first.Acquire());
    // The spy must exist before the second Acquire, or it would miss the signal.
    QSignalSpy knocks(&first, &SingleInstanceGuard::activationRequested);

    SingleInstanceGuard second(folder.path(), "feltwise");
    EXPECT_FALSE(second.Acquire());
    // wait runs the event loop for up to 5000 ms until the signal arrives.
    EXPECT_TRUE(knocks.wait(5000));

    // Another user's folder (or another program's name) is no conflict.
    SingleInstanceGuard elsewhere(folder.path(), "other");
    EXPECT_TRUE(elsewhere.Acquire());
}

TEST(SingleInstanceGuard, TheLockIsFreeOnceTheFirstCopyHasEnded) {
    QTemporaryDir folder;
    {
        // The guard is destroyed at the closing brace, which frees the lock for the guard below.
        SingleInstanceGuard first(folder.path(), "feltwise");
        ASSERT_TRUE(first.Acquire());
    }
    SingleInstanceGuard next(folder.path(), "feltwise");
    EXPECT_TRUE(next.Acquire());
}

TEST(SingleInstanceGuard, ALockLeftByACrashedCopyIsTakenOver) {
    QTemporaryDir folder;
    // A lock file naming a process that no longer runs.
    QFile stale(folder.filePath("feltwise.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The file holds a process number, the program name and this machine's host name, one per
    // line.
    stale.write("999999\nfeltwise\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstanceGuard guard(folder.path(), "feltwise");
    EXPECT_TRUE(guard.Acquire());
}

}  // namespace
}  // namespace fw
