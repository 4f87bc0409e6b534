#pragma once
#include <cstdint>

namespace fw {

// How cHand::PayIn settles a lost hand.
enum PayInType : std::int16_t {
    kPayInLost = 1,           // the stake is lost (bet 0)
    kPayInSurrendered = 2,    // the bet was already halved (unchanged)
    kPayInDoubleHalf = 3,     // a doubled hand loses only its first stake to a dealer blackjack (half)
    kPayInStakeReturned = 4,  // a split hand's stake comes back on a dealer blackjack (unchanged)
};

}  // namespace fw
