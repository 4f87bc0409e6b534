#include "table/EngineTableActions.h"

#include "engine/RoundEngine.h"

namespace fw {

bool EngineTableActions::GameStarted() const { return engine_.State().GameStarted; }
bool EngineTableActions::HandInPlay() const { return engine_.State().HandInPlay; }
bool EngineTableActions::BetCommitted() const { return engine_.State().BetCommitted; }
bool EngineTableActions::RoundDealt() const { return engine_.State().RoundDealt; }
bool EngineTableActions::ChipsOnCircle() const { return engine_.State().ChipsOnCircle; }

bool EngineTableActions::BetChipsHoldChips() const {
    return engine_.Chips().BetChipsExist() && engine_.Chips().BetChips().Count() > 0;
}

bool EngineTableActions::CharacterBusy() const {
    const auto& busy = engine_.Context().Hooks.CharacterBusy;
    return busy && busy();
}

std::optional<CardSpot> EngineTableActions::CurrentCard() const {
    const cHand* hand = engine_.PlayerHands().Item(engine_.CurrentHand());
    if (!hand || hand->Count() == 0) return std::nullopt;
    const cCard* last = hand->Item(hand->Count());
    return CardSpot{last->CurX, last->CurY};
}

int EngineTableActions::SideBetRule() const { return engine_.Context().Settings().Sidebet; }
int EngineTableActions::BetIncrement() const { return engine_.Context().Settings().BetIncrement; }
int EngineTableActions::OverUnderChoice() const { return engine_.State().OverUnderChoice; }
bool EngineTableActions::OverUnderMarkVisible() const { return engine_.State().OverUnderMarkShown; }

void EngineTableActions::PlaceBet() { engine_.Chips().PlaceBet(); }
void EngineTableActions::NewHand() { engine_.NewHand(); }

void EngineTableActions::ActionButtonUp(int button, int shift) {
    engine_.ActionButtonUp(static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift));
}

void EngineTableActions::DealToPlayer() { engine_.DealToPlayer(); }
void EngineTableActions::Stand() { engine_.Stand(); }
void EngineTableActions::RemoveBetPlayed() { engine_.RemoveBetPlayed(); }
void EngineTableActions::EnsureBetChips() { engine_.Chips().EnsureBetChips(); }

void EngineTableActions::AdjustPlayersBet(int button, int amount) {
    engine_.Chips().AdjustPlayersBet(static_cast<std::int16_t>(button), amount);
}

void EngineTableActions::RaiseSideBet() { engine_.Chips().RaiseSideBet(); }
void EngineTableActions::LowerSideBet() { engine_.Chips().LowerSideBet(); }
void EngineTableActions::ChooseOverUnder(int choice) { engine_.Chips().ChooseOverUnder(choice); }
void EngineTableActions::SetSkipNextCheck(bool skip) { engine_.SetSkipNextCheck(skip); }

void EngineTableActions::StopCharacter() {
    if (stopCharacter_) stopCharacter_();
}

}  // namespace fw
