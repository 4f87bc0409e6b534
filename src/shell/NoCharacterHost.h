#pragma once
#include "shell/CharacterHost.h"

namespace fw {

// Stands where the character layer goes while the program has none: no character is
// ever loaded, so messages use the text box and nothing is waited for.
class NoCharacterHost : public CharacterHost {
public:
    Character* Current() override { return nullptr; }
    void Release() override {}
    void Reload(std::int16_t) override {}
    void WaitForWizard() override {}
};

}  // namespace fw
