/*
 * Holds one process-wide save-failure sink in a function-local static; SetSaveFailureSink swaps it
 * and ReportSaveFailure calls it, or writes to stderr when it is empty.
 */
#include "core/SaveFailures.h"

#include <iostream>

namespace fw {

namespace {
SaveFailureSink& CurrentSink() {
    static SaveFailureSink sink;
    return sink;
}
}  // namespace

SaveFailureSink SetSaveFailureSink(SaveFailureSink sink) {
    SaveFailureSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void ReportSaveFailure(const SaveFailure& failure) {
    if (auto& sink = CurrentSink()) {
        sink(failure);
        return;
    }
    std::cerr << "Could not save " << failure.path << ": " << failure.reason << '\n';
}

}  // namespace fw
