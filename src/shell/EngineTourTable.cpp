#include "shell/EngineTourTable.h"

#include "engine/RoundEngine.h"

namespace fw {

// A bet on the circle that was never dealt goes back to the player first; a round in
// play is dropped unsettled, as a new game drops it.
void EngineTourTable::AbandonRound() {
    engine_.ReturnBetsBetweenRounds();
    engine_.AbandonRound();
}

void EngineTourTable::NewGame() { engine_.NewGame(); }

WindowFrame EngineTourTable::Frame() const {
    if (!window_) return {};
    const QRect frame = window_->frameGeometry();
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

}  // namespace fw
