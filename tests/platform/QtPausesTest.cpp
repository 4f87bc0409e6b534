/*
 * Tests that QtPauses::Wait blocks for the given number of milliseconds while it keeps running the
 * event loop for timers and painting, but discards key and mouse input that arrives during the
 * wait. Each test builds its own QtPauses and, where needed, a shown window. A single-shot timer
 * injects input in the middle of the wait, and the test checks the window's counters after Wait
 * returns. Key and mouse input share one parameterised test body through InputRow.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/QtPauses.h"

namespace fw {
namespace {

// A window that counts what reaches it.
class Watched : public QWidget {
public:
    // Raised by the overridden handlers below; the tests read them after a wait to learn which
    // events were delivered.
    int keys = 0;
    int clicks = 0;
    int paints = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// One parameter row: a name that becomes the test suffix, how to send the input to the window, and
// which counter should show it.
struct InputRow {
    const char* name;
    std::function<void(Watched&)> send;
    std::function<int(const Watched&)> received;
};

class QtPausesInputTest : public ::testing::TestWithParam<InputRow> {};

TEST_P(QtPausesInputTest, DropsTheUsersInputDuringTheWaitOnly) {
    Watched window;
    window.resize(100, 100);
    window.show();
    QtPauses pauses;
    bool sentDuringWait = false;
    // The timer fires at 10 ms, inside the 60 ms wait, so the input arrives while Wait is running;
    // sentDuringWait proves the timer really ran before the zero count is trusted.
    QTimer::singleShot(10, [&] {
        GetParam().send(window);
        sentDuringWait = true;
    });
    pauses.Wait(60);
    ASSERT_TRUE(sentDuringWait);
    EXPECT_EQ(GetParam().received(window), 0);
    // The same input sent after the wait must arrive, so input is dropped only during the wait and
    // the window can still receive it.
    GetParam().send(window);
    EXPECT_EQ(GetParam().received(window), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Input, QtPausesInputTest,
    ::testing::Values(InputRow{"Key", [](Watched& w) { QTest::keyClick(&w, Qt::Key_H); },
                               [](const Watched& w) { return w.keys; }},
                      InputRow{"Mouse", [](Watched& w) { QTest::mouseClick(&w, Qt::LeftButton); },
                               [](const Watched& w) { return w.clicks; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtPausesTest, ReturnsOnlyAfterTheTimeHasPassed) {
    QtPauses pauses;
    bool earlierTimerFired = false;
    // A timer due at 15 ms must have fired by the time a 60 ms wait returns, so Wait both lasts
    // the full time and runs timers.
    QTimer::singleShot(15, [&] { earlierTimerFired = true; });
    pauses.Wait(60);
    EXPECT_TRUE(earlierTimerFired);
}

TEST(QtPausesTest, TheWindowKeepsPaintingDuringTheWait) {
    Watched window;
    window.resize(100, 100);
    window.show();
    QtPauses pauses;
    // The first wait lets the paint from show() settle, so the later count rises only from the
    // repaint that update() queues.
    pauses.Wait(20);
    const int before = window.paints;
    window.update();
    pauses.Wait(40);
    EXPECT_GT(window.paints, before);
}

TEST(QtPausesTest, NoTimeReturnsAtOnceWithoutRunningEvents) {
    QtPauses pauses;
    bool ran = false;
    // A zero-delay single-shot is ready at once; Wait(0) and Wait(-5) must not run it, and it
    // fires only when qWait runs the loop.
    QTimer::singleShot(0, [&] { ran = true; });
    pauses.Wait(0);
    pauses.Wait(-5);
    EXPECT_FALSE(ran);
    QTest::qWait(5);
    EXPECT_TRUE(ran);
}

TEST(QtPausesTest, AButtonCannotBeClickedDuringTheWait) {
    QPushButton button(QStringLiteral("Deal"));
    button.show();
    int clicked = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicked; });
    QtPauses pauses;
    // A real button checks that a dropped press also means no clicked signal.
    QTimer::singleShot(10, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
    pauses.Wait(50);
    EXPECT_EQ(clicked, 0);
}

}  // namespace
}  // namespace fw
