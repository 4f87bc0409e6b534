#pragma once
#include <cstdint>

#include "engine/cChips.h"

namespace fw {

struct RoundContext;
struct RoundState;
class ChipStacks;
class TableLabels;
class TableMoney;

// The bet: the chips on the betting circle and the insurance bet's chips, building the
// bet from the stacks and placing it.
class TableBet {
public:
    TableBet(RoundContext& context, RoundState& state, TableLabels& labels, TableMoney& money, ChipStacks& stacks)
        : context_(context), state_(state), labels_(labels), money_(money), stacks_(stacks) {}

    const cChips& BetChips() const { return betChips_; }
    const cChips& InsuranceChips() const { return insuranceChips_; }
    // BetChips exists between a click on the stacks or a draw of the circle and the
    // circle's clearing.
    bool BetChipsExist() const { return betChipsExist_; }
    void EnsureBetChips() { betChipsExist_ = true; }
    // The circle shows at least one chip since its last drawing.
    bool CircleShowsChips() const { return circleShowsChips_; }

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

private:
    std::int32_t CircleAmount(bool reset) const;

    RoundContext& context_;
    RoundState& state_;
    TableLabels& labels_;
    TableMoney& money_;
    ChipStacks& stacks_;
    cChips betChips_;
    cChips insuranceChips_;
    bool betChipsExist_ = false;
    bool circleShowsChips_ = false;
    // The amounts the collections were last broken from; the same amount gives the
    // same chips, so they are not built again.
    std::int32_t betAmount_ = -1;  // -1: BetChips holds chips picked one by one
    std::int32_t insuranceAmount_ = -1;
};

}  // namespace fw
