/*
 * Builds the program-wide texts from the locale's marks, putting in a default for each mark the
 * locale leaves empty.
 */
#include "shell/ProgramTexts.h"

#include "shell/ProductInfo.h"

namespace fw {

namespace {
std::string OrFallback(std::string_view text, const char* fallback) {
    return text.empty() ? std::string(fallback) : std::string(text);
}
}  // namespace

ProgramTexts ProgramTexts::FromLocale(std::string_view decimalSeparator, std::string_view currencySymbol) {
    return {ProductName(), OrFallback(decimalSeparator, "."), OrFallback(currencySymbol, "$")};
}

}  // namespace fw
