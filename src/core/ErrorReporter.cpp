/*
 * Keeps one process-wide error sink and turns exceptions into numbered errors for it. Guarded code
 * passes the current exception to ErrorFromException, then hands the result and its label to
 * ReportError, which calls the sink or writes to stderr.
 */
#include "core/ErrorReporter.h"

#include <iostream>
#include <new>
#include <stdexcept>

#include "core/AppError.h"

namespace fw {

namespace {
ErrorSink& CurrentSink() {
    static ErrorSink sink;
    return sink;
}
}  // namespace

ErrorSink SetErrorSink(ErrorSink sink) {
    // The old sink is moved out before the new one goes in, so the caller can restore it later.
    ErrorSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

ErrorInfo ErrorFromException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return {e.Number(), e.Description()};
    } catch (const std::bad_alloc&) {
        return {kOutOfMemory, ErrorDescription(kOutOfMemory)};
    } catch (const std::out_of_range&) {
        return {kSubscriptOutOfRange, ErrorDescription(kSubscriptOutOfRange)};
    } catch (const std::overflow_error&) {
        return {kOverflow, ErrorDescription(kOverflow)};
    } catch (const std::exception& e) {
        return {kInvalidCall, e.what()};
    } catch (...) {
        return {kInvalidCall, ErrorDescription(kInvalidCall)};
    }
}

void ReportError(const std::string& label, const ErrorInfo& error) {
    if (auto& sink = CurrentSink()) {
        sink(label, error);
        return;
    }
    std::cerr << "Error # " << error.number << " (" << error.description << ") in " << label << "\n";
}

}  // namespace fw
