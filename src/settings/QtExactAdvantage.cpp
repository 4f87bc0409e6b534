/*
 * Runs the exact-advantage analysis for each request on a thread of its own and hands the
 * formatted line back through the computed signal. A new request first joins and drops finished
 * jobs, then marks every remaining one cancelled, so older jobs stop emitting once they see the
 * flag. The destructor cancels and joins whatever is left.
 */
#include "settings/QtExactAdvantage.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>

#include "analysis/AnalysisRules.h"
#include "analysis/RoundAnalyser.h"

namespace fw {

QtExactAdvantage::QtExactAdvantage(QObject* parent) : QObject(parent) {}

QtExactAdvantage::~QtExactAdvantage() {
    for (auto& job : jobs_) job->cancelled = true;
    for (auto& job : jobs_)
        if (job->worker.joinable()) job->worker.join();
}

QString QtExactAdvantage::Text(double playerAdvantage, int decks) {
    // The player's side, as the table's figure beside it: negative favours the house.
    const double percent = std::round(playerAdvantage * 10000.0) / 100.0;
    // Rounds to hundredths of a percent: -0.003345 gives round(-33.45) = -33, shown as "-0.33". A
    // result that rounds to minus zero compares equal to 0 and prints as 0.00 without a sign.
    return QStringLiteral("Exact: %1%2% (%3 %4)")
        .arg(percent > 0 ? QStringLiteral("+") : QString())
        .arg(percent == 0 ? 0.0 : percent, 0, 'f', 2)
        .arg(decks)
        .arg(decks == 1 ? QStringLiteral("deck") : QStringLiteral("decks"));
}

void QtExactAdvantage::JoinFinished() {
    for (auto& job : jobs_)
        if (job->done && job->worker.joinable()) job->worker.join();
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return !job->worker.joinable(); }),
                jobs_.end());
}

void QtExactAdvantage::Compute(const TableSettings& settings) {
    JoinFinished();
    for (auto& job : jobs_) job->cancelled = true;
    const AnalysisRules rules = AnalysisRules::FromTableSettings(settings);
    auto job = std::make_unique<Job>();
    // The thread keeps a raw pointer to the Job. The unique_ptr keeps that address fixed as jobs_
    // grows, and JoinFinished removes the Job only after its thread is joined.
    Job* running = job.get();
    running->worker = std::thread([this, running, rules] {
        const auto advantage = RoundAnalyser(rules, [running] { return running->cancelled.load(); }).BestPlayAdvantage();
        if (advantage && !running->cancelled) {
            const QString text = Text(*advantage, rules.Decks);
            // Delivered on the window's thread; dropped when this object is gone.
            QMetaObject::invokeMethod(this, [this, text] { emit computed(text); }, Qt::QueuedConnection);
        }
        running->done = true;
    });
    jobs_.push_back(std::move(job));
}

}  // namespace fw
