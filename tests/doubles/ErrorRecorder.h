#pragma once
#include <string>
#include <vector>

#include "core/ErrorReporter.h"

namespace fw::test {

// Installs itself as the error sink for its lifetime and keeps every report.
class ErrorRecorder {
public:
    struct Report {
        std::string label;
        ErrorInfo error;
    };
    std::vector<Report> reports;

    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    std::vector<std::string> Labels() const;

private:
    ErrorSink previous_;
};

}  // namespace fw::test
