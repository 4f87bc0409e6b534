/*
 * Adapts the round engine to the TableGame interface by forwarding each call.
 */
#include "shell/EngineTableGame.h"

#include "engine/RoundEngine.h"

namespace fw {

bool EngineTableGame::HandInPlay() const { return engine_.State().HandInPlay; }

void EngineTableGame::NewGame(bool skipFinishPrompt) {
    // The flag is set only when asked, and before NewGame runs.
    if (skipFinishPrompt) engine_.SetSkipFinishPrompt();
    engine_.NewGame();
}

void EngineTableGame::ReturnBetsBetweenRounds() { engine_.ReturnBetsBetweenRounds(); }

}  // namespace fw
