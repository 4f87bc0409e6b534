#pragma once
#include "core/Guide.h"

namespace fw {

// Stands where the animated guide goes while the program has none: never busy, no
// tour, nothing to wait for and no character to speak through.
class NoGuide : public Guide {
public:
    bool CharacterBusy() const override { return false; }
    bool TourActive() const override { return false; }
    void WaitForWizard() override {}
    void PlaceBesideTable() override {}
    std::int16_t AgentCharacter() const override { return 0; }
    Character* CurrentCharacter() override { return nullptr; }
};

}  // namespace fw
