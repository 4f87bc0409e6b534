#pragma once
#include "cards/HandEvents.h"

namespace fw {

struct RoundContext;
struct RoundState;
class TableBet;
class TableLabels;

// Carries out the table's side of what a hand does: the hand-total label after every
// card, the chips on the circle and the statistics after every settlement, and one
// more hand in the statistics for every hand made.
class HandEventRelay : public HandEvents {
public:
    HandEventRelay(RoundContext& context, RoundState& state, TableBet& bet, TableLabels& labels)
        : context_(context), state_(state), bet_(bet), labels_(labels) {}

    void OnCardAdded(cHand& hand, const cCard& card) override;
    void OnPaidIn(cHand& hand, std::int16_t payInType) override;
    void OnPaidOut(cHand& hand, bool blackJack) override;
    void OnHandAdded(cHands& hands, cHand& hand) override;

    // Whether the hand-total label shows this round; while it is hidden its text is
    // not kept up (the first card of a round that shows it sets it again).
    void SetHandTotalsShown(bool shown) { handTotalsShown_ = shown; }
    void RefreshHandTotalsIfShown();

private:
    RoundContext& context_;
    RoundState& state_;
    TableBet& bet_;
    TableLabels& labels_;
    bool handTotalsShown_ = true;
};

}  // namespace fw
