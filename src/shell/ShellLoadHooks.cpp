/*
 * Forwards the settings load's requests to the trainer and the shell: a strategy file goes through
 * a strategy editor, a counting file is read into a counting system applied to the shared count,
 * and the label and splash requests go to the table view and the close callback.
 */
#include "shell/ShellLoadHooks.h"

#include "core/Guarded.h"
#include "core/TableView.h"
#include "settings/CIniManager.h"
#include "training/CountingSystem.h"
#include "training/StrategyEditor.h"

namespace fw {

void ShellLoadHooks::LoadStrategy(const std::string& path) { StrategyEditor(training_, strategy_).LoadStrategy(path); }

// The start-up puts the chosen system to use without writing the choice back.
void ShellLoadHooks::LoadCountingSystem(const std::string& path) {
    // A failure while reading or applying the file is handed to Guarded under this label, so the
    // counting system in use stays as it was.
    Guarded("frmCardCounting.LoadCountingSystem", [&] {
        CIniManager file;
        file.Init(path);
        CountingSystem system;
        system.Load(file);
        system.PutToUse(counting_);
    });
}

void ShellLoadHooks::UpdateTrainingMode(const std::string& text) { view_.ShowTrainingMode(text); }

void ShellLoadHooks::CloseSplash() {
    // An empty callback means there is no splash to close.
    if (closeSplash_) closeSplash_();
}

}  // namespace fw
