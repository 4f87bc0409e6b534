#pragma once
#include <string>

namespace fw {

// What the character is doing, drawn frame by frame.
enum class CharacterAction {
    Idle, Speaking, Moving, Pointing, Greet, Pleased, Explain, Read, Process, Congratulate, LookAround, Announce
};

// A named animation as the program asks for it, what it shows and how long it lasts.
struct AnimationPlan {
    CharacterAction action;
    int durationMs;
    // Finds the plan of a named animation; names ending in "Return" bring the figure back to rest.
    static AnimationPlan ForName(const std::string& name);
};

}  // namespace fw
