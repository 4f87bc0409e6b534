/*
 * Offers, records and settles the insurance bet, working on the RoundTable's RoundState and round
 * record. Offer asks the player twice, then takes half the current hand's bet from the balances
 * and marks the desk open. Handle settles that bet once: on a dealer blackjack PayOut returns
 * twice the insurance, and otherwise Lose clears it. open_ is cleared before either happens, so a
 * repeated Handle in the same round changes nothing.
 */
#include "engine/InsuranceDesk.h"

#include "core/Convert.h"
#include "core/Guarded.h"
#include "engine/EngineLabels.h"
#include "engine/RoundTable.h"

namespace fw {

namespace {
const std::string kOffer = "Would You Like Insurance?";
const std::string kSuckerBet =
    "Insurance is a Sucker Bet. \r\nUnless you are counting cards you never take Insurance...Never.\r\n"
    "Are you SURE you want Insurance?";
const std::string kCannotAfford =
    "Sorry, you don't have enough money for Insurance.  You need at least half of your initial bet. ";
}  // namespace

void InsuranceDesk::Offer() {
    Prompts& prompts = table_.Context().Messages;
    if (!prompts.AskYesNo(kOffer, "Insurance")) return;
    if (!prompts.AskYesNo(kSuckerBet, "Attention")) return;
    const cHand* hand = table_.CurrentPlayerHand();
    if (!hand) return;
    const std::int32_t bet = hand->Bet();
    RoundState& state = table_.State();
    // The doubling is done in 64 bits so a large balance cannot overflow. The player can afford
    // insurance when the table balance is at least half the bet: for a bet of 25, a balance of 12
    // is refused (24 < 25) and 13 is accepted (26 ≥ 25).
    if (2 * static_cast<std::int64_t>(table_.Context().Money.TableBalance) < bet) {
        prompts.ShowMessage(kCannotAfford);
        return;
    }
    state.InsuranceTaken = true;
    // Half the bet is rounded half to even: a bet of 25 gives 12.5, stored as 12, and a bet of 15
    // gives 7.5, stored as 8.
    state.InsuranceBet = ToInt32(RoundHalfEven(bet / 2.0));
    table_.Record().InsuranceBet = state.InsuranceBet;
    // Handle settles the bet only while this flag is set.
    open_ = true;
    table_.Bet().DrawInsuranceChips();
    table_.Balances().TakeFromBalances(state.InsuranceBet);
    table_.Stacks().Redraw();
    table_.PlayEffect(SoundEffect::Chips);
}

void InsuranceDesk::Handle(bool announce) {
    Guarded(labels::kHandleInsurance, [&] {
        if (!open_) return;
        // The flag is cleared first, so a second call in the same round returns at once.
        open_ = false;
        RoundState& state = table_.State();
        Prompts& prompts = table_.Context().Messages;
        // On a win InsuranceTaken stays true, and NewHand reads it to take the main bet through
        // InsuredDealerBlackjack. On a loss it is cleared.
        if (state.DealerBlackjack) {
            if (announce) prompts.ShowMessage("Dealer has BlackJack.");
            PayOut();
            table_.LongPause();
            table_.LongPause();
            table_.TurnHoleCard();
            table_.LongPause();
            table_.LongPause();
            table_.Bet().DrawInsuranceChips();
        } else {
            if (announce) prompts.ShowMessage("Dealer does not have BlackJack.");
            Lose();
            table_.Bet().DrawInsuranceChips();
            state.InsuranceTaken = false;
        }
    });
}

void InsuranceDesk::PayOut() {
    Guarded(labels::kInsurancePayOut, [&] {
        RoundState& state = table_.State();
        // The return is twice the insurance: an insurance of 12 puts 24 back on the balances and
        // adds 24 to the round's InsurancePaid.
        const std::int32_t won = 2 * state.InsuranceBet;
        table_.Balances().ReturnToBalances(won);
        table_.Record().InsurancePaid += won;
        table_.PlayEffect(SoundEffect::Chips);
        table_.Bet().DrawInsuranceChips(won);
        state.InsuranceBet = 0;
        table_.Stacks().Redraw();
        table_.UpdateStatus("Won Insurance.");
    });
}

void InsuranceDesk::Lose() {
    IgnoringErrors([&] {
        table_.PlayEffect(SoundEffect::Chips);
        table_.Bet().DrawInsuranceChips();
        table_.State().InsuranceBet = 0;
        table_.UpdateStatus(kLostInsuranceStatus);
    });
}

}  // namespace fw
