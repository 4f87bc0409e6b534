/*
 * Starts the Qt application and keeps to one running copy. It then builds the app, starts it and
 * runs the event loop inside the Guarded wrapper labelled SubMainErr.
 */
#include "shell/EntryPoint.h"

#include <QApplication>

#include "core/Guarded.h"
#include "shell/FeltwiseApp.h"
#include "shell/ProductInfo.h"
#include "shell/SingleInstanceGuard.h"
#include "shell/frmMain.h"

namespace fw {

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("feltwise");
    QApplication::setApplicationVersion(QString::fromStdString(ProductVersion()));
    // The layouts assume Arial's metrics, which Liberation Sans shares.
    QFont font = QApplication::font();
    font.setFamily("Liberation Sans");
    QApplication::setFont(font);
    SingleInstanceGuard guard(SingleInstanceGuard::DefaultFolder(), "feltwise");
    // A second copy exits with 0 at once; the guard's activationRequested signal is wired below to
    // bring the table window forward.
    if (!guard.Acquire()) return 0;
    return Guarded("SubMainErr", [&] {
        StartOptions options;
        options.appFolder = QCoreApplication::applicationDirPath().toStdString();
        FeltwiseApp feltwise(std::move(options));
        QObject::connect(&guard, &SingleInstanceGuard::activationRequested, &feltwise.MainWindow(),
                         &frmMain::BringForward);
        // A failed start returns 0 without entering the event loop.
        if (!feltwise.Start()) return 0;
        return QApplication::exec();
    });
}

}  // namespace fw
