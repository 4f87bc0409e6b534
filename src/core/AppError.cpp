/*
 * Supplies the standard description for each error number the program reports and lets AppError
 * default its message to it. The table is built once, on the first call.
 */
#include "core/AppError.h"

#include <map>

namespace fw {

std::string ErrorDescription(std::int32_t number) {
    static const std::map<std::int32_t, std::string> descriptions = {
        {kInvalidCall, "Invalid procedure call or argument"},
        {kOverflow, "Overflow"},
        {kOutOfMemory, "Out of memory"},
        {kSubscriptOutOfRange, "Subscript out of range"},
        {kDivisionByZero, "Division by zero"},
        {kTypeMismatch, "Type mismatch"},
        {kBadFileName, "Bad file name or number"},
        {kInvalidFileFormat, "Invalid file format"},
        {kFileNotFound, "File not found"},
        {kFileAlreadyOpen, "File already open"},
        {kDeviceIOError, "Device I/O error"},
        {kFileAlreadyExists, "File already exists"},
        {kDiskFull, "Disk full"},
        {kInputPastEnd, "Input past end of file"},
        {kPermissionDenied, "Permission denied"},
        {kPathFileAccessError, "Path/File access error"},
        {kPathNotFound, "Path not found"},
        {kObjectNotSet, "Object variable or With block variable not set"},
        {kFormAlreadyDisplayed, "Form already displayed; can't show modally"},
        {kAutomationError, "Automation error"},
        {kCharacterServerGone, "The RPC server is unavailable."},
    };
    auto it = descriptions.find(number);
    // A number missing from the table gets the generic application-defined text rather than an
    // empty one.
    return it != descriptions.end() ? it->second : "Application-defined or object-defined error";
}

// A given description replaces the standard one; an empty one falls back to ErrorDescription, so
// what() always has text.
AppError::AppError(std::int32_t number, const std::string& description)
    : std::runtime_error(description.empty() ? ErrorDescription(number) : description), number_(number) {}

}  // namespace fw
