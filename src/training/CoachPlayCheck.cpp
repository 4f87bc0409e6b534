#include "training/CoachPlayCheck.h"

#include "engine/RoundEngine.h"
#include "training/TrainingCoach.h"

namespace fw {

bool CoachPlayCheck::CheckPlay(const std::string& play) {
    if (!engine_) return true;
    bool skip = engine_->ConsumeSkipNextCheck();
    const bool allowed = coach_.CheckPlay(engine_->PlayerHands(), engine_->CurrentHand(), engine_->DealerHand(),
                                          engine_->Money().TableBalance, play, engine_->State().EngineDeal, skip);
    // The refusal flag means "the first choice is not allowed now" only inside the check.
    engine_->ClearFirstChoiceBlocked();
    return allowed;
}

}  // namespace fw
