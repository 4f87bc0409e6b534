#pragma once
#include <cstdint>

namespace fw {

// The table's action buttons as ActionButtonUp receives them.
enum ActionButton : std::int16_t {
    kButtonHit = 1,  // deals a round when none is in play
    kButtonStand = 2,
    kButtonDoubleDown = 3,
    kButtonSplit = 4,
    kButtonSurrender = 5,
};

}  // namespace fw
