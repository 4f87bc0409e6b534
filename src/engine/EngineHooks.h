#pragma once
#include <functional>
#include <string>

namespace fw {

// What the round engine asks of the rest of the program besides its ports. Every hook
// may be left empty: the play then passes, the character is idle, no tour runs.
struct EngineHooks {
    // The play checker: asked with "H", "S", "D", "P" or "R" in training mode; false
    // abandons the play.
    std::function<bool(const std::string& play)> CheckPlay;
    // The character is speaking: the table ignores actions meanwhile.
    std::function<bool()> CharacterBusy;
    // A guided tour is running.
    std::function<bool()> TourActive;
    // Places the character beside the table window (new game).
    std::function<void()> PlaceCharacter;
    // Starts the music when the option is on (new game).
    std::function<void()> StartMusic;
    // Waits until the character has finished speaking.
    std::function<void()> WaitForWizard;
};

}  // namespace fw
