#pragma once
#include <cstdint>

#include "core/ChipView.h"
#include "core/SoundEffect.h"

namespace fw {

class RoundTable;

// Settles the side bet (SideBet_Handle). Each result is settled once per round: a
// later call that would pay or lose the same result again changes nothing.
class SideBetDesk {
public:
    explicit SideBetDesk(RoundTable& table) : table_(table) {}

    // Forgets the results of the last round.
    void NewRound();
    void Handle();
    // A first card other than a seven loses the Super Sevens bet at the deal.
    void LoseSuperSevensAtDeal();
    // The third card is not a seven, or the hand was split: the Super Sevens bet shows
    // lost and can no longer pay the three-seven prize.
    void ShowSuperSevensLost();
    // Remembers the total of the player's first two cards for the Over/Under bet, which
    // a split would otherwise change before the bet is settled.
    void RememberOpeningCards(std::int32_t twoCardTotal) { openingTotal_ = twoCardTotal; }

private:
    void HandleSuperSevens();
    void HandleOverUnder();
    void PaySuperSevens(std::int32_t prize);
    void ShowOutcome(SideBetArea area, SideBetOutcome outcome);

    RoundTable& table_;
    bool pairSettled_ = false;
    bool tripletSettled_ = false;
    bool overUnderSettled_ = false;
    std::int32_t openingTotal_ = 0;
    SideBetOutcome superSevensShown_ = SideBetOutcome::Open;
    SideBetOutcome overUnderShown_ = SideBetOutcome::Open;
};

}  // namespace fw
