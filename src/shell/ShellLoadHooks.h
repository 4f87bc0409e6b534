#pragma once
#include <functional>

#include "settings/SettingsLoadHooks.h"
#include "cards/CardCount.h"

namespace fw {

class StrategyTable;
class TableView;
struct TrainingContext;

// What the settings load asks of the shell: the strategy and counting files read into
// the tables the trainer uses, the training-mode label on the table, and the splash
// window out of the way of a failure report.
class ShellLoadHooks : public SettingsLoadHooks {
public:
    ShellLoadHooks(TableView& view, TrainingContext& training, StrategyTable& strategy, CardCount& counting,
                   std::function<void()> closeSplash)
        : view_(view), training_(training), strategy_(strategy), counting_(counting),
          closeSplash_(std::move(closeSplash)) {}

    void LoadStrategy(const std::string& path) override;
    void LoadCountingSystem(const std::string& path) override;
    void UpdateTrainingMode(const std::string& text) override;
    void CloseSplash() override;

private:
    TableView& view_;
    TrainingContext& training_;
    StrategyTable& strategy_;
    CardCount& counting_;
    std::function<void()> closeSplash_;
};

}  // namespace fw
