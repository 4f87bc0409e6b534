#pragma once

namespace fw {

// Uniform numbers for the shoe, the drills and tough hands.
class Randomness {
public:
    virtual ~Randomness() = default;
    // Reseeds from the clock (tests' sequences ignore it).
    virtual void Reseed() = 0;
    // A single-precision uniform number in [0, 1).
    virtual float Next() = 0;
};

// RandomBetween(low, high): the integer part of low + r x (high - low + 1).
int RandomBetween(Randomness& random, int low, int high);

}  // namespace fw
