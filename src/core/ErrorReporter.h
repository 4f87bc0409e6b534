#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace fw {

// The error that triggered a handler: what ReportError reads.
struct ErrorInfo {
    std::int32_t number = 0;
    std::string description;
};

// Receives every report: the failing procedure's label and the error.
using ErrorSink = std::function<void(const std::string& label, const ErrorInfo& error)>;

// Installs the process-wide sink (the message box in the app, a recorder in tests)
// and returns the one it replaced. With no sink installed reports go to stderr.
ErrorSink SetErrorSink(ErrorSink sink);

// Translates the exception being handled into its number and description.
ErrorInfo ErrorFromException(std::exception_ptr error);

// Reports the error the caller is handling under the procedure's label
// ("frmMain.NewGame"). Must be called with the error still current.
void ReportError(const std::string& label, const ErrorInfo& error);

}  // namespace fw
