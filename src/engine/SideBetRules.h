#pragma once
#include <cstdint>

namespace fw {

class cHand;

// What the side bets pay, by the player's first hand.
class SideBetRules {
public:
    // Super Sevens on two cards: 3 for a first seven alone, 50 for two sevens of
    // different suits, 100 for two of one suit, 0 otherwise.
    static std::int32_t SuperSevensPairPrize(const cHand& hand);
    // Super Sevens on three cards: 500 for three sevens, 5000 for three of one suit.
    static std::int32_t SuperSevensTripletPrize(const cHand& hand);
    // The first two cards' total, aces 1 and pictures 10.
    static std::int32_t TwoCardTotal(const cHand& hand);
    // Over (choice 1) wins on 14 or more, under (choice 2) on 12 or less; 13 always loses.
    static bool OverUnderWins(std::int32_t twoCardTotal, int choice);
};

}  // namespace fw
