/*
 * The dealer's fixed rules, answered from totals and card names alone. Aces are found by their
 * name "Ace", and ten-valued cards by Value 10.
 */
#include "engine/DealerRules.h"

#include "cards/cHand.h"
#include "settings/HouseRuleValues.h"

namespace fw {

namespace {
bool IsAce(const cCard& card) { return card.Name == "Ace"; }
}  // namespace

bool DealerRules::DealerDraws(std::int16_t hardTotal, std::int16_t softTotal, bool hitSoft17) {
    if (hardTotal >= 21) return false;
    // This branch is for soft totals. Example: hard 7 with soft 17 (ace and six) draws only when
    // hitSoft17 is true, and hard 8 with soft 18 stands.
    if (softTotal > 16 && hardTotal <= 11) return softTotal == 17 && hitSoft17;
    return hardTotal <= 16;
}

bool DealerRules::DealerPeeks(std::int16_t peekRule, const cCard& upCard) {
    if (peekRule == kPeekUnderAce) return IsAce(upCard);
    if (peekRule == kPeekUnderAceAndTen) return IsAce(upCard) || upCard.Value == 10;
    // Any other rule value never peeks.
    return false;
}

bool DealerRules::IsBlackjack(const cHand& dealer) {
    // Only the first two cards count, so a later 21 is never a blackjack.
    if (dealer.Count() < 2) return false;
    const cCard& first = *dealer.begin();
    const cCard& second = *(dealer.begin() + 1);
    return (IsAce(first) && second.Value == 10) || (first.Value == 10 && IsAce(second));
}

}  // namespace fw
