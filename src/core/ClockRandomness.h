#pragma once
#include <random>

#include "core/Randomness.h"

namespace fw {

// The program's generator, seeded from the clock.
class ClockRandomness : public Randomness {
public:
    ClockRandomness();
    void Reseed() override;
    float Next() override;

private:
    std::mt19937 engine_;
};

}  // namespace fw
