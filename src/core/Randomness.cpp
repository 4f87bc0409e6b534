/*
 * Maps the generator's [0, 1) value onto an inclusive integer range: with low 1, high 6 and r
 * 0.999, floor(6.994) gives 6.
 */
#include "core/Randomness.h"

#include <cmath>

namespace fw {

int RandomBetween(Randomness& random, int low, int high) {
    const float r = random.Next();
    const int value = static_cast<int>(std::floor(low + static_cast<double>(r) * (high - low + 1)));
    return value > high ? high : value;
}

}  // namespace fw
