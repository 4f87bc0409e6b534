/*
 * Maps the animation names the program asks for to an action and a duration in milliseconds, from
 * a table built once on first call.
 */
#include "platform/CharacterPose.h"

#include <map>

namespace fw {

AnimationPlan AnimationPlan::ForName(const std::string& name) {
    // Several names share an action and differ only in length, as Congratulate and Congratulate_2
    // do.
    static const std::map<std::string, AnimationPlan> kNamed = {
        {"Greet", {CharacterAction::Greet, 1400}},
        {"Pleased", {CharacterAction::Pleased, 1100}},
        {"Explain", {CharacterAction::Explain, 1200}},
        {"Read", {CharacterAction::Read, 1500}},
        {"Process", {CharacterAction::Process, 1500}},
        {"Congratulate", {CharacterAction::Congratulate, 1400}},
        {"Congratulate_2", {CharacterAction::Congratulate, 1800}},
        {"Idle2_1", {CharacterAction::LookAround, 1600}},
        {"Announce", {CharacterAction::Announce, 1200}},
        {"GetAttention", {CharacterAction::Greet, 1200}},
    };
    const auto it = kNamed.find(name);
    if (it != kNamed.end()) return it->second;
    // Any other name, including those ending in Return, plays Idle for 300 ms, which brings the
    // figure back to rest.
    return {CharacterAction::Idle, 300};
}

}  // namespace fw
