/*
 * Formats money amounts with the locale's symbol and separators.
 */
#include "core/Locale.h"

#include <cmath>
#include <cstdio>

namespace fw {

namespace {

std::string GroupedDigits(long long whole, const std::string& separator) {
    std::string digits = std::to_string(whole);
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        grouped += digits[i];
        const std::size_t left = n - i - 1;
        // A separator follows each digit that has a multiple of three digits after it: 1234567
        // gives 1,234,567.
        if (left > 0 && left % 3 == 0) grouped += separator;
    }
    return grouped;
}

}  // namespace

std::string FormatCurrency(const Locale& locale, double amount) {
    // Cents rounded half away from zero, as the system's currency format does.
    const long long cents = std::llround(std::fabs(amount) * 100.0);
    char fraction[3];
    std::snprintf(fraction, sizeof fraction, "%02lld", cents % 100);
    std::string text = locale.CurrencySymbol + GroupedDigits(cents / 100, locale.ThousandsSeparator) +
                       locale.DecimalSeparator + fraction;
    // A negative amount that rounds to zero cents, such as -0.004, prints as $0.00 without
    // brackets.
    return amount < 0 && cents != 0 ? "(" + text + ")" : text;
}

}  // namespace fw
