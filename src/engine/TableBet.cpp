/*
 * Keeps the table's two bet collections: the chips on the betting circle and the insurance bet's
 * chips. Each is rebuilt greedily from an amount and cached on that amount, so redrawing an
 * unchanged amount keeps the same chips. Between rounds AdjustPlayersBet builds the bet chip by
 * chip from clicks and PlaceBet commits it, with every flag kept in the RoundState shared with the
 * other round classes.
 */
#include "engine/TableBet.h"

#include "cards/cHands.h"
#include "core/Guarded.h"
#include "engine/ChipStacks.h"
#include "engine/EngineLabels.h"
#include "engine/RoundContext.h"
#include "engine/RoundState.h"
#include "engine/TableLabels.h"
#include "engine/TableMoney.h"

namespace fw {

// During play, split hands count too: two hands of 20 give 40. Outside play the current bet is
// used, or 0 when reset.
std::int32_t TableBet::CircleAmount(bool reset) const {
    if (state_.HandInPlay) {
        // Only the hands' stakes lie on the circle; the insurance bet has its own chips.
        std::int32_t total = 0;
        if (context_.Cards.PlayerHands)
            for (const cHand& hand : *context_.Cards.PlayerHands) total += hand.Bet();
        return total;
    }
    return reset ? 0 : state_.CurrentBet;
}

void TableBet::CreateBettedChips(bool reset) {
    Guarded(labels::kCreateBettedChips, [&] {
        const std::int32_t amount = CircleAmount(reset);
        // After AdjustPlayersBet sets the cached amount to -1, no amount matches it, so the next
        // call rebuilds from the total.
        if (betChipsExist_ && amount == betAmount_) return;
        betChips_.Clear();
        betChipsExist_ = true;
        betChips_.AddGreedy(amount);
        betAmount_ = amount;
    });
}

void TableBet::DrawBettedChips(bool reset) {
    Guarded(labels::kDrawBettedChips, [&] {
        CreateBettedChips(reset);
        context_.ChipPictures.DrawBettedChips(betChips_);
        circleShowsChips_ = betChips_.Count() > 0;
        state_.ChipsOnCircle = true;
    });
}

// The reset draw shows an empty circle between rounds; the collection is then marked absent so the
// next draw starts afresh.
void TableBet::DiscardBetChips() {
    DrawBettedChips(true);
    betChips_.Clear();
    betChipsExist_ = false;
    betAmount_ = -1;
}

void TableBet::CreateInsuranceChips(std::int32_t amount) {
    Guarded(labels::kCreateInsuranceChips, [&] {
        if (amount == insuranceAmount_) return;
        insuranceChips_.Clear();
        insuranceChips_.AddGreedy(amount);
        insuranceAmount_ = amount;
    });
}

void TableBet::DrawInsuranceChips() { DrawInsuranceChips(state_.InsuranceBet); }

void TableBet::DrawInsuranceChips(std::int32_t amount) {
    Guarded(labels::kDrawInsuranceChips, [&] {
        CreateInsuranceChips(amount);
        context_.ChipPictures.DrawInsuranceChips(insuranceChips_);
    });
}

void TableBet::AdjustPlayersBet(std::int16_t button, std::int32_t amount) {
    Guarded(labels::kAdjustPlayersBet, [&] {
        // Chips left on the circle from the last round stop any change unless they total nothing;
        // then a fresh collection starts.
        if (state_.ChipsOnCircle) {
            if (betChips_.TotalValue() != 0) return;
            betChips_.Clear();
            betChipsExist_ = true;
            state_.ChipsOnCircle = false;
        }
        betAmount_ = -1;
        const TableSettings& settings = context_.Settings();
        // A step past the table maximum or the balance, or below the minimum, is skipped silently,
        // yet the label is still refreshed: with bet 90 and maximum 100, adding 25 does nothing.
        if (button == 1) {
            if (state_.CurrentBet + amount <= settings.TableMax &&
                state_.CurrentBet + amount <= context_.Money.TableBalance) {
                state_.CurrentBet += amount;
                betChips_.AddValue(static_cast<std::int16_t>(amount));
            }
        } else if (button == 2) {
            if (state_.CurrentBet - amount >= settings.TableMin) {
                state_.CurrentBet -= amount;
                betChips_.Remove(static_cast<std::int16_t>(amount));
            }
        }
        labels_.UpdateBetLabel(state_.CurrentBet);
    });
}

bool TableBet::CanPlaceBet() const {
    if (!state_.GameStarted || state_.HandInPlay || state_.BetCommitted) return false;
    return !(state_.RoundDealt && betChips_.Count() > 0 && state_.ChipsOnCircle);
}

bool TableBet::PlaceBet() {
    if (!CanPlaceBet()) return false;
    PlayerMoney& money = context_.Money;
    // A bet above the balance is cut to it: bet 50 with balance 30 makes bet and last bet 30. The
    // balances lose the chips' value after the draw, not the bet field.
    if (money.TableBalance < state_.CurrentBet) {
        state_.CurrentBet = money.TableBalance;
        labels_.UpdateBetLabel(state_.CurrentBet);
        state_.LastBet = money.TableBalance;
    }
    if (money.TableBalance != 0) context_.Effects().Play(SoundEffect::Chips);
    DrawBettedChips();
    context_.View().Repaint();
    money_.TakeFromBalances(betChips_.TotalValue());
    state_.BetCommitted = true;
    stacks_.Redraw();
    labels_.UpdateCurrentBalance(money.TableBalance);
    return true;
}

}  // namespace fw
