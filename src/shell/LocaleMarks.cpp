/*
 * Starts from a default Locale and overwrites each of its three marks only with a non-empty value
 * taken from the locale.
 */
#include "shell/LocaleMarks.h"

#include <string>

namespace fw {

namespace {
// An empty value leaves the default mark in place.
void Take(std::string& mark, std::string_view fromLocale) {
    if (!fromLocale.empty()) mark = fromLocale;
}
}  // namespace

Locale LocaleMarks(std::string_view decimalSeparator, std::string_view currencySymbol,
                   std::string_view thousandsSeparator) {
    Locale marks;
    Take(marks.DecimalSeparator, decimalSeparator);
    Take(marks.CurrencySymbol, currencySymbol);
    Take(marks.ThousandsSeparator, thousandsSeparator);
    return marks;
}

}  // namespace fw
