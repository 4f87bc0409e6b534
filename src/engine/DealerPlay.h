#pragma once
#include <cstdint>

namespace fw {

class RoundEngine;

// The dealer's play and the settlement of the player's hands (PlayOutDealerHand).
class DealerPlay {
public:
    explicit DealerPlay(RoundEngine& engine) : engine_(engine) {}

    // Turns the hole card and settles open side bets and insurance; unless revealOnly,
    // the dealer then draws and every hand still in play is settled, and the round
    // ends. Open insurance is always settled, once, whatever insuranceDone says.
    void PlayOut(bool revealOnly, bool insuranceDone);

private:
    void DrawToStand();
    // Settles every hand not settled yet; true when a hand pushed.
    bool SettleHands();

    RoundEngine& engine_;
};

}  // namespace fw
