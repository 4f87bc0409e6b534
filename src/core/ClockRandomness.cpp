#include "core/ClockRandomness.h"

#include <chrono>

namespace fw {

ClockRandomness::ClockRandomness() { Reseed(); }

void ClockRandomness::Reseed() {
    // Mixing a counter in keeps two reseeds within the same clock tick apart.
    static unsigned long long reseeds = 0;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::mt19937::result_type>(ticks ^ (++reseeds * 0x9E3779B97F4A7C15ull)));
}

float ClockRandomness::Next() {
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    float r = uniform(engine_);
    return r >= 1.0f ? 0.0f : r;
}

}  // namespace fw
