#include "platform/InputBlockingLoop.h"

#include <QCoreApplication>
#include <QEvent>

namespace fw {

InputBlockingLoop::InputBlockingLoop(QObject* parent) : QObject(parent) {}

bool InputBlockingLoop::IsUserInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:  // the table lights buttons as the pointer passes
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    case QEvent::Close:
        // Closing a window mid-deal would tear the round down under the engine;
        // only the window system's close request counts as the user's input.
        return event->spontaneous();
    default:
        return false;
    }
}

void InputBlockingLoop::exec() {
    if (m_quitRequested) return;
    QCoreApplication::instance()->installEventFilter(this);
    m_loop.exec();
    QCoreApplication::instance()->removeEventFilter(this);
}

void InputBlockingLoop::quit() {
    m_quitRequested = true;
    m_loop.quit();
}

bool InputBlockingLoop::eventFilter(QObject* watched, QEvent* event) {
    if (IsUserInput(event)) {
        event->ignore();  // a refused close request leaves the window open
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace fw
