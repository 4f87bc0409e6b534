#pragma once
#include <cstdint>
#include <vector>

namespace fw {

// How one of the player's hands was settled.
enum class HandOutcome {
    Won,                    // paid at even money
    WonBlackjack,           // paid 3 to 2
    SixCardWin,             // six cards without busting, paid at even money
    Pushed,                 // the stake stays
    Lost,                   // the stake is lost
    Busted,                 // over 21
    LostToDealerBlackjack,  // only the opening stake is lost to an unpeeked dealer blackjack
    Surrendered,            // half the stake is lost
};

struct HandResult {
    std::int32_t Index = 0;     // the hand's place in PlayerHands
    HandOutcome Outcome = HandOutcome::Pushed;
    std::int32_t Staked = 0;    // what the hand had riding on it before settlement
    std::int32_t Returned = 0;  // what the settlement left on the circle for the player
    std::int16_t Total = 0;     // the hand's total when settled
    std::int32_t Cards = 0;     // its number of cards
};

// What the last round settled: every hand once, the insurance and the side bet. Kept
// from the settlement until the next round is dealt.
struct RoundRecord {
    std::vector<HandResult> Hands;
    std::int32_t InsuranceBet = 0;   // insurance taken this round
    std::int32_t InsurancePaid = 0;  // paid back when the dealer had a blackjack (twice the bet)
    std::int32_t SideBetPaid = 0;    // side-bet winnings put on the table (stakes included)
    std::int16_t DealerTotal = 0;    // the dealer's total when the hands were compared
    bool DealerBlackjack = false;
};

}  // namespace fw
