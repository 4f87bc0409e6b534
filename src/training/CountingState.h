#pragma once
#include <array>
#include <cstdint>

namespace fw {

// The running card count and the counting values it adds up.
struct CountingState {
    // Counting value per card value 1 (ace) to 10; index 0 is unused.
    std::array<std::int16_t, 11> CountValues{};
    std::int32_t StartCount = 0;
    std::int32_t RunningCount = 0;
};

}  // namespace fw
