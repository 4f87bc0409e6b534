#pragma once
#include <cstdint>
#include <span>

namespace fw {

// One of the characters the player can choose (AgentChar 0 to 4).
struct CharacterEntry {
    std::int16_t agentChar;
    const char* option;    // the caption of its choice in frmAgentSelect
    const char* name;      // the name it is loaded under
    const char* file;      // its art, relative to the app folder
    const char* greeting;  // what it says once chosen; nullptr: nothing
};

// The choices in order; the first (no character) still names the wizard, which is
// loaded all the same so that tours have someone to give them.
std::span<const CharacterEntry> CharacterRoster();
// The entry of a choice, or nullptr outside 0 to 4.
const CharacterEntry* RosterEntry(std::int16_t agentChar);

}  // namespace fw
