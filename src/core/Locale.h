#pragma once
#include <cstdint>
#include <string>

namespace fw {

// The user's money and number marks, filled by the shell from the system locale.
// The defaults are the dollar marks the table's chips are drawn for.
struct Locale {
    std::string CurrencySymbol = "$";
    std::string DecimalSeparator = ".";
    std::string ThousandsSeparator = ",";
};

// An amount in the system's currency format: symbol, grouped digits and two decimals
// ("$1,000.00"); a negative amount is written in brackets ("($5.00)").
std::string FormatCurrency(const Locale& locale, double amount);

}  // namespace fw
