#pragma once
#include <string>

namespace fw {

// What the settings load asks of the rest of the program. Each does nothing until the
// part of the program that owns it is wired in by the composition root.
class SettingsLoadHooks {
public:
    virtual ~SettingsLoadHooks() = default;
    // Loads the strategy file; reports its own failures.
    virtual void LoadStrategy(const std::string& /*path*/) {}
    // Loads the counting system and puts it to use; reports its own failures.
    virtual void LoadCountingSystem(const std::string& /*path*/) {}
    // Sets the table's training-mode label ("Error Logging", "Basic/Counting", "Basic", "Counting").
    virtual void UpdateTrainingMode(const std::string& /*text*/) {}
    // Closes the splash window if it is still open, so a failure report is seen.
    virtual void CloseSplash() {}
};

}  // namespace fw
