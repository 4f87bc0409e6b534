#pragma once
#include <cstdint>

#include "core/Character.h"

namespace fw {

// Owns the loaded character (if any) and the wait for it.
class CharacterHost {
public:
    virtual ~CharacterHost() = default;
    // The loaded character, or nullptr when none is loaded.
    virtual Character* Current() = 0;
    // Drops the loaded character.
    virtual void Release() = 0;
    // Unloads the chosen character and loads it again, so the next message can use it.
    virtual void Reload(std::int16_t agentChar) = 0;
    // Returns once the character has hidden itself, keeping the windows painting.
    virtual void WaitForWizard() = 0;
};

}  // namespace fw
