#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace fw {

class cHand;
class cHands;

// A card as the play checker sees it.
struct PlayCard {
    std::string Name;        // "Ace", "2" ... "10", "Jack", "Queen", "King"
    std::int16_t Value = 0;  // blackjack value: Ace 1, tens and pictures 10
};

// Everything the play checker judges a play by, besides the table and the house rules.
// The round engine builds it from the table (FromTable); the drills from their own hand.
struct PlaySituation {
    std::vector<PlayCard> Cards;      // the hand being played, in the order received
    PlayCard UpCard;                  // the dealer's first card
    std::int32_t Bet = 0;             // the stake on the hand
    std::int32_t TableBalance = 0;    // the player's money at the table
    std::int32_t NumberOfHands = 1;   // the player's hands this round (splits add hands)
    std::int32_t CurrentHand = 1;     // the position of the hand being played, from 1

    // Aces as 1.
    std::int16_t HardTotal() const;
    // The hard total with one Ace as 11 when the hand holds an Ace (even above 21), else 0.
    std::int16_t SoftTotal() const;
    bool HoldsAce() const;

    // The situation of the table's current hand. Throws AppError subscript out of range
    // when there is no such hand or the dealer has no card.
    static PlaySituation FromTable(const cHands& playerHands, std::int32_t currentHand, const cHand& dealerHand,
                                   std::int32_t tableBalance);
    static PlayCard CardOf(const std::string& name, std::int16_t value) { return PlayCard{name, value}; }
};

}  // namespace fw
