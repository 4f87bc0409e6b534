/*
 * Carries out the three plays that change a hand's stake after the deal: double down, split and
 * surrender. Each runs inside Guarded under its own label, asks HouseRuleChecks for a refusal and
 * hands any refusal to the table, then asks the round flow to approve the play by a one-letter
 * code. Money then moves in one order: change the hand's bet, redraw the circle, take the amount
 * from the balances, redraw the stacks, play the chip sound. Control then returns to RoundFlow to
 * go to the next hand, play the dealer or end the round.
 */
#include "engine/StakeActions.h"

#include "cards/PayInType.h"
#include "core/Convert.h"
#include "core/Guarded.h"
#include "engine/EngineLabels.h"
#include "engine/HouseRuleChecks.h"
#include "engine/RoundFlow.h"
#include "engine/RoundTable.h"

namespace fw {

namespace {
// Vertical place of every split hand's first card; the horizontal place comes from SplitHandX.
constexpr std::int32_t kSplitHandY = 170;
constexpr std::int32_t kCardStep = 12;
const std::string kShortToDouble = "You don't have enough money to Double Down the full amount on this hand.";
const std::string kShortToSplit = "You don't have enough money to split this hand.";
}  // namespace

// Slots 2 to 4 have fixed places; the default arm gives 485 for slot 5 and 585 for slot 6, and
// also 485 for any slot below 2.
std::int32_t StakeActions::SplitHandX(std::int16_t slot) {
    switch (slot) {
        case 2: return 120;
        case 3: return 285;
        case 4: return 385;
        default: return 485 + 100 * std::max(0, slot - 5);
    }
}

// NotOffered comes back without asking when the balance already covers the need, no player file is
// open, the stake would not raise the balance, or the bank holds less than the stake. Example:
// need 50, balance 30, stake 100, bank 500: the player is asked, and on yes the table balance
// becomes 100.
StakeActions::TopUp StakeActions::TopUpFromBank(std::int32_t needed, const std::string& firstLine) {
    RoundContext& context = table_.Context();
    PlayerMoney& money = context.Money;
    if (needed <= money.TableBalance || !context.Account.HasPlayer()) return TopUp::NotOffered;
    // The table balance is set to the stake, so a stake at or below it cannot help.
    if (money.CurrentStake <= money.TableBalance) return TopUp::NotOffered;
    const std::int32_t bank = context.Account.SavedBalance(0);
    if (bank < money.CurrentStake) return TopUp::NotOffered;
    const std::string question = firstLine + "\r\nDo you want to take another " +
                                 std::to_string(money.CurrentStake) + " from your Bank Account?";
    if (!context.Messages.AskYesNo(question, "Attention")) return TopUp::Declined;
    money.TableBalance = money.CurrentStake;
    table_.Stacks().Redraw();
    return TopUp::Done;
}

void StakeActions::DoubleDown() {
    Guarded(labels::kDoubleDown, [&] {
        RoundState& state = table_.State();
        const std::int32_t index = table_.CurrentHand();
        cHand* hand = table_.CurrentPlayerHand();
        if (!hand || hand->Count() == 0) return;
        const HouseRuleChecks checks(table_.Context().Settings(), table_.PlayerHands(), *hand);
        // A refusal is shown and ends the play before approval is asked or any money moves.
        if (auto refusal = checks.DoubleDownRefusal()) return table_.Refuse(*refusal);
        if (!flow_.PlayApproved("D")) return;
        if (!table_.Bet().BetChipsExist()) return;

        PlayerMoney& money = table_.Context().Money;
        // Doubling adds the hand's current bet. When the balance is short the top-up is offered
        // first, and whatever the answer the extra is cut to the balance then held: bet 50,
        // balance 30, offer declined gives an extra of 30 and a bet of 80.
        std::int32_t extra = hand->Bet();
        if (extra > money.TableBalance) {
            TopUpFromBank(extra, kShortToDouble);
            extra = std::min(extra, money.TableBalance);
        }
        hand->Bet(hand->Bet() + extra);
        table_.Bet().DrawBettedChips();
        table_.Balances().TakeFromBalances(extra);
        table_.Stacks().Redraw();
        table_.PlayEffect(SoundEffect::Chips);

        // The new card lies one step on from the last card on both axes, which needs the non-empty
        // hand checked at the top.
        const cCard& last = *(hand->end() - 1);
        const std::int32_t x = last.CurX + kCardStep, y = last.CurY + kCardStep;
        table_.DealCard(*hand, x, y, 1);
        hand->DoubleDown(-1);
        table_.LongPause();
        state.RoundDoubled = true;

        // A bust is settled at once, yet play still moves on: to the next hand while one remains,
        // else to the end of the player's turn.
        const bool busted = hand->HardTotal() > 21;
        const bool lastHand = index >= table_.PlayerHands().Count();
        if (busted) {
            table_.UpdateStatus("Player Busts");
            flow_.SettleBust(index);
        }
        if (!lastHand) {
            table_.CurrentHand(index + 1);
            flow_.ShowHandArrow();
            flow_.DealNextHandSecondCard();
        } else {
            flow_.FinishAfterLastHand();
        }
    });
}

void StakeActions::Split() {
    Guarded(labels::kSplit, [&] {
        RoundState& state = table_.State();
        cHand* hand = table_.CurrentPlayerHand();
        if (!hand) return;
        const HouseRuleChecks checks(table_.Context().Settings(), table_.PlayerHands(), *hand);
        if (auto refusal = checks.SplitRefusal()) return table_.Refuse(*refusal);
        if (hand->Count() != 2) return;

        PlayerMoney& money = table_.Context().Money;
        const std::int32_t stake = hand->Bet();
        // Unlike double down, the top-up comes before approval. If the balance is still short, a
        // declined offer only blocks the first choice, while any other answer shows the
        // not-enough-to-split refusal; either way the split stops.
        if (stake > money.TableBalance) {
            const TopUp answer = TopUpFromBank(stake, kShortToSplit);
            if (stake > money.TableBalance) {
                if (answer == TopUp::Declined)
                    state.FirstChoiceBlocked = true;
                else
                    table_.Refuse(HouseRuleChecks::kNotEnoughToSplit);
                return;
            }
        }
        if (!flow_.PlayApproved("P")) return;

        // The slot counter moves on with each split, so each new hand takes the next place from
        // SplitHandX.
        const std::int32_t x = SplitHandX(state.NextHandSlot);
        ++state.NextHandSlot;
        cHand* newHand = table_.PlayerHands().Add();
        if (!newHand) return;
        table_.AddUnsettledHand();
        newHand->Bet(stake);
        table_.Bet().DrawBettedChips();
        table_.Balances().TakeFromBalances(stake);
        table_.Stacks().Redraw();
        table_.PlayEffect(SoundEffect::Chips);

        // The second card is copied before it leaves the first hand, then drawn and placed at the
        // new hand's spot.
        cCard moved = *hand->Item(2);
        hand->Remove(2);
        table_.Context().Cards.Images.DrawCard(CardSurface::Felt, moved.Absolute, x, kSplitHandY);
        moved.CurX = x;
        moved.CurY = kSplitHandY;
        newHand->Add(moved);
        table_.Context().View().Repaint();
        flow_.ShowHandArrow();

        table_.MediumPause();
        const std::uint64_t round = table_.RoundNumber();
        flow_.DealNextHandSecondCard();
        const TableSettings& settings = table_.Context().Settings();
        const cHand* current = table_.CurrentPlayerHand();
        // Aces are recognised by the first card of the current hand after its second card is dealt
        // and by the first card of the new hand.
        const bool splitAces = current && current->Count() > 0 && current->begin()->Name == "Ace" &&
                               newHand->begin()->Name == "Ace";
        if (table_.StillPlaying(round) && splitAces && settings.DrawToSplitAce != 1) {
            // Each split ace takes one card and the dealer plays.
            table_.Context().Waits.Wait(settings.DealDelayLong + settings.DealDelayMedium);
            // Setting the current hand to the hand count moves play to the last hand, which then
            // gets its second card.
            table_.CurrentHand(table_.PlayerHands().Count());
            flow_.ShowHandArrow();
            flow_.DealNextHandSecondCard();
            // The round number taken before the deal stops the dealer's play if that round has
            // already ended.
            if (table_.StillPlaying(round)) flow_.PlayOutDealerHand(false);
        }
    });
}

void StakeActions::Surrender() {
    Guarded(labels::kSurrender, [&] {
        RoundState& state = table_.State();
        cHand* hand = table_.CurrentPlayerHand();
        if (!hand) return;
        const HouseRuleChecks checks(table_.Context().Settings(), table_.PlayerHands(), *hand);
        if (auto refusal = checks.SurrenderRefusal()) return table_.Refuse(*refusal);
        if (!flow_.PlayApproved("R")) return;

        // Any insurance taken is settled before the hand is collected.
        if (state.InsuranceTaken) flow_.HandleInsurance(true);
        const std::int32_t staked = hand->Bet();
        // The hand's bet is cut to half before collection, rounded half to even: a stake of 25
        // leaves 12, a stake of 35 leaves 18.
        const std::int32_t half = ToInt32(RoundHalfEven(staked / 2.0));
        hand->Bet(half);
        table_.CollectHand(table_.CurrentHand(), kPayInSurrendered, HandOutcome::Surrendered);
        // The record of the collected hand is then set back to the full stake, not the half left
        // on the hand.
        table_.Record().Hands.back().Staked = staked;
        table_.UpdateStatus("Surrendered");
        table_.Context().Account.UpdatePlayerStats(kStatsSurrender, false);
        table_.UpdateCurrentBalance(table_.Context().Money.TableBalance);
        // The side bet rides on the dealt cards whatever the player does with the hand.
        if (state.SideBetAmount != 0) flow_.SideBet_Handle();
        // These flags leave the round over with the half bet on the circle before the hole card
        // turns and the round ends.
        state.HandInPlay = false;
        state.BetCommitted = true;
        state.CurrentBet = half;
        table_.TurnHoleCard();
        table_.LongPause();
        flow_.ResetFelt();
        state.ChipsOnCircle = true;
        flow_.EndRound(false);
    });
}

}  // namespace fw
