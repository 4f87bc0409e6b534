#pragma once
#include <string>

namespace fw {

struct TableSettings;

// The training label's text after each change of mode. The texts differ on purpose
// from one change to the next ("OFF" after a stop, "Off" after logging stops).
class TrainingLabels {
public:
    // Training starts ("&Use" in the strategy editor).
    static std::string AfterStrategyUse(const TableSettings& settings);
    // Training stops ("S&top Using" in the strategy editor).
    static std::string AfterStrategyStop(const TableSettings& settings);
    // Counting starts.
    static std::string AfterCountingUse(const TableSettings& settings);
    // Counting stops.
    static std::string AfterCountingStop(const TableSettings& settings);
    // Logging stops (the Error Logging menu).
    static std::string AfterLoggingStop(const TableSettings& settings);
    // Logging starts.
    static std::string Logging() { return "Error Logging"; }
};

}  // namespace fw
