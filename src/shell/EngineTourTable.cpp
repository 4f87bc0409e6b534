#include "shell/EngineTourTable.h"

#include "engine/RoundEngine.h"

namespace fw {

// Between rounds a bet on the circle goes back to the player and the felt is cleared.
// A round still being played is left as it is: the engine offers no way yet to drop it
// without settling, and clearing its felt would hide cards the round still holds.
void EngineTourTable::AbandonRound() {
    if (engine_.State().HandInPlay) return;
    engine_.ReturnBetsBetweenRounds();
    engine_.ResetFelt();
}

void EngineTourTable::NewGame() { engine_.NewGame(); }

WindowFrame EngineTourTable::Frame() const {
    if (!window_) return {};
    const QRect frame = window_->frameGeometry();
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

}  // namespace fw
