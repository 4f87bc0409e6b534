/*
 * Builds the text of an error report and its shorter clipboard part, and recognises the error
 * numbers that mean the character has been lost.
 */
#include "shell/ErrorReport.h"

#include <vector>

#include "core/AppError.h"
#include "core/ErrorReporter.h"
#include "shell/ProductInfo.h"

namespace fw {

namespace {
const char* const kLineEnd = "\r\n";

// Puts CR LF only between lines, so no line end follows the last one: {"a", ""} gives "a\r\n".
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += kLineEnd;
        joined += lines[i];
    }
    return joined;
}
}  // namespace

ErrorReport ErrorReport::Build(const std::string& label, const ErrorInfo& error, const std::string& reportFile) {
    const std::vector<std::string> forTheAuthor = {
        "Error # " + std::to_string(error.number),
        error.description,
        "This error occurred in " + ProductName() + " Version " + ProductVersion(),
        "Module " + label + ".",
        "",
        "Please send this report to whoever helps you with " + ProductName() + ".",
        "It is also kept in the file " + reportFile,
        "",
    };
    const std::vector<std::string> forThePlayer = {
        "This message has been copied to your clipboard for your convenience.",
        "You can paste it into a message, or send the file named above, which keeps every report.",
        "",
        "Thank You. Your time is very much appreciated.",
    };
    ErrorReport report;
    // forTheAuthor ends with an empty line, so the join plus one more CR LF leaves the clipboard
    // text ending "...reportFile\r\n\r\n"; the player's lines follow that blank line.
    report.clipboardText = JoinLines(forTheAuthor) + kLineEnd;
    report.text = report.clipboardText + JoinLines(forThePlayer);
    return report;
}

// Either of two core error numbers counts as a lost character; any other number gets the normal
// report.
bool ErrorReport::MeansCharacterLost(std::int32_t errorNumber) {
    return errorNumber == kCharacterServerGone || errorNumber == kAutomationError;
}

std::string ErrorReport::CharacterLostText() {
    return ProductName() + " has somehow lost its connection with the " + ProductName() + " character." + kLineEnd +
           "The Game must shut down now to allow you to restart." + kLineEnd;
}

}  // namespace fw
