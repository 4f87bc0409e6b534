/*
 * Puts a recording sink in place of the error sink on construction and puts the previous sink back
 * on destruction, so recorders destroyed in reverse order nest.
 */
#include "doubles/ErrorRecorder.h"

namespace fw::test {

ErrorRecorder::ErrorRecorder() {
    // Reports are kept in arrival order.
    previous_ = SetErrorSink([this](const std::string& label, const ErrorInfo& e) { reports.push_back({label, e}); });
}

ErrorRecorder::~ErrorRecorder() { SetErrorSink(std::move(previous_)); }

std::vector<std::string> ErrorRecorder::Labels() const {
    std::vector<std::string> out;
    for (const auto& r : reports) out.push_back(r.label);
    return out;
}

}  // namespace fw::test
