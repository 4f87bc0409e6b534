#pragma once
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "BankFixture.h"

namespace fw::test {

// The bank's fixture for its windows: waits for modal dialogs and saves pictures.
class BankWindowFixture : public BankFixture {
protected:
    // Runs an action on the next modal dialog once it is shown (a dialog opened by
    // exec() blocks the test until something closes it).
    static void WhenModal(std::function<void(QWidget&)> action) {
        QTimer::singleShot(0, [action] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                action(*modal);
                return;
            }
            WhenModal(action);
        });
    }

    // Saves a picture of a window when FELTWISE_RENDER_DIR names a folder, to look at.
    static void SavePicture(QWidget& window, const char* name) {
        const QByteArray folder = qgetenv("FELTWISE_RENDER_DIR");
        if (!folder.isEmpty()) window.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
};

}  // namespace fw::test
