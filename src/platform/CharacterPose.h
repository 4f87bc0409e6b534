#pragma once
#include <string>

namespace fw {

// What the character is doing, drawn frame by frame.
enum class CharacterAction {
    Idle, Speaking, Moving, Pointing, Greet, Pleased, Explain, Read, Process, Congratulate, LookAround, Announce
};

// A named animation as the program asks for it, what it shows and how long it lasts.
struct AnimationSpec {
    CharacterAction action;
    int durationMs;
    // Finds the spec of a name; names ending in "Return" bring the figure back to rest.
    static AnimationSpec ForName(const std::string& name);
};

}  // namespace fw
