#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fw {

// The run-time error numbers the program reports; a report's first two lines are
// the number and its standard description.
enum ErrorNumber : std::int32_t {
    kInvalidCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kBadFileName = 52,
    kFileNotFound = 53,
    kFileAlreadyOpen = 55,
    kDeviceIOError = 57,
    kFileAlreadyExists = 58,
    kDiskFull = 61,
    kInputPastEnd = 62,
    kPermissionDenied = 70,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    kObjectNotSet = 91,
    kInvalidFileFormat = 321,
    kFormAlreadyDisplayed = 400,
    kAutomationError = 440,
    kCharacterServerGone = -2147023174,
};

// The standard description of an error number ("Type mismatch" for 13).
std::string ErrorDescription(std::int32_t number);

// A run-time failure carrying its number; the description defaults to the standard one.
class AppError : public std::runtime_error {
public:
    explicit AppError(std::int32_t number, const std::string& description = {});
    std::int32_t Number() const { return number_; }
    std::string Description() const { return what(); }

private:
    std::int32_t number_;
};

}  // namespace fw
