#pragma once
#include <cstdint>

namespace fw {

class cHand;
struct cCard;

// The dealer's fixed rules.
class DealerRules {
public:
    // Whether the dealer draws on these totals: never on hard 17 or more, nor on a soft
    // 17 to 21, except a soft 17 when the house hits it.
    static bool DealerDraws(std::int16_t hardTotal, std::int16_t softTotal, bool hitSoft17);
    // Whether the dealer looks under this up card for a blackjack: rule 1 under an ace,
    // rule 2 under an ace or a ten, rule 0 never.
    static bool DealerPeeks(std::int16_t peekRule, const cCard& upCard);
    // An ace and a ten-valued card as the first two cards.
    static bool IsBlackjack(const cHand& dealer);
};

}  // namespace fw
