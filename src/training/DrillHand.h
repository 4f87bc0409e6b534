#pragma once
#include <array>
#include <vector>

#include "cards/cCard.h"

namespace fw {

class Randomness;

// One drill situation: items 1 and 2 the player's cards, item 3 the dealer's up card.
// The cards carry only Name ("Ace", "2" ... "10"), Value and Absolute (the picture).
struct DrillHand {
    std::array<cCard, 3> Cards{};

    const cCard& First() const { return Cards[0]; }
    const cCard& Second() const { return Cards[1]; }
    const cCard& UpCard() const { return Cards[2]; }

    // A drill card of value number 1 to 11 (1 and 11 both make an Ace), its picture
    // drawn at random: any suit, and for a ten any of ten, Jack, Queen and King.
    static cCard DrillCard(int value, Randomness& random);

    // The 540 situations, two-card hands without blackjack against every up card: each
    // pair 2,2 to 9,Ace against Ace, 2 ... 10, then 10,10 and Ace,Ace against each. The
    // generator is seeded from the clock once for the list.
    static std::vector<DrillHand> CreateTableOrdered(Randomness& random);
};

}  // namespace fw
