#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// Rounding rules, each named for what it does with an exact half.
double RoundHalfEven(double value);          // 2.5 -> 2, 3.5 -> 4
double RoundHalfUp(double value);            // 2.5 -> 3, -2.5 -> -2
double RoundHalfAwayFromZero(double value);  // 2.5 -> 3, -2.5 -> -3
// Rounds to a number of decimal places, halves to even (12.345 -> 12.34 at 2 places is
// subject to binary representation; exact halves such as 0.125 -> 0.12).
double RoundHalfEvenTo(double value, int places);

std::string Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Parses a number the way stored values are written: optional blanks, sign, digits,
// a decimal point and an exponent; "True" and "False" (any case) read as -1 and 0.
// Throws AppError type mismatch (13) for anything else, including an empty text.
double ToDouble(std::string_view text);

// Whole-number conversions: round halves to even, throw type mismatch for text that
// is not a number and overflow (6) for a value outside the type's range.
std::int16_t ToInt16(std::string_view text);
std::int32_t ToInt32(std::string_view text);
std::int16_t ToInt16(double value);
std::int32_t ToInt32(double value);

// A yes/no value stored as "True"/"False" or as a number (non-zero is true).
bool ToBool(std::string_view text);

// The texts of values written to files: "True"/"False" and plain decimal digits.
std::string BoolText(bool value);
std::string NumberText(double value);

}  // namespace fw
