#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace fw {

// Where a shoe is reshuffled and where the marker stands on the deck-status bar.
struct ShufflePointSetting {
    std::int32_t ShufflePoint = 0;  // cards remaining at or below which to reshuffle; -1 every round
    int MarkerX = 0;                // x of the marker line in a bar of the given width
    bool operator==(const ShufflePointSetting&) const = default;
};

// The setting for a ShufflePointText ("1/4 Cards Remaining", "After Every Round", ...),
// or none for a text that names no shuffle point (the last shoe's setting stays).
std::optional<ShufflePointSetting> ShufflePointFromText(std::string_view shufflePointText,
                                                        std::int16_t numDecks, int barWidth);

}  // namespace fw
