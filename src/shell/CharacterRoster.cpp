/*
 * Holds the fixed table of selectable characters and finds an entry by its AgentChar number.
 */
#include "shell/CharacterRoster.h"

namespace fw {

namespace {
constexpr CharacterEntry kRoster[] = {
    {0, "None.  (Use Text Box)", "Wizard", "Characters/Merlin.svg", nullptr},
    {1, "Merlin", "Wizard", "Characters/Merlin.svg", "Hello, My name is Merlin."},
    {2, "Polly", "Parrot", "Characters/Polly.svg", "Hi, I'm Polly."},
    {3, "Gizmo", "Robot", "Characters/Gizmo.svg", "Hi, I'm Gizmo."},
    {4, "Azar", "Genie", "Characters/Azar.svg", "Greetings. I am Azar the Genie."},
};
}  // namespace

std::span<const CharacterEntry> CharacterRoster() { return kRoster; }

// Scans by the agentChar field rather than by position, so 5 or -1 yields nullptr instead of
// reading past the array.
const CharacterEntry* RosterEntry(std::int16_t agentChar) {
    for (const CharacterEntry& entry : kRoster)
        if (entry.agentChar == agentChar) return &entry;
    return nullptr;
}

}  // namespace fw
