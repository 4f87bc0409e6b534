/*
 * Normalizes deck counts and derives the deal pauses from the speed text.
 */
#include "settings/OptionRules.h"

#include <array>
#include <string_view>

#include "settings/TableSettings.h"

namespace fw {

std::int16_t SupportedDeckCount(std::int16_t numDecks) {
    switch (numDecks) {
        case 3: return 2;
        case 5: return 4;
        case 7: return 6;
        // Every other count passes unchanged, including 0 and counts above 8.
        default: return numDecks;
    }
}

void SetDealPauses(TableSettings& settings) {
    struct Pauses {
        std::string_view speed;
        std::int32_t longPause, mediumPause, shortPause;
    };
    static constexpr std::array<Pauses, 3> kPauses = {{
        {"Slow", 2000, 1000, 200},
        {"Normal", 1000, 500, 100},
        {"Fast", 500, 250, 0},
    }};
    for (const auto& row : kPauses) {
        // Exact comparison, so "fast" matches no row; the speeds differ, so at most one row is
        // applied.
        if (settings.DealSpeed != row.speed) continue;
        settings.DealDelayLong = row.longPause;
        settings.DealDelayMedium = row.mediumPause;
        settings.DealDelayShort = row.shortPause;
    }
}

}  // namespace fw
