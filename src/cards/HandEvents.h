#pragma once
#include <cstdint>

namespace fw {

struct cCard;
class cHand;
class cHands;

// What a hand tells the round engine. The table's side effects of adding a card and
// of settling (the hand-total label, the chips on the circle, the chips sound, the
// statistics events) belong to the engine, which implements this; a hand without an
// observer does only its own arithmetic.
class HandEvents {
public:
    virtual ~HandEvents() = default;
    // After the card is in the hand and the totals are current (RefreshHandTotals).
    virtual void OnCardAdded(cHand& hand, const cCard& card) = 0;
    // After PayIn has set the bet: chips sound, DrawBettedChips, ChipsOnCircle false,
    // statistics event 2 (kStatsLoss) without a hand added, in that order.
    virtual void OnPaidIn(cHand& hand, std::int16_t payInType) = 0;
    // After Payout has set and rounded the bet: DrawBettedChips, CurrentBet from the
    // chips on the circle and UpdateBetLabel, BetCommitted false, chips sound,
    // statistics event 1 (kStatsWin) without a hand added, in that order.
    virtual void OnPaidOut(cHand& hand, bool blackJack) = 0;
    // After cHands::Add appended the hand: statistics event 0 with a hand added.
    virtual void OnHandAdded(cHands& hands, cHand& hand) = 0;
};

}  // namespace fw
