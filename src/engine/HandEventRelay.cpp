#include "engine/HandEventRelay.h"

#include "cards/HandTotalTexts.h"
#include "engine/RoundContext.h"
#include "engine/RoundState.h"
#include "engine/TableLabels.h"
#include "engine/TableChips.h"

namespace fw {

namespace {
const std::string kChipsSound = "chips.wav";
}

void HandEventRelay::OnCardAdded(cHand&, const cCard&) { RefreshHandTotalsIfShown(); }

void HandEventRelay::RefreshHandTotalsIfShown() {
    if (handTotalsShown_) RefreshHandTotals(context_.Cards);
}

void HandEventRelay::OnPaidIn(cHand&, std::int16_t) {
    PlayChipsSound();
    chips_.DrawBettedChips();
    state_.ChipsOnCircle = false;
    context_.Stats.UpdatePlayerStats(kStatsLoss, false);
}

void HandEventRelay::OnPaidOut(cHand&, bool) {
    chips_.DrawBettedChips();
    state_.CurrentBet = chips_.BetChips().TotalValue();
    labels_.UpdateBetLabel(state_.CurrentBet);
    state_.BetCommitted = false;
    PlayChipsSound();
    context_.Stats.UpdatePlayerStats(kStatsWin, false);
}

void HandEventRelay::OnHandAdded(cHands&, cHand&) { context_.Stats.UpdatePlayerStats(kStatsNothing, true); }

void HandEventRelay::PlayChipsSound() {
    if (context_.Settings().Sounds == 1) context_.Audio().PlayEffect(kChipsSound);
}

}  // namespace fw
