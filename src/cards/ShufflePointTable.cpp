/*
 * Maps the shuffle-point option text to a reshuffle threshold and a marker position. Each fraction
 * row divides both the shoe's card count and the bar width by the same divisor.
 */
#include "cards/ShufflePointTable.h"

#include <array>

#include "core/Convert.h"

namespace fw {

namespace {
struct ShufflePointRow {
    std::string_view text;
    int divisor;  // of the shoe and of the bar width
};

constexpr std::array<ShufflePointRow, 5> kFractionRows = {{
    {"1/2 Cards Remaining", 2},
    {"1/3 Cards Remaining", 3},
    {"1/4 Cards Remaining", 4},
    {"1/6 Cards Remaining", 6},
    {"1/8 Cards Remaining", 8},
}};

int RoundedShare(double whole, int divisor) { return static_cast<int>(RoundHalfEven(whole / divisor)); }
}  // namespace

std::optional<ShufflePointSetting> ShufflePointFromText(std::string_view shufflePointText,
                                                        std::int16_t numDecks, int barWidth) {
    // Every round: threshold -1, with the marker at the bar's full width.
    if (shufflePointText == "After Every Round") return ShufflePointSetting{-1, barWidth};
    if (shufflePointText == "0 Cards Remaining") return ShufflePointSetting{0, 0};
    for (const ShufflePointRow& row : kFractionRows) {
        if (shufflePointText == row.text)
            return ShufflePointSetting{RoundedShare(52.0 * numDecks, row.divisor), RoundedShare(barWidth, row.divisor)};
    }
    return std::nullopt;
}

}  // namespace fw
