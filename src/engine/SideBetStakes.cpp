/*
 * Places and takes back the side bet between rounds. The amount lives in RoundState.SideBetAmount,
 * and every change moves the same money through TableMoney, then redraws the stacks and the
 * balance label. Raising and lowering need a started game with no hand in play.
 */
#include "engine/SideBetStakes.h"

#include "engine/ChipStacks.h"
#include "engine/RoundContext.h"
#include "engine/RoundState.h"
#include "engine/TableLabels.h"
#include "engine/TableMoney.h"
#include "settings/HouseRuleValues.h"

namespace fw {

namespace {
const std::string kSideBetTooLarge = "Your side bet can't be greater than your regular bet.";
}  // namespace

bool SideBetStakes::SideBetsOpen() const { return state_.GameStarted && !state_.HandInPlay; }

void SideBetStakes::ShowSideBetAmounts() {
    const std::string text = "$" + std::to_string(state_.SideBetAmount);
    context_.ChipPictures.ShowSideBetAmount(SideBetArea::SuperSevens, text);
    context_.ChipPictures.ShowSideBetAmount(SideBetArea::OverUnder, text);
}

void SideBetStakes::ShowOverUnderMark(bool visible) {
    state_.OverUnderMarkShown = visible;
    context_.ChipPictures.ShowOverUnderMark(state_.OverUnderChoice, visible);
}

void SideBetStakes::RaiseSideBet() {
    if (!SideBetsOpen()) return;
    TableSettings& settings = context_.Settings();
    std::int32_t step = 0;
    if (settings.Sidebet == kSuperSevensSideBet) {
        // Super Sevens is a single fixed stake. Nothing changes when it is already placed or when
        // the balance cannot cover it.
        if (state_.SideBetAmount == kSuperSevensStake || context_.Money.TableBalance < kSuperSevensStake) return;
        context_.Effects().Play(SoundEffect::Chips);
        state_.SideBetAmount = kSuperSevensStake;
        step = kSuperSevensStake;
    } else if (settings.Sidebet == kOverUnderSideBet) {
        ShowOverUnderMark(true);
        if (state_.CurrentBet < settings.BetIncrement) settings.BetIncrement = static_cast<std::int16_t>(state_.CurrentBet);
        // Once the main bet is committed, the side bet may not pass it. With a bet of 10, an
        // increment of 5 and a side bet of 10, the raise is refused because 10 < 15. The mark is
        // hidden again if no side bet stands.
        if (state_.BetCommitted && state_.CurrentBet < state_.SideBetAmount + settings.BetIncrement) {
            context_.Messages.ShowMessage(kSideBetTooLarge);
            if (state_.SideBetAmount == 0) ShowOverUnderMark(false);
            return;
        }
        // A balance too small for one increment adds nothing, and step stays 0, so no money moves.
        if (context_.Money.TableBalance >= settings.BetIncrement) {
            state_.SideBetAmount += settings.BetIncrement;
            context_.Effects().Play(SoundEffect::Chips);
            step = settings.BetIncrement;
        }
    }
    ShowSideBetAmounts();
    if (step != 0) money_.TakeFromBalances(step);
    stacks_.Redraw();
    labels_.UpdateCurrentBalance(context_.Money.TableBalance);
}

void SideBetStakes::LowerSideBet() {
    if (!SideBetsOpen()) return;
    const TableSettings& settings = context_.Settings();
    std::int32_t step = 0;
    if (settings.Sidebet == kSuperSevensSideBet) {
        if (state_.SideBetAmount == 0) return;
        context_.Effects().Play(SoundEffect::Chips);
        step = state_.SideBetAmount;
        state_.SideBetAmount = 0;
    } else if (settings.Sidebet == kOverUnderSideBet) {
        // With less than one increment left, whatever remains is returned without a sound: 3 with
        // an increment of 5 returns 3. Reaching exactly 0 by a full step also hides the mark.
        if (state_.SideBetAmount - settings.BetIncrement < 0) {
            step = state_.SideBetAmount;
            state_.SideBetAmount = 0;
            state_.OverUnderMarkShown = false;
        } else {
            state_.SideBetAmount -= settings.BetIncrement;
            context_.Effects().Play(SoundEffect::Chips);
            state_.OverUnderMarkShown = state_.SideBetAmount != 0;
            step = settings.BetIncrement;
        }
        ShowOverUnderMark(state_.OverUnderMarkShown);
    }
    ShowSideBetAmounts();
    if (step != 0) money_.ReturnToBalances(step);
    stacks_.Redraw();
    labels_.UpdateCurrentBalance(context_.Money.TableBalance);
}

bool SideBetStakes::ChooseOverUnder(int choice) {
    // Unlike raising, choosing needs no started game, only the Over/Under rule and no hand in
    // play.
    if (context_.Settings().Sidebet != kOverUnderSideBet || state_.HandInPlay) return false;
    if (choice != kOverUnderOver && choice != kOverUnderUnder) return false;
    state_.OverUnderChoice = choice;
    ShowOverUnderMark(true);
    return true;
}

void SideBetStakes::ReturnSideBet() {
    // Returns the whole stake at once. Does nothing during a hand or when there is no stake.
    if (state_.HandInPlay || state_.SideBetAmount == 0) return;
    const std::int32_t amount = state_.SideBetAmount;
    state_.SideBetAmount = 0;
    money_.ReturnToBalances(amount);
    ShowSideBetAmounts();
    stacks_.Redraw();
}

}  // namespace fw
