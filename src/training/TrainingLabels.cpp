/*
 * Picks the training label's text from the modes in the table settings after each start or stop.
 */
#include "training/TrainingLabels.h"

#include "settings/TableSettings.h"

namespace fw {

std::string TrainingLabels::AfterStrategyUse(const TableSettings& s) {
    // Logging mode wins over the other modes here and in both counting changes.
    if (s.LoggingMode) return Logging();
    return s.CountingMode ? "Basic/Counting" : "Basic";
}

// Reads only CountingMode, whatever LoggingMode holds.
std::string TrainingLabels::AfterStrategyStop(const TableSettings& s) { return s.CountingMode ? "Counting" : "OFF"; }

std::string TrainingLabels::AfterCountingUse(const TableSettings& s) {
    if (s.LoggingMode) return Logging();
    return s.TrainingMode ? "Basic/Counting" : "Counting";
}

std::string TrainingLabels::AfterCountingStop(const TableSettings& s) {
    if (s.LoggingMode) return Logging();
    return s.TrainingMode ? "Basic" : "OFF";
}

std::string TrainingLabels::AfterLoggingStop(const TableSettings& s) {
    // Both modes on gives the combined text; neither gives "Off".
    if (s.TrainingMode && s.CountingMode) return "Basic/Counting";
    if (s.TrainingMode) return "Basic";
    if (s.CountingMode) return "Counting";
    return "Off";
}

}  // namespace fw
