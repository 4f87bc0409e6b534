#pragma once
#include <cstdint>

#include "engine/cChips.h"

namespace fw {

struct RoundContext;
struct RoundState;
class TableLabels;
class TableMoney;

// The three chip collections of the table and the money side of the chips: building
// the player's stacks, the bet on the circle and the insurance bet, building the bet
// from the stacks, placing it, and the side bet's steps. Drawing goes to the ChipView.
class TableChips {
public:
    TableChips(RoundContext& context, RoundState& state, TableLabels& labels, TableMoney& money);

    const cChips& PlayerChips() const { return playerChips_; }
    const cChips& BetChips() const { return betChips_; }
    const cChips& InsuranceChips() const { return insuranceChips_; }
    // BetChips exists between a click on the stacks or a draw of the circle and the
    // circle's clearing.
    bool BetChipsExist() const { return betChipsExist_; }
    void EnsureBetChips() { betChipsExist_ = true; }
    // The circle shows at least one chip since its last drawing.
    bool CircleShowsChips() const { return circleShowsChips_; }

    // Rebuilds PlayerChips from the table balance: 100 in change (five 1s, nine 5s,
    // two 25s) once the balance passes 99, the rest greedily.
    void CreatePlayersChips();
    void DrawPlayersChips();
    // Rebuilds BetChips: during a round from the hands' stakes, otherwise from the
    // current bet (nothing when reset).
    void CreateBettedChips(bool reset = false);
    void DrawBettedChips(bool reset = false);
    // Discards BetChips and shows an empty circle.
    void DiscardBetChips();
    // Rebuilds InsuranceChips from the insurance bet, or from the amount given.
    void CreateInsuranceChips(std::int32_t amount);
    void DrawInsuranceChips();
    void DrawInsuranceChips(std::int32_t amount);

    // Button 1 adds a chip of the amount to the bet, button 2 takes one off.
    void AdjustPlayersBet(std::int16_t button, std::int32_t amount);
    // Whether the bet may be placed now: a game runs, no round is in play, the bet is
    // not yet committed and no chips of the last round lie on the circle.
    bool CanPlaceBet() const;
    // Moves the bet onto the circle and takes it from both balances. False when refused.
    bool PlaceBet();

    void RaiseSideBet();
    void LowerSideBet();
    // Puts the Over/Under mark on a box (1 over, 2 under) without changing the bet;
    // refused while a round is in play, when the cards are known.
    bool ChooseOverUnder(int choice);
    // A click on an Over/Under box: switches the choice when the mark lay on the other
    // box, else chooses and raises (left button) or lowers the side bet.
    void ClickOverUnderBox(int choice, bool leftButton);
    // Gives back a side bet placed for a round that was never dealt.
    void ReturnSideBet();
    // Shows the side-bet amount on both areas.
    void ShowSideBetAmounts();

    // Breaks an amount into the player's stacks (the change rule above).
    static void BreakIntoPlayersChips(std::int32_t amount, cChips& chips);

private:
    std::int32_t CircleAmount(bool reset) const;
    void PlayChipsSound();
    void RedrawPlayersChips();
    bool SideBetsOpen() const;

    RoundContext& context_;
    RoundState& state_;
    TableLabels& labels_;
    TableMoney& money_;
    cChips playerChips_;
    cChips betChips_;
    cChips insuranceChips_;
    bool betChipsExist_ = false;
    bool circleShowsChips_ = false;
    // The amounts the collections were last broken from; the same amount gives the
    // same chips, so they are not built again.
    std::int32_t playersAmount_ = -1;
    std::int32_t betAmount_ = -1;  // -1: BetChips holds chips picked one by one
    std::int32_t insuranceAmount_ = -1;
};

}  // namespace fw
