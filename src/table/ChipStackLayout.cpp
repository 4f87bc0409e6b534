/*
 * Places the player's chips in five stacks at fixed design positions, each chip nudged sideways at
 * random. It remembers each stack's top from the last LayOut, so that StackAt can hit-test between
 * that top and the stack's base. Before any LayOut, the constructor sets each top to the stack's
 * lowest y.
 */
#include "table/ChipStackLayout.h"

#include <cmath>

#include "core/Randomness.h"
#include "engine/cChips.h"

namespace fw {

namespace {
struct StackSpot {
    std::int16_t denomination;
    int x;
    int lowestY;
};

// In the order the stacks are drawn and hit-tested.
constexpr StackSpot kSpots[5] = {
    {1000, 217, 83}, {100, 168, 80}, {25, 126, 92}, {5, 89, 97}, {1, 54, 104},
};

int SpotIndex(std::int16_t denomination) {
    for (int i = 0; i < 5; ++i) {
        if (kSpots[i].denomination == denomination) return i;
    }
    return -1;
}

// Int(2u - 2): -2 or -1.
int Jitter(Randomness& random) { return static_cast<int>(std::floor(2.0 * random.Next() - 2.0)); }
}  // namespace

int ChipStackLayout::StackX(std::int16_t denomination) {
    const int i = SpotIndex(denomination);
    return i < 0 ? 0 : kSpots[i].x;
}

int ChipStackLayout::LowestY(std::int16_t denomination) {
    const int i = SpotIndex(denomination);
    return i < 0 ? 0 : kSpots[i].lowestY;
}

ChipStackLayout::ChipStackLayout() {
    for (int i = 0; i < 5; ++i) topY_[i] = kSpots[i].lowestY;
}

std::vector<ChipPlacement> ChipStackLayout::LayOut(const cChips& playerChips, Randomness& random) {
    std::vector<ChipPlacement> placements;
    placements.reserve(static_cast<std::size_t>(playerChips.Count()));
    for (int i = 0; i < 5; ++i) {
        const StackSpot& spot = kSpots[i];
        const int count = playerChips.CountOf(spot.denomination);
        for (int n = 0; n < count; ++n) {
            // Each chip sits 6 pixels above the last. The third 25 chip, with n equal to 2, lands
            // at y 92 - 12 = 80.
            placements.push_back({spot.denomination, spot.x + Jitter(random), spot.lowestY - kChipSpacing * n});
        }
        // Three 1000 chips leave the top at 83 - 18 = 65. An empty stack keeps its lowest y, so
        // its area shrinks to the reach below.
        topY_[i] = spot.lowestY - kChipSpacing * count;
    }
    return placements;
}

int ChipStackLayout::TopY(std::int16_t denomination) const {
    const int i = SpotIndex(denomination);
    return i < 0 ? 0 : topY_[i];
}

std::int16_t ChipStackLayout::StackAt(int x, int y) const {
    for (int i = 0; i < 5; ++i) {
        const StackSpot& spot = kSpots[i];
        // The 5 stack answers for x 89 to 121 and y from its top to 129. Overlapping areas go to
        // the first stack in table order.
        if (x >= spot.x && x <= spot.x + kHitReach && y >= topY_[i] && y <= spot.lowestY + kHitReach) {
            return spot.denomination;
        }
    }
    return 0;
}

}  // namespace fw
