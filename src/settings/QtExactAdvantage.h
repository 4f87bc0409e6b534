#pragma once
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "settings/TableSettings.h"

namespace fw {

// Computes the exact advantage of a rule set off the window's thread. A newer request
// cancels the older one, so the line always follows the rules on screen and the dialog
// never waits.
class QtExactAdvantage : public QObject {
    Q_OBJECT
public:
    explicit QtExactAdvantage(QObject* parent = nullptr);
    ~QtExactAdvantage() override;

    void Compute(const TableSettings& rules);

    // "Exact: -0.33% (6 decks)" for the player's advantage given.
    static QString Text(double playerAdvantage, int decks);

signals:
    void computed(const QString& text);

private:
    struct Job {
        std::atomic<bool> cancelled{false};
        std::atomic<bool> done{false};
        std::thread worker;
    };
    void JoinFinished();

    std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace fw
