#include "engine/DealerPlay.h"

#include "core/Guarded.h"
#include "engine/DealerRules.h"
#include "engine/EngineLabels.h"
#include "engine/RoundEngine.h"
#include "engine/Settlement.h"

namespace fw {

namespace {
constexpr std::int32_t kDealerCardStep = 20;
constexpr std::int16_t kNeverPeeks = 0;
}  // namespace

void DealerPlay::PlayOut(bool revealOnly, bool /*insuranceDone*/) {
    Guarded(labels::kPlayOutDealerHand, [&] {
        RoundState& state = engine_.state_;
        RoundContext& context = engine_.context_;
        const TableSettings& settings = context.Settings();
        state.ArrowShown = false;
        bool pushed = false;
        const bool oneHand = engine_.playerHands_->Count() == 1;
        if (engine_.dealerHand_->Count() > 0) {
            engine_.TurnHoleCard();
            engine_.LongPause();
            if (state.SideBetAmount != 0) engine_.SideBet_Handle();
            state.DealerBlackjack = DealerRules::IsBlackjack(*engine_.dealerHand_);
            if (settings.DealerPeeks == kNeverPeeks && state.DealerBlackjack) {
                if (!state.InsuranceTaken) context.Messages.ShowMessage("Dealer has BlackJack.");
                if (context.Hooks.WaitForWizard) context.Hooks.WaitForWizard();
            }
            if (engine_.insurance_.Open()) {
                engine_.HandleInsurance(true);
                engine_.LongPause();
            }
            if (!revealOnly) {
                DrawToStand();
                pushed = SettleHands();
                state.HandInPlay = false;
                engine_.UpdateWins();
                engine_.MediumPause();
                engine_.ResetFelt();
                if (!pushed) state.BetCommitted = false;
            }
        }
        engine_.EndRound(pushed && !state.RoundDoubled && oneHand);
        state.RoundDoubled = false;
    });
}

void DealerPlay::DrawToStand() {
    cHand& dealer = *engine_.dealerHand_;
    const bool hitSoft17 = engine_.context_.Settings().HitSoft17 == 1;
    while (DealerRules::DealerDraws(dealer.HardTotal(), dealer.SoftTotal(), hitSoft17)) {
        const cCard& last = *(dealer.end() - 1);
        const std::int32_t x = last.CurX + kDealerCardStep, y = last.CurY;
        engine_.DealCard(dealer, x, y, 1);
        engine_.LongPause();
    }
}

bool DealerPlay::SettleHands() {
    RoundState& state = engine_.state_;
    const TableSettings& settings = engine_.context_.Settings();
    cHands& hands = *engine_.playerHands_;
    const std::int16_t dealerTotal = engine_.dealerHand_->Total();
    engine_.record_.DealerTotal = dealerTotal;
    engine_.record_.DealerBlackjack = state.DealerBlackjack;
    const std::int32_t count = hands.Count();
    bool pushed = false;
    for (std::int32_t i = 1; i <= count; ++i) {
        const cHand& hand = *hands.Item(i);
        const std::int16_t total = hand.Total();
        if (engine_.Settled(i) || total > 21) continue;
        const bool natural = total == 21 && hand.Count() == 2 && count == 1;
        const Settlement outcome = Settlement::For(dealerTotal, total, state.DealerBlackjack, natural,
                                                   settings.PlayerLosesTie == 1, settings.PlayerBlackJackAutoWin == 1);
        if (outcome.Status) engine_.UpdateStatus(outcome.Status);
        switch (outcome.Kind) {
            case SettlementKind::Win: engine_.PayHand(i, false, HandOutcome::Won); break;
            case SettlementKind::WinBlackjack: engine_.PayHand(i, true, HandOutcome::WonBlackjack); break;
            case SettlementKind::Lose: engine_.CollectHand(i, 1, HandOutcome::Lost); break;
            case SettlementKind::DealerBlackjack:
                engine_.CollectHand(i, engine_.DealerBlackjackPayIn(i), HandOutcome::LostToDealerBlackjack);
                break;
            case SettlementKind::Push:
                pushed = true;
                engine_.PushHand(i);
                break;
        }
    }
    return pushed;
}

}  // namespace fw
