#pragma once
#include <functional>
#include <string>

namespace fw {

// A file the program could not write: which file, and the system's reason.
struct SaveFailure {
    std::string path;
    std::string reason;
};

// Receives every failed save (the app tells the player once; tests record them).
using SaveFailureSink = std::function<void(const SaveFailure& failure)>;

// Installs the process-wide sink and returns the one it replaced. With no sink
// installed failures go to stderr.
SaveFailureSink SetSaveFailureSink(SaveFailureSink sink);

// Tells the sink that a file could not be written.
void ReportSaveFailure(const SaveFailure& failure);

}  // namespace fw
