#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace fw {

class cChips;
class Randomness;

// Where one chip of the player's stacks is drawn in the chip area.
struct ChipPlacement {
    std::int16_t denomination = 0;
    int x = 0;
    int y = 0;
};

// The player's five chip stacks in the chip area: where their chips go, and the
// areas that answer to clicks, kept from the last layout.
class ChipStackLayout {
public:
    static constexpr int kChipSpacing = 6;   // each chip sits this much above the one below
    static constexpr int kHitReach = 32;     // a stack answers this far right of and below its chips

    // The x and the y of the lowest chip of a denomination's stack.
    static int StackX(std::int16_t denomination);
    static int LowestY(std::int16_t denomination);

    ChipStackLayout();

    // Positions of every chip to draw, stack by stack (1000, 100, 25, 5, 1) from the
    // lowest chip up, each nudged left by one or two pixels at random. Records the
    // stacks' hit areas.
    std::vector<ChipPlacement> LayOut(const cChips& playerChips, Randomness& random);

    // The y just above the last chip drawn on a stack.
    int TopY(std::int16_t denomination) const;
    // The denomination of the first stack (1000 down to 1) whose area holds the point,
    // bounds included; 0 for none. An empty stack still answers to its area.
    std::int16_t StackAt(int x, int y) const;

private:
    std::array<int, 5> topY_{};
};

}  // namespace fw
