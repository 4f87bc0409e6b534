/*
 * Wait blocks its caller in an InputBlockingLoop until a single-shot precise timer quits it; a
 * zero or negative wait returns at once.
 */
#include "platform/QtPauses.h"

#include <QTimer>

#include "platform/InputBlockingLoop.h"

namespace fw {

void QtPauses::Wait(int milliseconds) {
    if (milliseconds <= 0) return;
    InputBlockingLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &InputBlockingLoop::quit);
    timer.start(milliseconds);
    loop.exec();
}

}  // namespace fw
