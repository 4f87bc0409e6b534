/*
 * Clears the application's clipboard, then puts the text on it as one Qt string.
 */
#include "shell/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace fw {

void QtClipboard::SetText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

}  // namespace fw
