/*
 * Picks a tough hand: a coin flip chooses a soft hand or a pair.
 */
#include "cards/ToughHands.h"

#include "core/Randomness.h"

namespace fw {

ToughHandCards ChooseToughHand(Randomness& random) {
    random.Reseed();
    const bool softHand = RandomBetween(random, 1, 2) == 1;
    if (softHand) return {"Ace", std::to_string(RandomBetween(random, 1, 8))};
    const int rank = RandomBetween(random, 1, 9);
    // Rank 1 is named Ace, so a pair of aces can come up.
    const std::string name = rank == 1 ? "Ace" : std::to_string(rank);
    return {name, name};
}

}  // namespace fw
