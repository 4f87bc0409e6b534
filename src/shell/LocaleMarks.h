#pragma once
#include <string_view>

#include "core/Locale.h"

namespace fw {

// The money and number marks of a locale. A locale that names none (the POSIX "C"
// locale has no currency symbol) keeps the dollar marks the table's chips are drawn for.
Locale LocaleMarks(std::string_view decimalSeparator, std::string_view currencySymbol,
                   std::string_view thousandsSeparator);

}  // namespace fw
