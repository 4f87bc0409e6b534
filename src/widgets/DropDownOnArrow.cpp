/*
 * Installs an event filter, owned by its combo box, that turns an unmodified Down key into opening
 * the popup.
 */
#include "widgets/DropDownOnArrow.h"

#include <QComboBox>
#include <QKeyEvent>

namespace fw {

DropDownOnArrow::DropDownOnArrow(QComboBox& list) : QObject(&list) {}

void DropDownOnArrow::Install(QComboBox& list) { list.installEventFilter(new DropDownOnArrow(list)); }

bool DropDownOnArrow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        static_cast<QComboBox*>(watched)->showPopup();
        // Eating the key keeps the box from also stepping to the next entry.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace fw
