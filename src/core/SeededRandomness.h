#pragma once
#include <cstdint>
#include <random>

#include "core/Randomness.h"

namespace fw {

// A generator that gives the same numbers for the same seed, whatever the clock says:
// reseeding carries on with the sequence, so a long run of shuffles is reproducible.
class SeededRandomness : public Randomness {
public:
    explicit SeededRandomness(std::uint64_t seed) : engine_(seed) {}
    void Reseed() override {}
    float Next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace fw
