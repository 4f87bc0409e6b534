/*
 * Prize and win rules read from the first cards' Value and Suit, with no state of their own.
 */
#include "engine/SideBetRules.h"

#include "cards/cHand.h"

namespace fw {

namespace {
constexpr std::int16_t kSeven = 7;
bool IsSeven(const cCard& card) { return card.Value == kSeven; }
}  // namespace

// Examples: a seven then a four pays 3; two sevens of different suits pay 50; two of one suit pay
// 100; a first card that is not a seven pays 0.
std::int32_t SideBetRules::SuperSevensPairPrize(const cHand& hand) {
    if (hand.Count() != 2) return 0;
    const cCard& first = *hand.begin();
    const cCard& second = *(hand.begin() + 1);
    if (!IsSeven(first)) return 0;
    if (!IsSeven(second)) return 3;
    return first.Suit == second.Suit ? 100 : 50;
}

std::int32_t SideBetRules::SuperSevensTripletPrize(const cHand& hand) {
    if (hand.Count() != 3) return 0;
    const cCard& a = *hand.begin();
    const cCard& b = *(hand.begin() + 1);
    const cCard& c = *(hand.begin() + 2);
    if (!IsSeven(a) || !IsSeven(b) || !IsSeven(c)) return 0;
    return a.Suit == b.Suit && b.Suit == c.Suit ? 5000 : 500;
}

std::int32_t SideBetRules::TwoCardTotal(const cHand& hand) {
    // A hand with fewer than two cards gives 0.
    if (hand.Count() < 2) return 0;
    return hand.begin()->Value + (hand.begin() + 1)->Value;
}

bool SideBetRules::OverUnderWins(std::int32_t total, int choice) {
    // A total of 13 wins neither choice, and any choice other than 1 or 2 never wins.
    if (choice == 1) return total >= 14;
    if (choice == 2) return total <= 12;
    return false;
}

}  // namespace fw
