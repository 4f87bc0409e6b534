#pragma once
#include <array>
#include <cstdint>

namespace fw {

// The one running card count: every shoe adds its face-up cards to it, and a fresh
// shoe starts it again from StartCount.
class CardCount {
public:
    // Counting value per card value 1 (ace) to 10; index 0 is unused.
    std::array<std::int16_t, 11> CountValues{};
    std::int32_t StartCount = 0;
    std::int32_t RunningCount = 0;

    // The counting value of a card of that value (1 to 10).
    std::int16_t ValueOf(std::int16_t cardValue) const;
    // A fresh shoe: the running count goes back to the start count.
    void Reset() { RunningCount = StartCount; }
    void Add(std::int32_t cardCount) { RunningCount += cardCount; }
};

}  // namespace fw
