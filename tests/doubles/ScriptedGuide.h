#pragma once
#include <cstdint>

#include "core/Guide.h"

namespace fw::test {

// A guide whose answers the test sets, counting the waits and placements asked of it.
class ScriptedGuide : public Guide {
public:
    bool busy = false;
    bool tour = false;
    std::int16_t agentCharacter = 0;
    Character* character = nullptr;
    int waits = 0;
    int placements = 0;

    bool CharacterBusy() const override { return busy; }
    bool TourActive() const override { return tour; }
    void WaitForWizard() override { ++waits; }
    void PlaceBesideTable() override { ++placements; }
    std::int16_t AgentCharacter() const override { return agentCharacter; }
    Character* CurrentCharacter() override { return character; }
};

}  // namespace fw::test
