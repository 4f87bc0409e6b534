/*
 * Holds the table's three chip collections (the player's stacks, the bet on the circle and the
 * insurance bet) and the money moves tied to them, including the Super Sevens and Over/Under side
 * bets. Each collection is rebuilt from an amount, cached on that amount and drawn through the
 * context's chip pictures. A side-bet step changes RoundState, moves the step between the side bet
 * and the balances through TableMoney, then rebuilds the stacks from the new balance and refreshes
 * the balance label. Side bets change only while a game runs and no hand is in play.
 */
#include "engine/TableChips.h"

#include "cards/cHands.h"
#include "core/Guarded.h"
#include "engine/EngineLabels.h"
#include "engine/RoundContext.h"
#include "engine/RoundState.h"
#include "engine/TableLabels.h"
#include "engine/TableMoney.h"

namespace fw {

namespace {
// Values of the Sidebet setting handled here; under any other value raising and lowering only
// refresh the amounts and the stacks.
constexpr std::int16_t kSuperSevens = 2;
constexpr std::int16_t kOverUnder = 3;
constexpr std::int32_t kSuperSevensStake = 1;
const std::string kSideBetTooLarge = "Your side bet can't be greater than your regular bet.";
const std::string kChipsSound = "chips.wav";
}  // namespace

TableChips::TableChips(RoundContext& context, RoundState& state, TableLabels& labels, TableMoney& money)
    : context_(context), state_(state), labels_(labels), money_(money) {}

// Examples: 3 gives three 1s; 63 gives five 1s, two 25s, one 5 and three 1s; 137 gives the fixed
// 100 in change and then 37 greedily.
void TableChips::BreakIntoPlayersChips(std::int32_t amount, cChips& chips) {
    chips.Clear();
    if (amount > 99) {
        chips.AddValues(1, 5);
        chips.AddValues(5, 9);
        chips.AddValues(25, 2);
        chips.AddGreedy(amount - 100);
    } else if (amount <= 5) {
        chips.AddValues(1, amount);
    } else {
        chips.AddValues(1, 5);
        std::int32_t rest = amount - 5;
        const std::int32_t quarters = std::min<std::int32_t>(rest / 25, 2);
        chips.AddValues(25, quarters);
        rest -= quarters * 25;
        chips.AddValues(5, rest / 5);
        chips.AddValues(1, rest % 5);
    }
}

void TableChips::CreatePlayersChips() {
    Guarded(labels::kCreatePlayersChips, [&] {
        const std::int32_t amount = context_.Money.TableBalance;
        // The stacks are rebuilt only when the table balance changed since the last build.
        if (amount == playersAmount_) return;
        BreakIntoPlayersChips(amount, playerChips_);
        playersAmount_ = amount;
    });
}

void TableChips::DrawPlayersChips() {
    Guarded(labels::kDrawPlayersChips, [&] {
        context_.ChipPictures.DrawPlayersChips(playerChips_);
        // The balance label shows the total of the chips drawn.
        labels_.UpdateCurrentBalance(playerChips_.TotalValue());
    });
}

void TableChips::RedrawPlayersChips() {
    CreatePlayersChips();
    DrawPlayersChips();
}

std::int32_t TableChips::CircleAmount(bool reset) const {
    if (state_.HandInPlay) {
        // Only the hands' stakes lie on the circle; the insurance bet has its own chips.
        std::int32_t total = 0;
        if (context_.Cards.PlayerHands)
            for (const cHand& hand : *context_.Cards.PlayerHands) total += hand.Bet();
        return total;
    }
    return reset ? 0 : state_.CurrentBet;
}

void TableChips::CreateBettedChips(bool reset) {
    Guarded(labels::kCreateBettedChips, [&] {
        const std::int32_t amount = CircleAmount(reset);
        // The cached amount of -1 left by AdjustPlayersBet matches no amount, so a bet built chip
        // by chip is rebuilt here.
        if (betChipsExist_ && amount == betAmount_) return;
        betChips_.Clear();
        betChipsExist_ = true;
        betChips_.AddGreedy(amount);
        betAmount_ = amount;
    });
}

void TableChips::DrawBettedChips(bool reset) {
    Guarded(labels::kDrawBettedChips, [&] {
        CreateBettedChips(reset);
        context_.ChipPictures.DrawBettedChips(betChips_);
        circleShowsChips_ = betChips_.Count() > 0;
        state_.ChipsOnCircle = true;
    });
}

// The reset draw empties the circle when no hand is in play, before the collection is marked
// absent.
void TableChips::DiscardBetChips() {
    DrawBettedChips(true);
    betChips_.Clear();
    betChipsExist_ = false;
    betAmount_ = -1;
}

void TableChips::CreateInsuranceChips(std::int32_t amount) {
    Guarded(labels::kCreateInsuranceChips, [&] {
        if (amount == insuranceAmount_) return;
        insuranceChips_.Clear();
        insuranceChips_.AddGreedy(amount);
        insuranceAmount_ = amount;
    });
}

void TableChips::DrawInsuranceChips() { DrawInsuranceChips(state_.InsuranceBet); }

void TableChips::DrawInsuranceChips(std::int32_t amount) {
    Guarded(labels::kDrawInsuranceChips, [&] {
        CreateInsuranceChips(amount);
        context_.ChipPictures.DrawInsuranceChips(insuranceChips_);
    });
}

void TableChips::AdjustPlayersBet(std::int16_t button, std::int32_t amount) {
    Guarded(labels::kAdjustPlayersBet, [&] {
        // Chips left on the circle from the last round block changes unless their total is zero.
        if (state_.ChipsOnCircle) {
            if (betChips_.TotalValue() != 0) return;
            betChips_.Clear();
            betChipsExist_ = true;
            state_.ChipsOnCircle = false;
        }
        betAmount_ = -1;
        const TableSettings& settings = context_.Settings();
        // Steps past the maximum or the balance, or below the minimum, are skipped without a
        // message; the label still refreshes.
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

bool TableChips::CanPlaceBet() const {
    if (!state_.GameStarted || state_.HandInPlay || state_.BetCommitted) return false;
    return !(state_.RoundDealt && betChips_.Count() > 0 && state_.ChipsOnCircle);
}

bool TableChips::PlaceBet() {
    if (!CanPlaceBet()) return false;
    PlayerMoney& money = context_.Money;
    // With bet 50 and balance 30, the bet and last bet become 30 before the chips are drawn and
    // their value is taken.
    if (money.TableBalance < state_.CurrentBet) {
        state_.CurrentBet = money.TableBalance;
        labels_.UpdateBetLabel(state_.CurrentBet);
        state_.LastBet = money.TableBalance;
    }
    if (money.TableBalance != 0) PlayChipsSound();
    DrawBettedChips();
    context_.View().Repaint();
    money_.TakeFromBalances(betChips_.TotalValue());
    state_.BetCommitted = true;
    // The stacks are rebuilt from the reduced balance.
    RedrawPlayersChips();
    labels_.UpdateCurrentBalance(money.TableBalance);
    return true;
}

bool TableChips::SideBetsOpen() const { return state_.GameStarted && !state_.HandInPlay; }

void TableChips::ShowSideBetAmounts() {
    const std::string text = "$" + std::to_string(state_.SideBetAmount);
    context_.ChipPictures.ShowSideBetAmount(SideBetArea::SuperSevens, text);
    context_.ChipPictures.ShowSideBetAmount(SideBetArea::OverUnder, text);
}

void TableChips::RaiseSideBet() {
    if (!SideBetsOpen()) return;
    TableSettings& settings = context_.Settings();
    std::int32_t step = 0;
    if (settings.Sidebet == kSuperSevens) {
        // Super Sevens is all or nothing: a second raise, or a balance below the stake, changes
        // nothing.
        if (state_.SideBetAmount == kSuperSevensStake || context_.Money.TableBalance < kSuperSevensStake) return;
        PlayChipsSound();
        state_.SideBetAmount = kSuperSevensStake;
        step = kSuperSevensStake;
    } else if (settings.Sidebet == kOverUnder) {
        state_.OverUnderMarkShown = true;
        context_.ChipPictures.ShowOverUnderMark(state_.OverUnderChoice, true);
        // The step is held to the current bet, so a step of 10 with a bet of 5 becomes 5.
        if (state_.CurrentBet < settings.BetIncrement) settings.BetIncrement = static_cast<std::int16_t>(state_.CurrentBet);
        // Once the bet is committed the side bet may not pass it: with bet 10 and step 5, a side
        // bet of 5 may rise to 10 but not to 15. The mark shown above is hidden again when no side
        // bet stands.
        if (state_.BetCommitted && state_.CurrentBet < state_.SideBetAmount + settings.BetIncrement) {
            context_.Messages.ShowMessage(kSideBetTooLarge);
            if (state_.SideBetAmount == 0) {
                state_.OverUnderMarkShown = false;
                context_.ChipPictures.ShowOverUnderMark(state_.OverUnderChoice, false);
            }
            return;
        }
        if (context_.Money.TableBalance >= settings.BetIncrement) {
            state_.SideBetAmount += settings.BetIncrement;
            PlayChipsSound();
            step = settings.BetIncrement;
        }
    }
    // Amounts are shown and the stacks redrawn even when nothing changed; money moves only for a
    // nonzero step.
    ShowSideBetAmounts();
    if (step != 0) money_.TakeFromBalances(step);
    RedrawPlayersChips();
    labels_.UpdateCurrentBalance(context_.Money.TableBalance);
}

void TableChips::LowerSideBet() {
    if (!SideBetsOpen()) return;
    const TableSettings& settings = context_.Settings();
    std::int32_t step = 0;
    if (settings.Sidebet == kSuperSevens) {
        // Lowering Super Sevens gives back the whole stake.
        if (state_.SideBetAmount == 0) return;
        PlayChipsSound();
        step = state_.SideBetAmount;
        state_.SideBetAmount = 0;
    } else if (settings.Sidebet == kOverUnder) {
        // When less than one step is left, the rest comes back and the mark is hidden: side bet 3
        // with step 5 returns 3. Otherwise one step comes back and the mark stays while any side
        // bet remains.
        if (state_.SideBetAmount - settings.BetIncrement < 0) {
            step = state_.SideBetAmount;
            state_.SideBetAmount = 0;
            state_.OverUnderMarkShown = false;
        } else {
            state_.SideBetAmount -= settings.BetIncrement;
            PlayChipsSound();
            state_.OverUnderMarkShown = state_.SideBetAmount != 0;
            step = settings.BetIncrement;
        }
        context_.ChipPictures.ShowOverUnderMark(state_.OverUnderChoice, state_.OverUnderMarkShown);
    }
    ShowSideBetAmounts();
    if (step != 0) money_.ReturnToBalances(step);
    RedrawPlayersChips();
    labels_.UpdateCurrentBalance(context_.Money.TableBalance);
}

bool TableChips::ChooseOverUnder(int choice) {
    // Also refused under any other side bet, and for any choice that is not one of the two box
    // values.
    if (context_.Settings().Sidebet != kOverUnder || state_.HandInPlay) return false;
    if (choice != kOverUnderOver && choice != kOverUnderUnder) return false;
    state_.OverUnderChoice = choice;
    state_.OverUnderMarkShown = true;
    context_.ChipPictures.ShowOverUnderMark(choice, true);
    return true;
}

void TableChips::ClickOverUnderBox(int choice, bool leftButton) {
    // Read before ChooseOverUnder moves the mark, so a click on the other box only switches the
    // choice: mark on over, click under, and the choice becomes under with no raise.
    const bool onOtherBox = state_.OverUnderMarkShown && state_.OverUnderChoice != choice;
    if (!ChooseOverUnder(choice) || onOtherBox) return;
    if (leftButton)
        RaiseSideBet();
    else
        LowerSideBet();
}

void TableChips::ReturnSideBet() {
    // The amount is cleared before the money is returned, so a second call returns nothing.
    if (state_.HandInPlay || state_.SideBetAmount == 0) return;
    const std::int32_t amount = state_.SideBetAmount;
    state_.SideBetAmount = 0;
    money_.ReturnToBalances(amount);
    ShowSideBetAmounts();
    RedrawPlayersChips();
}

void TableChips::PlayChipsSound() {
    // Only a Sounds setting of 1 plays the effect.
    if (context_.Settings().Sounds == 1) context_.Audio().PlayEffect(kChipsSound);
}

}  // namespace fw
