/*
 * Gives the design-pixel place of each denomination's small-chip pile at the bet circle or the
 * insurance spot, from one table. Piles walks that table in order and keeps only the denominations
 * the collection holds.
 */
#include "table/BetChipLayout.h"

#include "engine/cChips.h"

namespace fw {

namespace {
struct PileSpot {
    std::int16_t denomination;
    int circleX, circleY;
    int insuranceX, insuranceY;
};

constexpr PileSpot kSpots[5] = {
    {1000, 219, 217, 321, 171},
    {100, 213, 223, 250, 181},
    {25, 234, 219, 286, 179},
    {5, 235, 230, 303, 177},
    {1, 218, 232, 268, 182},
};

// A denomination missing from the table gives null, and PileX and PileY then answer 0.
const PileSpot* Find(std::int16_t denomination) {
    for (const PileSpot& s : kSpots) {
        if (s.denomination == denomination) return &s;
    }
    return nullptr;
}
}  // namespace

int BetChipLayout::PileX(BetSpot spot, std::int16_t denomination) {
    const PileSpot* s = Find(denomination);
    if (!s) return 0;
    return spot == BetSpot::Circle ? s->circleX : s->insuranceX;
}

int BetChipLayout::PileY(BetSpot spot, std::int16_t denomination) {
    const PileSpot* s = Find(denomination);
    if (!s) return 0;
    return spot == BetSpot::Circle ? s->circleY : s->insuranceY;
}

std::vector<ChipPile> BetChipLayout::Piles(BetSpot spot, const cChips& chips) {
    std::vector<ChipPile> piles;
    for (const PileSpot& s : kSpots) {
        const int count = chips.CountOf(s.denomination);
        // Only positive counts make a pile. For example, two 25s and one 1 on the circle give a
        // pile of 2 at (234, 219), then a pile of 1 at (218, 232).
        if (count > 0) piles.push_back({s.denomination, PileX(spot, s.denomination), PileY(spot, s.denomination), count});
    }
    return piles;
}

}  // namespace fw
