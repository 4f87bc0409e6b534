/*
 * Checks FormatAmount, which writes a double as money text with a set number of decimals and a
 * separator, and RoundTo, which rounds a double to a number of places. Each table-driven test
 * walks its rows and puts the failing row's value and places in the message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cards/MoneyText.h"

using namespace fw;

namespace {

// One expectation: value written with decimals places and separator must give exactly text.
struct AmountRow {
    double value;
    int decimals;
    const char* separator;
    const char* text;
};

// Further rules shown by the rows: a negative half grows in size (-12.5 gives "-13"), a carry can
// lengthen the number (999.5 gives "1000"), and rounding past the last digit can carry into the
// whole part (99.999 gives "100.00").
const AmountRow kAmounts[] = {
    {0, 0, ".", "0"},
    {0, 2, ".", "0"},
    {5, 0, ".", "5"},
    {12.5, 0, ".", "13"},          // halves away from zero
    {62.5, 0, ".", "63"},
    {13.5, 0, ".", "14"},
    {-12.5, 0, ".", "-13"},
    {999.5, 0, ".", "1000"},       // the carry adds a digit
    {1234567, 0, ".", "1234567"},  // no grouping
    {1234.5, 2, ".", "1234.50"},
    {2.675, 2, ".", "2.68"},       // read as the decimal 2.675, not the binary 2.67499...
    {1.005, 2, ".", "1.01"},
    {0.125, 2, ".", ".13"},        // digit placeholders keep no leading zero
    {0.4, 2, ".", ".40"},
    {0.004, 2, ".", ".00"},
    {0.4, 0, ".", "0"},            // nothing left gives "0"
    {-0.4, 0, ".", "0"},           // ... without a stray sign
    {-7.25, 1, ".", "-7.3"},
    {3.25, 2, ",", "3,25"},        // the locale's separator
    {10, 3, ",", "10,000"},
    {99.999, 2, ".", "100.00"},
};

TEST(FormatAmount, WritesMoneyWithoutLeadingZerosRoundingHalvesAwayFromZero) {
    for (const auto& row : kAmounts)
        EXPECT_EQ(FormatAmount(row.value, static_cast<std::int16_t>(row.decimals), row.separator), row.text)
            << row.value << " to " << row.decimals << " places";
}

// With no separator argument a point is used.
TEST(FormatAmount, UsesAPointUnlessToldOtherwise) { EXPECT_EQ(FormatAmount(7.5, 1), "7.5"); }

// Infinity cannot be written as money, so the plain text "inf" comes back.
TEST(FormatAmount, FallsBackToPlainTextForANumberItCannotFormat) {
    EXPECT_EQ(FormatAmount(std::numeric_limits<double>::infinity(), 0), "inf");
}

struct RoundRow {
    double value;
    int places;
    double rounded;
};

// Halves go toward positive infinity, so 2.5 gives 3 but -2.5 gives -2. Negative places round left
// of the point, so 150 at -2 places gives 200.
const RoundRow kRounds[] = {
    {66.666666, 2, 66.67}, {2.5, 0, 3}, {-2.5, 0, -2}, {-2.6, 0, -3}, {0.125, 2, 0.13},
    {1.24, 1, 1.2},        {150, -2, 200}, {33.333333, 2, 33.33}, {100, 2, 100},
};

// EXPECT_DOUBLE_EQ allows a few units in the last place, so a result such as 66.67 need not be
// exact.
TEST(RoundTo, RoundsHalfUpToThePlaces) {
    for (const auto& row : kRounds)
        EXPECT_DOUBLE_EQ(RoundTo(row.value, static_cast<std::int16_t>(row.places)), row.rounded)
            << row.value << " to " << row.places << " places";
}

}  // namespace
