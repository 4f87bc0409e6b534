/*
 * Settles the two side bets through Handle. Handle resets both outcome pictures, redraws any
 * result already shown this round, settles the bet the house rule selects, then redraws the chips
 * and the balance. Per-result flags make repeat calls no-ops, so NewRound must run before each
 * round, and RememberOpeningCards must run before Over/Under is settled.
 */
#include "engine/SideBetDesk.h"

#include "core/Guarded.h"
#include "engine/EngineLabels.h"
#include "engine/RoundTable.h"
#include "engine/SideBetRules.h"
#include "settings/HouseRuleValues.h"

namespace fw {

void SideBetDesk::NewRound() {
    pairSettled_ = tripletSettled_ = overUnderSettled_ = false;
    superSevensShown_ = overUnderShown_ = SideBetOutcome::Open;
    openingTotal_ = 0;
}

void SideBetDesk::Handle() {
    Guarded(labels::kSideBetHandle, [&] {
        ChipView& pictures = table_.Context().ChipPictures;
        pictures.ShowSideBetOutcome(SideBetArea::SuperSevens, SideBetOutcome::Open);
        pictures.ShowSideBetOutcome(SideBetArea::OverUnder, SideBetOutcome::Open);
        // Results settled earlier in the round stay shown.
        if (superSevensShown_ != SideBetOutcome::Open) pictures.ShowSideBetOutcome(SideBetArea::SuperSevens, superSevensShown_);
        if (overUnderShown_ != SideBetOutcome::Open) pictures.ShowSideBetOutcome(SideBetArea::OverUnder, overUnderShown_);
        const std::int16_t rule = table_.Settings().Sidebet;
        if (rule == kSuperSevensSideBet) HandleSuperSevens();
        if (rule == kOverUnderSideBet) HandleOverUnder();
        table_.Stacks().Redraw();
        table_.UpdateCurrentBalance(table_.Context().Money.TableBalance);
    });
}

void SideBetDesk::HandleSuperSevens() {
    RoundState& state = table_.State();
    const cHand* hand = table_.PlayerHands().Item(1);
    if (state.SideBetAmount == 0 || !hand) return;
    // A pair with prize 0 stays unsettled, so a later two-card call just recomputes 0; only a
    // paying pair sets the flag. Two sevens of one suit pay 100.
    if (hand->Count() == 2 && !pairSettled_) {
        const std::int32_t prize = SideBetRules::SuperSevensPairPrize(*hand);
        if (prize > 0) {
            pairSettled_ = true;
            PaySuperSevens(prize);
        }
    } else if (hand->Count() == 3 && !tripletSettled_) {
        // The three-card result is settled whether or not it pays. The stake is zeroed below, so
        // every later call returns early.
        tripletSettled_ = true;
        const std::int32_t prize = SideBetRules::SuperSevensTripletPrize(*hand);
        if (prize > 0) {
            table_.Context().Messages.ShowMessage("$" + std::to_string(prize) + " Super Sevens Winner!", "Announce");
            table_.PlayEffect(SoundEffect::SideBetWin);
            PaySuperSevens(prize);
        }
        state.SideBetAmount = 0;
    }
}

// Credits the whole prize to the balances and the record. The Super Sevens stake itself is not
// returned here.
void SideBetDesk::PaySuperSevens(std::int32_t prize) {
    table_.Balances().CreditBalances(prize);
    table_.Record().SideBetPaid += prize;
    table_.Context().ChipPictures.ShowSideBetAmount(SideBetArea::SuperSevens, "$" + std::to_string(prize));
    ShowOutcome(SideBetArea::SuperSevens, SideBetOutcome::Won);
    table_.PlayEffect(SoundEffect::Chips);
    table_.Context().Account.SetSideBetStatAmount(prize);
    table_.Context().Account.UpdatePlayerStats(kStatsSuperSevensWin, false);
}

void SideBetDesk::HandleOverUnder() {
    RoundState& state = table_.State();
    // Settled at most once per round. It uses openingTotal_ from RememberOpeningCards, since a
    // split changes the first hand.
    if (state.SideBetAmount == 0 || overUnderSettled_) return;
    overUnderSettled_ = true;
    const std::int32_t amount = state.SideBetAmount;
    PlayerAccount& stats = table_.Context().Account;
    // The stake left the balances when it was placed. A win credits twice the stake (a stake of 5
    // credits 10, recorded as 10), and a loss credits nothing.
    if (SideBetRules::OverUnderWins(openingTotal_, state.OverUnderChoice)) {
        ShowOutcome(SideBetArea::OverUnder, SideBetOutcome::Won);
        table_.Balances().CreditBalances(2 * amount);
        table_.Record().SideBetPaid += 2 * amount;
        table_.PlayEffect(SoundEffect::Chips);
        stats.SetSideBetStatAmount(amount);
        stats.UpdatePlayerStats(kStatsOverUnderWin, false);
    } else {
        ShowOutcome(SideBetArea::OverUnder, SideBetOutcome::Lost);
        stats.SetSideBetStatAmount(amount);
        stats.UpdatePlayerStats(kStatsOverUnderLoss, false);
    }
    table_.MediumPause();
}

// Sets both Super Sevens flags so no later Handle can pay a pair or a triplet. The stake stays in
// SideBetAmount.
void SideBetDesk::LoseSuperSevensAtDeal() {
    pairSettled_ = tripletSettled_ = true;
    ShowOutcome(SideBetArea::SuperSevens, SideBetOutcome::Lost);
    PlayerAccount& stats = table_.Context().Account;
    stats.SetSideBetStatAmount(table_.State().SideBetAmount);
    stats.UpdatePlayerStats(kStatsSuperSevensLoss, false);
}

// Sets only the triplet flag; the pair flag is left as it stands.
void SideBetDesk::ShowSuperSevensLost() {
    tripletSettled_ = true;
    ShowOutcome(SideBetArea::SuperSevens, SideBetOutcome::Lost);
}

// Remembered per area so Handle can redraw the outcome after resetting both pictures to open.
void SideBetDesk::ShowOutcome(SideBetArea area, SideBetOutcome outcome) {
    (area == SideBetArea::SuperSevens ? superSevensShown_ : overUnderShown_) = outcome;
    table_.Context().ChipPictures.ShowSideBetOutcome(area, outcome);
}

}  // namespace fw
