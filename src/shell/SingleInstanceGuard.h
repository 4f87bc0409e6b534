#pragma once
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace fw {

// Keeps one copy of the program running per user: the first copy holds a lock file
// in the user's runtime folder and watches a knock file beside it; a later copy finds
// the lock, touches the knock file so the first comes forward, and ends.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // folder: where the lock and the knock file live; name: their base name.
    SingleInstanceGuard(const QString& folder, const QString& name);
    // The guard's folder for this user: the runtime folder.
    static QString DefaultFolder();

    // True when this is the only copy. Otherwise the running copy has been asked to
    // come forward and this one should end.
    bool Acquire();

signals:
    // Another copy was started and asks this one to come forward.
    void activationRequested();

private:
    void WatchForKnocks();
    void Knock() const;

    QLockFile lock_;
    QString knockPath_;
    QFileSystemWatcher watcher_;
};

}  // namespace fw
