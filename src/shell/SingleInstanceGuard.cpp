#include "shell/SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace fw {

SingleInstanceGuard::SingleInstanceGuard(const QString& folder, const QString& name)
    : lock_(QDir(folder).filePath(name + ".lock")), knockPath_(QDir(folder).filePath(name + ".knock")) {
    QDir().mkpath(folder);
    // Held for the whole run; a lock whose process is gone (a crash) is taken over.
    lock_.setStaleLockTime(0);
}

QString SingleInstanceGuard::DefaultFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder;
}

bool SingleInstanceGuard::Acquire() {
    if (!lock_.tryLock(0)) {
        Knock();
        return false;
    }
    WatchForKnocks();
    return true;
}

void SingleInstanceGuard::WatchForKnocks() {
    QFile knock(knockPath_);
    if (!knock.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    knock.close();
    watcher_.addPath(knockPath_);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        // Rewriting a file may replace it; watch the new one.
        if (!watcher_.files().contains(knockPath_)) watcher_.addPath(knockPath_);
        emit activationRequested();
    });
}

void SingleInstanceGuard::Knock() const {
    QFile knock(knockPath_);
    if (knock.open(QIODevice::WriteOnly | QIODevice::Truncate)) knock.write("1");
}

}  // namespace fw
