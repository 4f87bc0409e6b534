/*
 * Implements the table's actions over a RoundEngine by forwarding each query and command: flags
 * come from its round state, bet checks and chip changes from its bet chips, side-bet moves from
 * its side bets, rule values from its settings. The character's busy flag is read from the guide,
 * and stopping it runs the callback given at construction. Nothing is cached, so each answer
 * reflects the engine at the moment of the call.
 */
#include "table/EngineTableActions.h"

#include "engine/RoundEngine.h"

namespace fw {

bool EngineTableActions::GameStarted() const { return engine_.State().GameStarted; }
bool EngineTableActions::HandInPlay() const { return engine_.State().HandInPlay; }
bool EngineTableActions::BetCommitted() const { return engine_.State().BetCommitted; }
bool EngineTableActions::RoundDealt() const { return engine_.State().RoundDealt; }
bool EngineTableActions::ChipsOnCircle() const { return engine_.State().ChipsOnCircle; }

bool EngineTableActions::CanPlaceBet() const { return engine_.Bet().CanPlaceBet(); }

bool EngineTableActions::CharacterBusy() const { return guide_.CharacterBusy(); }

std::optional<CardSpot> EngineTableActions::CurrentCard() const {
    const cHand* hand = engine_.PlayerHands().Item(engine_.CurrentHand());
    // A missing or empty current hand gives no spot.
    if (!hand || hand->Count() == 0) return std::nullopt;
    // Item counts from 1, so Count() picks the hand's last card.
    const cCard* last = hand->Item(hand->Count());
    return CardSpot{last->CurX, last->CurY};
}

int EngineTableActions::SideBetRule() const { return engine_.Context().Settings().Sidebet; }
int EngineTableActions::BetIncrement() const { return engine_.Context().Settings().BetIncrement; }
int EngineTableActions::OverUnderChoice() const { return engine_.State().OverUnderChoice; }
bool EngineTableActions::OverUnderMarkVisible() const { return engine_.State().OverUnderMarkShown; }

void EngineTableActions::PlaceBet() { engine_.Bet().PlaceBet(); }
void EngineTableActions::NewHand() { engine_.NewHand(); }

void EngineTableActions::ActionButtonUp(int button, int shift) {
    // Both values are narrowed to the engine's 16-bit parameters.
    engine_.ActionButtonUp(static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift));
}

void EngineTableActions::DealToPlayer() { engine_.DealToPlayer(); }
void EngineTableActions::Stand() { engine_.Stand(); }
void EngineTableActions::RemoveBetPlayed() { engine_.RemoveBetPlayed(); }
void EngineTableActions::EnsureBetChips() { engine_.Bet().EnsureBetChips(); }

void EngineTableActions::AdjustPlayersBet(int button, int amount) {
    engine_.Bet().AdjustPlayersBet(static_cast<std::int16_t>(button), amount);
}

void EngineTableActions::RaiseSideBet() { engine_.SideBets().RaiseSideBet(); }
void EngineTableActions::LowerSideBet() { engine_.SideBets().LowerSideBet(); }
void EngineTableActions::ChooseOverUnder(int choice) { engine_.SideBets().ChooseOverUnder(choice); }
void EngineTableActions::SetSkipNextCheck(bool skip) { engine_.SetSkipNextCheck(skip); }

void EngineTableActions::StopCharacter() {
    // Without a callback, stopping the character does nothing.
    if (stopCharacter_) stopCharacter_();
}

}  // namespace fw
