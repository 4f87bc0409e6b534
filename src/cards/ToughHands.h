#pragma once
#include <string>

namespace fw {

class Randomness;

// The names of the player's two cards for a tough hand: a soft hand ("Ace" and "1" to
// "8") or a pair ("Ace" to "9"). Reseeds, then draws through the port. The engine deals
// them with DealSpecific, which gives the top card for a name it has run out of ("1").
struct ToughHandCards {
    std::string First;
    std::string Second;
};

ToughHandCards ChooseToughHand(Randomness& random);

}  // namespace fw
