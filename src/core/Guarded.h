#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "core/ErrorReporter.h"

namespace fw {

// Runs a labelled procedure's body: any failure is reported under the label and
// the procedure leaves with an empty result (a default value for non-void bodies).
template <class Body>
auto Guarded(const std::string& label, Body&& body) -> std::invoke_result_t<Body> {
    using Result = std::invoke_result_t<Body>;
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        ReportError(label, ErrorFromException(std::current_exception()));
        if constexpr (!std::is_void_v<Result>) return Result{};
    }
}

// As Guarded for a step of a longer procedure that goes on after a failure:
// answers whether the step completed.
template <class Body>
bool GuardedStep(const std::string& label, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        ReportError(label, ErrorFromException(std::current_exception()));
        return false;
    }
}

// Runs a body whose failures are to be ignored (painting, start-up notices, shut-down).
template <class Body>
bool IgnoringErrors(Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace fw
