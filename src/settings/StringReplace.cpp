/*
 * Copies target piece by piece, appending the text before each match and then replaceWith.
 */
#include "settings/StringReplace.h"

namespace fw {

std::string StringReplace(std::string_view target, std::string_view lookFor, std::string_view replaceWith) {
    // An empty lookFor would match at every position, and equal strings need no work.
    if (lookFor == replaceWith || lookFor.empty()) return std::string(target);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = target.find(lookFor); at != std::string_view::npos; at = target.find(lookFor, from)) {
        result.append(target.substr(from, at - from));
        result.append(replaceWith);
        from = at + lookFor.size();
    }
    result.append(target.substr(from));
    return result;
}

}  // namespace fw
