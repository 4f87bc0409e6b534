#pragma once
#include <string>

namespace fw {

struct TableSettings;

// The player's advantage over the house in percent, from the deck count and the house
// rules: a starting figure for the shoe size, then each rule's worth in a fixed order,
// the running figure kept in single precision after every step as the published line
// has always shown it.
float HouseAdvantage(const TableSettings& settings);

// "Advantage: 00.32 (1 Decks)": at least two integer digits, two decimals.
std::string AdvantageLine(const TableSettings& settings);

// A number in the "00.00" pattern: "-00.21", "00.32", "12.50"; a figure that rounds to
// zero shows no sign.
std::string FormatTwoDigitsTwoDecimals(double value);

}  // namespace fw
