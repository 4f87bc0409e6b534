#include "core/SeededRandomness.h"

namespace fw {

float SeededRandomness::Next() {
    // The top 24 bits: every float in [0, 1) this gives is exact and equally likely.
    constexpr float kStep = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 40) * kStep;
}

}  // namespace fw
