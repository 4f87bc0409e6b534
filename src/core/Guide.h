#pragma once
#include <cstdint>
#include <string>

#include "core/Character.h"

namespace fw {

// The animated guide as the rest of the program sees it.
class Guide {
public:
    virtual ~Guide() = default;
    // The character is speaking or moving: menus, buttons and keys ignore input.
    virtual bool CharacterBusy() const = 0;
    // A guided tour runs: no music starts and no round is dealt by the player.
    virtual bool TourActive() const = 0;
    // Returns once the character has finished and hidden itself; the windows keep
    // painting and nothing else is blocked.
    virtual void WaitForWizard() = 0;
    // Puts the character beside the table window.
    virtual void PlaceBesideTable() = 0;
    // The chosen character (AgentCharacter); 0 when none is chosen.
    virtual std::int16_t AgentCharacter() const = 0;
    // The loaded character a window's help speaks through; nullptr when none is loaded.
    virtual Character* CurrentCharacter() = 0;
};

}  // namespace fw
