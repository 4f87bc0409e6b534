#include "engine/InsuranceDesk.h"

#include "core/Convert.h"
#include "core/Guarded.h"
#include "engine/EngineLabels.h"
#include "engine/RoundEngine.h"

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
    Prompts& prompts = engine_.context_.Messages;
    if (!prompts.AskYesNo(kOffer, "Insurance")) return;
    if (!prompts.AskYesNo(kSuckerBet, "Attention")) return;
    const cHand* hand = engine_.CurrentPlayerHand();
    if (!hand) return;
    const std::int32_t bet = hand->Bet();
    RoundState& state = engine_.state_;
    if (2 * static_cast<std::int64_t>(engine_.context_.Money.TableBalance) < bet) {
        prompts.ShowMessage(kCannotAfford);
        return;
    }
    state.InsuranceTaken = true;
    state.InsuranceBet = ToInt32(RoundHalfEven(bet / 2.0));
    engine_.record_.InsuranceBet = state.InsuranceBet;
    open_ = true;
    engine_.chips_.DrawInsuranceChips();
    engine_.money_.TakeFromBalances(state.InsuranceBet);
    engine_.chips_.CreatePlayersChips();
    engine_.chips_.DrawPlayersChips();
    PlayChipsSound();
}

void InsuranceDesk::Handle(bool announce) {
    Guarded(labels::kHandleInsurance, [&] {
        if (!open_) return;
        open_ = false;
        RoundState& state = engine_.state_;
        Prompts& prompts = engine_.context_.Messages;
        if (state.DealerBlackjack) {
            if (announce) prompts.ShowMessage("Dealer has BlackJack.");
            PayOut();
            engine_.LongPause();
            engine_.LongPause();
            engine_.TurnHoleCard();
            engine_.LongPause();
            engine_.LongPause();
            engine_.chips_.DrawInsuranceChips();
        } else {
            if (announce) prompts.ShowMessage("Dealer does not have BlackJack.");
            Lose();
            engine_.chips_.DrawInsuranceChips();
            state.InsuranceTaken = false;
        }
    });
}

void InsuranceDesk::PayOut() {
    Guarded(labels::kInsurancePayOut, [&] {
        RoundState& state = engine_.state_;
        const std::int32_t won = 2 * state.InsuranceBet;
        engine_.money_.ReturnToBalances(won);
        engine_.record_.InsurancePaid += won;
        PlayChipsSound();
        engine_.chips_.DrawInsuranceChips(won);
        state.InsuranceBet = 0;
        engine_.chips_.CreatePlayersChips();
        engine_.chips_.DrawPlayersChips();
        engine_.UpdateStatus("Won Insurance.");
    });
}

void InsuranceDesk::Lose() {
    IgnoringErrors([&] {
        PlayChipsSound();
        engine_.chips_.DrawInsuranceChips();
        engine_.state_.InsuranceBet = 0;
        engine_.UpdateStatus("Lost Insurance.");
    });
}

void InsuranceDesk::PlayChipsSound() {
    if (engine_.context_.Settings().Sounds == 1) engine_.context_.Audio().PlayEffect("chips.wav");
}

}  // namespace fw
