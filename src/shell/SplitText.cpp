/*
 * Splits text on a delimiter into a vector of parts and answers a 16-bit count, and uses that
 * split to take the first of several alternative wordings separated by "|".
 */
#include "shell/SplitText.h"

#include <limits>

#include "core/AppError.h"

namespace fw {

std::int16_t SplitText(const std::string& text, const std::string& delimiter, std::vector<std::string>& parts) {
    if (text.empty()) return 0;
    std::vector<std::string> found;
    std::size_t start = 0;
    while (!delimiter.empty()) {
        const std::size_t at = text.find(delimiter, start);
        // Example: "a|b" finds "a" at 1, then start is 2 and the search fails, so "b" is the last
        // part and the count is 2.
        if (at == std::string::npos) break;
        found.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    found.push_back(text.substr(start));
    // The count is a 16-bit number, like every count the callers keep.
    if (found.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) throw AppError(kOverflow);
    parts = std::move(found);
    return static_cast<std::int16_t>(parts.size());
}

std::string FirstAlternative(const std::string& text) {
    // Text without "|" is returned whole, which also covers empty text.
    if (text.find('|') == std::string::npos) return text;
    std::vector<std::string> parts;
    // Text holding "|" is never empty and gives at least two parts, so front() always has a part.
    SplitText(text, "|", parts);
    return parts.front();
}

}  // namespace fw
