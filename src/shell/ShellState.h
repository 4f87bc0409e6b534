#pragma once

namespace fw {

// Program-wide flags of the shell, owned by the composition root.
struct ShellState {
    // Set once the character's connection is lost or no character could be loaded;
    // from then on the program is shutting down. Never cleared.
    bool AgentLost = false;
    // True while a guided tour runs: messages are not shown then.
    bool TourActive = false;
    // True while the program waits for the character to finish.
    bool CharacterBusy = false;
};

}  // namespace fw
