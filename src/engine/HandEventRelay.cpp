/*
 * Relays hand events to the table's labels, chips, sounds and statistics. Card events refresh the
 * totals only while they are shown, and settlement events redraw the betted chips and record a win
 * or loss.
 */
#include "engine/HandEventRelay.h"

#include "cards/HandTotalTexts.h"
#include "engine/RoundContext.h"
#include "engine/RoundState.h"
#include "engine/TableBet.h"
#include "engine/TableLabels.h"

namespace fw {

void HandEventRelay::OnCardAdded(cHand&, const cCard&) { RefreshHandTotalsIfShown(); }

void HandEventRelay::RefreshHandTotalsIfShown() {
    if (handTotalsShown_) RefreshHandTotals(context_.Cards);
}

void HandEventRelay::OnPaidIn(cHand&, std::int16_t) {
    context_.Effects().Play(SoundEffect::Chips);
    bet_.DrawBettedChips();
    // A paid-in bet leaves the circle empty.
    state_.ChipsOnCircle = false;
    context_.Account.UpdatePlayerStats(kStatsLoss, false);
}

void HandEventRelay::OnPaidOut(cHand&, bool) {
    bet_.DrawBettedChips();
    // The current bet is read back from the betted chips after the payout.
    state_.CurrentBet = bet_.BetChips().TotalValue();
    labels_.UpdateBetLabel(state_.CurrentBet);
    state_.BetCommitted = false;
    context_.Effects().Play(SoundEffect::Chips);
    context_.Account.UpdatePlayerStats(kStatsWin, false);
}

void HandEventRelay::OnHandAdded(cHands&, cHand&) { context_.Account.UpdatePlayerStats(kStatsNothing, true); }

}  // namespace fw
