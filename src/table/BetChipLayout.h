#pragma once
#include <cstdint>
#include <vector>

namespace fw {

class cChips;

// The two piles of small chips on the felt.
enum class BetSpot { Circle, Insurance };

// One denomination's pile on the felt: its lowest chip at (x, y), each further chip
// three pixels higher, later piles in front of earlier ones.
struct ChipPile {
    std::int16_t denomination = 0;
    int x = 0;
    int y = 0;
    int count = 0;
};

class BetChipLayout {
public:
    static constexpr int kChipSpacing = 3;
    // The size of the place each pile's lowest chip is given.
    static constexpr int kImageWidth = 17;
    static constexpr int kImageHeight = 12;

    // The lowest chip's place of a denomination's pile.
    static int PileX(BetSpot spot, std::int16_t denomination);
    static int PileY(BetSpot spot, std::int16_t denomination);

    // The piles to show, in drawing order 1000, 100, 25, 5, 1; denominations the
    // collection does not hold are left out.
    static std::vector<ChipPile> Piles(BetSpot spot, const cChips& chips);
};

}  // namespace fw
