#pragma once
#include <cstdint>

namespace fw {

// One casino chip; the table reads only its Value.
class cChip {
public:
    cChip() = default;
    explicit cChip(std::int16_t value) : Value(value) {}

    std::int16_t Value = 0;
    std::int32_t Color = 0;
    std::int32_t CurX = 0;
    std::int32_t CurY = 0;
};

// The denominations, largest first: the order amounts are broken into chips.
inline constexpr std::int16_t kChipDenominations[] = {1000, 100, 25, 5, 1};

}  // namespace fw
