#pragma once
#include <cstdint>
#include <string>

namespace fw {

struct ErrorInfo;

// The text shown for an unexpected failure, and the part of it put on the clipboard.
struct ErrorReport {
    std::string text;           // the whole report, lines joined by CR LF
    std::string clipboardText;  // up to and including the empty line after the e-mail line

    static ErrorReport Build(const std::string& label, const ErrorInfo& error, const std::string& reportFile);

    // Whether a failure means the character layer has gone away for good.
    static bool MeansCharacterLost(std::int32_t errorNumber);
    // What the player is told then, before the program shuts down.
    static std::string CharacterLostText();
};

}  // namespace fw
