#pragma once
#include <cstdint>

#include "core/Character.h"

namespace fw {

// Owns the loaded character (if any) and the wait for it. This base stands for a
// program without a character layer: nothing is loaded and every request does nothing.
class CharacterHost {
public:
    virtual ~CharacterHost() = default;
    // The loaded character, or nullptr when none is loaded.
    virtual Character* Current() { return nullptr; }
    // Drops the loaded character.
    virtual void Release() {}
    // Unloads the chosen character and loads it again, so the next message can use it.
    virtual void Reload(std::int16_t /*agentChar*/) {}
    // Returns once the character has hidden itself, keeping the windows painting.
    virtual void WaitForWizard() {}
};

}  // namespace fw
