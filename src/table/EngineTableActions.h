#pragma once
#include <functional>

#include "core/Guide.h"

#include "table/TableActions.h"

namespace fw {

class RoundEngine;

// The table's gestures bound to the round engine: the state comes from its round
// state, chips and settings, the procedures are the engine's and its chips'. The
// character's busy flag and its stopping come from the shell.
class EngineTableActions : public TableActions {
public:
    EngineTableActions(RoundEngine& engine, const Guide& guide, std::function<void()> stopCharacter = {})
        : engine_(engine), guide_(guide), stopCharacter_(std::move(stopCharacter)) {}

    bool GameStarted() const override;
    bool HandInPlay() const override;
    bool BetCommitted() const override;
    bool RoundDealt() const override;
    bool ChipsOnCircle() const override;
    bool CanPlaceBet() const override;
    bool CharacterBusy() const override;
    std::optional<CardSpot> CurrentCard() const override;
    int SideBetRule() const override;
    int BetIncrement() const override;
    int OverUnderChoice() const override;
    bool OverUnderMarkVisible() const override;

    void PlaceBet() override;
    void NewHand() override;
    void ActionButtonUp(int button, int shift) override;
    void DealToPlayer() override;
    void Stand() override;
    void RemoveBetPlayed() override;
    void EnsureBetChips() override;
    void AdjustPlayersBet(int button, int amount) override;
    void RaiseSideBet() override;
    void LowerSideBet() override;
    void ChooseOverUnder(int choice) override;
    void SetSkipNextCheck(bool skip) override;
    void StopCharacter() override;

private:
    RoundEngine& engine_;
    const Guide& guide_;
    std::function<void()> stopCharacter_;
};

}  // namespace fw
