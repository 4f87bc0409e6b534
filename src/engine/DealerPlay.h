#pragma once
#include <cstdint>

namespace fw {

class InsuranceDesk;
class RoundFlow;
class RoundTable;

// The dealer's play and the settlement of the player's hands (PlayOutDealerHand).
class DealerPlay {
public:
    DealerPlay(RoundTable& table, RoundFlow& flow, InsuranceDesk& insurance)
        : table_(table), flow_(flow), insurance_(insurance) {}

    // Turns the hole card and settles open side bets and insurance (open insurance
    // once); unless revealOnly, the dealer then draws and every hand still in play is
    // settled, and the round ends.
    void PlayOut(bool revealOnly);

private:
    void DrawToStand();
    // Settles every hand not settled yet; true when a hand pushed.
    bool SettleHands();

    RoundTable& table_;
    RoundFlow& flow_;
    InsuranceDesk& insurance_;
};

}  // namespace fw
