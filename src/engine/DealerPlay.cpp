/*
 * Plays the dealer's hand and settles the round. PlayOut turns the hole card, then handles the
 * side bet, a never-peek blackjack and open insurance. Unless only a reveal is wanted, DrawToStand
 * deals until DealerRules says stand, and SettleHands pays, collects or pushes each unsettled hand
 * through RoundTable. Last, RoundFlow ends the round.
 */
#include "engine/DealerPlay.h"

#include "cards/PayInType.h"
#include "core/Guarded.h"
#include "engine/DealerRules.h"
#include "engine/EngineLabels.h"
#include "engine/InsuranceDesk.h"
#include "engine/RoundFlow.h"
#include "engine/RoundTable.h"
#include "engine/Settlement.h"
#include "settings/HouseRuleValues.h"

namespace fw {

namespace {
// Pixels between one dealer card and the next along the row.
constexpr std::int32_t kDealerCardStep = 20;
}  // namespace

void DealerPlay::PlayOut(bool revealOnly) {
    Guarded(labels::kPlayOutDealerHand, [&] {
        RoundState& state = table_.State();
        RoundContext& context = table_.Context();
        const TableSettings& settings = context.Settings();
        state.ArrowShown = false;
        bool pushed = false;
        // Taken before settlement, so EndRound is told about the hand count the round was played
        // with.
        const bool oneHand = table_.PlayerHands().Count() == 1;
        // With no dealer cards there is nothing to reveal, and the round is only ended.
        if (table_.DealerHand().Count() > 0) {
            table_.TurnHoleCard();
            table_.LongPause();
            if (state.SideBetAmount != 0) flow_.SideBet_Handle();
            state.DealerBlackjack = DealerRules::IsBlackjack(table_.DealerHand());
            // Under a never-peek rule the dealer's blackjack only comes out here. The message is
            // left out when insurance was taken, since insurance settles that case.
            if (settings.DealerPeeks == kNeverPeeks && state.DealerBlackjack) {
                if (!state.InsuranceTaken) context.Messages.ShowMessage("Dealer has BlackJack.");
                context.Character.WaitForWizard();
            }
            if (insurance_.Open()) {
                flow_.HandleInsurance(true);
                table_.LongPause();
            }
            if (!revealOnly) {
                DrawToStand();
                pushed = SettleHands();
                state.HandInPlay = false;
                table_.UpdateWins();
                table_.MediumPause();
                flow_.ResetFelt();
                // A push keeps the bet committed; any other outcome frees it for the next round.
                if (!pushed) state.BetCommitted = false;
            }
        }
        // EndRound gets true only for a pushed, undoubled round with one hand. RoundDoubled is
        // cleared after the call so the next round starts undoubled.
        flow_.EndRound(pushed && !state.RoundDoubled && oneHand);
        state.RoundDoubled = false;
    });
}

void DealerPlay::DrawToStand() {
    cHand& dealer = table_.DealerHand();
    const bool hitSoft17 = table_.Settings().HitSoft17 == 1;
    while (DealerRules::DealerDraws(dealer.HardTotal(), dealer.SoftTotal(), hitSoft17)) {
        // The hand is never empty here, because PlayOut only comes this far with dealer cards.
        const cCard& last = *(dealer.end() - 1);
        const std::int32_t x = last.CurX + kDealerCardStep, y = last.CurY;
        table_.DealCard(dealer, x, y, 1);
        table_.LongPause();
    }
}

bool DealerPlay::SettleHands() {
    RoundState& state = table_.State();
    const TableSettings& settings = table_.Settings();
    cHands& hands = table_.PlayerHands();
    const std::int16_t dealerTotal = table_.DealerHand().Total();
    table_.Record().DealerTotal = dealerTotal;
    table_.Record().DealerBlackjack = state.DealerBlackjack;
    const std::int32_t count = hands.Count();
    bool pushed = false;
    // Hands are numbered from 1. Settled and busted hands are skipped, so a bust is never
    // collected twice.
    for (std::int32_t i = 1; i <= count; ++i) {
        const cHand& hand = *hands.Item(i);
        const std::int16_t total = hand.Total();
        if (table_.Settled(i) || total > 21) continue;
        // A 21 in two cards counts as a natural only with a single hand, so a 21 after a split is
        // paid as a plain win.
        const bool natural = total == 21 && hand.Count() == 2 && count == 1;
        const Settlement outcome = Settlement::For(dealerTotal, total, state.DealerBlackjack, natural,
                                                   settings.PlayerLosesTie == 1, settings.PlayerBlackJackAutoWin == 1);
        // The status text is shown before the money moves.
        if (outcome.Status) table_.UpdateStatus(outcome.Status);
        switch (outcome.Kind) {
            case SettlementKind::Win: table_.PayHand(i, false, HandOutcome::Won); break;
            case SettlementKind::WinBlackjack: table_.PayHand(i, true, HandOutcome::WonBlackjack); break;
            case SettlementKind::Lose: table_.CollectHand(i, kPayInLost, HandOutcome::Lost); break;
            case SettlementKind::DealerBlackjack:
                table_.CollectHand(i, table_.DealerBlackjackPayIn(i), HandOutcome::LostToDealerBlackjack);
                break;
            case SettlementKind::Push:
                pushed = true;
                table_.PushHand(i);
                break;
        }
    }
    return pushed;
}

}  // namespace fw
