#pragma once
#include <string>

#include "core/PlayCheck.h"

namespace fw {

class RoundEngine;
class TrainingCoach;

// The round engine's play check answered by the trainer's coach, over the round as the
// engine holds it: the current hand, the dealer's up card, the table balance, whether
// the engine deals on its own and whether Shift, Ctrl or Alt let this play through.
class CoachPlayCheck : public PlayCheck {
public:
    explicit CoachPlayCheck(TrainingCoach& coach) : coach_(coach) {}
    // The engine is built after its ports, so it is bound once it exists.
    void Bind(RoundEngine& engine) { engine_ = &engine; }

    bool CheckPlay(const std::string& play) override;

private:
    TrainingCoach& coach_;
    RoundEngine* engine_ = nullptr;
};

}  // namespace fw
