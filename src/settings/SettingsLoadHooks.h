#pragma once
#include <string>

namespace fw {

// What the settings load asks of the rest of the program.
class SettingsLoadHooks {
public:
    virtual ~SettingsLoadHooks() = default;
    // Loads the strategy file; reports its own failures.
    virtual void LoadStrategy(const std::string& path) = 0;
    // Loads the counting system and puts it to use; reports its own failures.
    virtual void LoadCountingSystem(const std::string& path) = 0;
    // Sets the table's training-mode label ("Error Logging", "Basic/Counting", "Basic", "Counting").
    virtual void UpdateTrainingMode(const std::string& text) = 0;
    // Closes the splash window if it is still open, so a failure report is seen.
    virtual void CloseSplash() = 0;
};

}  // namespace fw
