#pragma once
#include <functional>

#include "settings/SettingsLoadHooks.h"

namespace fw {

class TableView;

// What the settings load asks of the shell: the training-mode label on the table and
// the splash window out of the way of a failure report.
class ShellLoadHooks : public SettingsLoadHooks {
public:
    ShellLoadHooks(TableView& view, std::function<void()> closeSplash)
        : view_(view), closeSplash_(std::move(closeSplash)) {}

    // Strategy and counting files are read by the training windows' loaders once they
    // are wired in; until then the table trains without them.
    void LoadStrategy(const std::string&) override {}
    void LoadCountingSystem(const std::string&) override {}
    void UpdateTrainingMode(const std::string& text) override;
    void CloseSplash() override;

private:
    TableView& view_;
    std::function<void()> closeSplash_;
};

}  // namespace fw
