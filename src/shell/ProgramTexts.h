#pragma once
#include <string>
#include <string_view>

namespace fw {

// Texts the whole program shares: its title and the user's number and money marks.
struct ProgramTexts {
    std::string AppTitle;
    std::string DecimalSeparator;
    std::string CurrencySymbol;

    // The texts for a locale's decimal separator and currency symbol. A locale that
    // names none (the POSIX "C" locale has no currency) gets "." and "$", the marks
    // the table's dollar chips are drawn for.
    static ProgramTexts FromLocale(std::string_view decimalSeparator, std::string_view currencySymbol);
};

// The table window's caption.
inline constexpr const char* kTableWindowCaption = "Brenholt's Feltwise";

}  // namespace fw
