#pragma once
#include "training/TrainingContext.h"

namespace fw {

// The Error Logging menu's choices: logging starts only while training is on, and
// every change is remembered in the current game-options file.
class ErrorLogging {
public:
    explicit ErrorLogging(TrainingContext& context);

    // "Start Logging": false, after telling the player why, when no strategy is in use.
    bool StartLogging();
    // "Stop Logging".
    void StopLogging();
    // After "View Log" has closed: remembers the mode as it stands.
    void AfterViewLog();

private:
    void RememberMode();

    TrainingContext& context_;
};

}  // namespace fw
