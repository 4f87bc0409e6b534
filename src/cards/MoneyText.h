#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// A money amount as text: no leading zeros, no grouping, rounded half away from zero to
// `decimals` places, with the given decimal separator (the shell passes the locale's).
// 0 gives "0"; an amount under one with decimals keeps no leading zero (".40").
std::string FormatAmount(double value, std::int16_t decimals, std::string_view decimalSeparator = ".");

// value rounded half up to `places` decimals: integer part of value x 10^places + 0.5,
// divided by 10^places.
double RoundTo(double value, std::int16_t places);

}  // namespace fw
