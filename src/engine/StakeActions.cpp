#include "engine/StakeActions.h"

#include "core/Convert.h"
#include "core/Guarded.h"
#include "engine/EngineLabels.h"
#include "engine/HouseRuleChecks.h"
#include "engine/RoundEngine.h"
#include "players/PlayerFile.h"
#include "settings/CIniManager.h"

namespace fw {

namespace {
constexpr std::int32_t kSplitHandY = 170;
constexpr std::int32_t kCardStep = 12;
const std::string kShortToDouble = "You don't have enough money to Double Down the full amount on this hand.";
const std::string kShortToSplit = "You don't have enough money to split this hand.";
}  // namespace

std::int32_t StakeActions::SplitHandX(std::int16_t slot) {
    switch (slot) {
        case 2: return 120;
        case 3: return 285;
        case 4: return 385;
        default: return 485 + 100 * std::max(0, slot - 5);
    }
}

StakeActions::TopUp StakeActions::TopUpFromBank(std::int32_t needed, const std::string& firstLine) {
    RoundContext& context = engine_.context_;
    PlayerMoney& money = context.Money;
    if (needed <= money.TableBalance || !context.HasGamblerFile()) return TopUp::NotOffered;
    // The table balance is set to the stake, so a stake at or below it cannot help.
    if (money.CurrentStake <= money.TableBalance) return TopUp::NotOffered;
    const std::int32_t bank = PlayerFile(context.CurrentGamblerFile()).CurrentBalance(0);
    if (bank < money.CurrentStake) return TopUp::NotOffered;
    const std::string question = firstLine + "\r\nDo you want to take another " +
                                 std::to_string(money.CurrentStake) + " from your Bank Account?";
    if (!context.Messages.AskYesNo(question, "Attention")) return TopUp::Declined;
    money.TableBalance = money.CurrentStake;
    engine_.chips_.CreatePlayersChips();
    engine_.chips_.DrawPlayersChips();
    return TopUp::Done;
}

void StakeActions::DoubleDown() {
    Guarded(labels::kDoubleDown, [&] {
        RoundState& state = engine_.state_;
        const std::int32_t index = engine_.CurrentHand();
        cHand* hand = engine_.CurrentPlayerHand();
        if (!hand || hand->Count() == 0) return;
        const HouseRuleChecks checks(engine_.context_.Settings(), *engine_.playerHands_, *hand);
        if (auto refusal = checks.DoubleDownRefusal()) return engine_.Refuse(*refusal);
        if (!engine_.PlayApproved("D")) return;
        if (!engine_.chips_.BetChipsExist()) return;

        PlayerMoney& money = engine_.context_.Money;
        std::int32_t extra = hand->Bet();
        if (extra > money.TableBalance) {
            TopUpFromBank(extra, kShortToDouble);
            extra = std::min(extra, money.TableBalance);
        }
        hand->Bet(hand->Bet() + extra);
        engine_.chips_.DrawBettedChips();
        engine_.money_.TakeFromBalances(extra);
        engine_.chips_.CreatePlayersChips();
        engine_.chips_.DrawPlayersChips();
        engine_.PlaySound("chips.wav");

        const cCard& last = *(hand->end() - 1);
        const std::int32_t x = last.CurX + kCardStep, y = last.CurY + kCardStep;
        engine_.DealCard(*hand, x, y, 1);
        hand->DoubleDown(-1);
        engine_.LongPause();
        state.RoundDoubled = true;

        const bool busted = hand->HardTotal() > 21;
        const bool lastHand = index >= engine_.playerHands_->Count();
        if (busted) {
            engine_.UpdateStatus("Player Busts");
            engine_.SettleBust(index);
        }
        if (!lastHand) {
            engine_.context_.Cards.CurrentHand = index + 1;
            engine_.ShowHandArrow();
            engine_.DealNextHandSecondCard();
        } else {
            engine_.FinishAfterLastHand();
        }
    });
}

void StakeActions::Split() {
    Guarded(labels::kSplit, [&] {
        RoundState& state = engine_.state_;
        cHand* hand = engine_.CurrentPlayerHand();
        if (!hand) return;
        const HouseRuleChecks checks(engine_.context_.Settings(), *engine_.playerHands_, *hand);
        if (auto refusal = checks.SplitRefusal()) return engine_.Refuse(*refusal);
        if (hand->Count() != 2) return;

        PlayerMoney& money = engine_.context_.Money;
        const std::int32_t stake = hand->Bet();
        if (stake > money.TableBalance) {
            const TopUp answer = TopUpFromBank(stake, kShortToSplit);
            if (stake > money.TableBalance) {
                if (answer == TopUp::Declined)
                    state.FirstChoiceBlocked = true;
                else
                    engine_.Refuse(HouseRuleChecks::kNotEnoughToSplit);
                return;
            }
        }
        if (!engine_.PlayApproved("P")) return;

        const std::int32_t x = SplitHandX(state.NextHandSlot);
        ++state.NextHandSlot;
        cHand* newHand = engine_.playerHands_->Add();
        if (!newHand) return;
        engine_.settled_.push_back(false);
        newHand->Bet(stake);
        engine_.chips_.DrawBettedChips();
        engine_.money_.TakeFromBalances(stake);
        engine_.chips_.CreatePlayersChips();
        engine_.chips_.DrawPlayersChips();
        engine_.PlaySound("chips.wav");

        cCard moved = *hand->Item(2);
        hand->Remove(2);
        engine_.context_.Cards.Images.DrawCard(CardSurface::Felt, moved.Absolute, x, kSplitHandY);
        moved.CurX = x;
        moved.CurY = kSplitHandY;
        newHand->Add(moved);
        engine_.context_.View().Repaint();
        engine_.ShowHandArrow();

        engine_.MediumPause();
        const std::uint64_t round = engine_.round_;
        engine_.DealNextHandSecondCard();
        const TableSettings& settings = engine_.context_.Settings();
        const cHand* current = engine_.CurrentPlayerHand();
        const bool splitAces = current && current->Count() > 0 && current->begin()->Name == "Ace" &&
                               newHand->begin()->Name == "Ace";
        if (engine_.StillPlaying(round) && splitAces && settings.DrawToSplitAce != 1) {
            // Each split ace takes one card and the dealer plays.
            engine_.context_.Waits.Wait(settings.DealDelayLong + settings.DealDelayMedium);
            engine_.context_.Cards.CurrentHand = engine_.playerHands_->Count();
            engine_.ShowHandArrow();
            engine_.DealNextHandSecondCard();
            if (engine_.StillPlaying(round)) engine_.PlayOutDealerHand();
        }
    });
}

void StakeActions::Surrender() {
    Guarded(labels::kSurrender, [&] {
        RoundState& state = engine_.state_;
        cHand* hand = engine_.CurrentPlayerHand();
        if (!hand) return;
        const HouseRuleChecks checks(engine_.context_.Settings(), *engine_.playerHands_, *hand);
        if (auto refusal = checks.SurrenderRefusal()) return engine_.Refuse(*refusal);
        if (!engine_.PlayApproved("R")) return;

        if (state.InsuranceTaken) engine_.HandleInsurance(true);
        const std::int32_t staked = hand->Bet();
        const std::int32_t half = ToInt32(RoundHalfEven(staked / 2.0));
        hand->Bet(half);
        engine_.CollectHand(engine_.CurrentHand(), 2, HandOutcome::Surrendered);
        engine_.record_.Hands.back().Staked = staked;
        engine_.UpdateStatus("Surrendered");
        engine_.context_.Stats.UpdatePlayerStats(kStatsSurrender, false);
        engine_.UpdateCurrentBalance(engine_.context_.Money.TableBalance);
        // The side bet rides on the dealt cards whatever the player does with the hand.
        if (state.SideBetAmount != 0) engine_.SideBet_Handle();
        state.HandInPlay = false;
        state.BetCommitted = true;
        state.CurrentBet = half;
        engine_.TurnHoleCard();
        engine_.LongPause();
        engine_.ResetFelt();
        state.ChipsOnCircle = true;
        engine_.EndRound();
    });
}

}  // namespace fw
