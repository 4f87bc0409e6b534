#pragma once
#include <optional>

#include "table/FeltHitTest.h"

namespace fw {

// What the table's gestures read of the round and ask of it. The composition root
// binds it to the round engine; the gestures only choose which of these to call.
class TableActions {
public:
    virtual ~TableActions() = default;

    // Round state.
    virtual bool GameStarted() const = 0;
    virtual bool HandInPlay() const = 0;
    virtual bool BetCommitted() const = 0;
    virtual bool RoundDealt() const = 0;
    virtual bool ChipsOnCircle() const = 0;
    // The engine takes a bet now (no round in play, no bet committed, no chips of the
    // last round on the circle).
    virtual bool CanPlaceBet() const = 0;
    virtual bool CharacterBusy() const = 0;
    // Where the last card of the player's current hand lies; none before a deal.
    virtual std::optional<CardSpot> CurrentCard() const = 0;
    // The house rule Sidebet: 1 none, 2 Super Sevens, 3 Over/Under 13.
    virtual int SideBetRule() const = 0;
    virtual int BetIncrement() const = 0;
    // The Over/Under mark: its choice (1 over, 2 under) and whether it shows.
    virtual int OverUnderChoice() const = 0;
    virtual bool OverUnderMarkVisible() const = 0;

    // The round's procedures.
    virtual void PlaceBet() = 0;
    virtual void NewHand() = 0;
    // button 1 Hit ... 5 Surrender; shift: 1 Shift, 2 Ctrl, 4 Alt held.
    virtual void ActionButtonUp(int button, int shift) = 0;
    virtual void DealToPlayer() = 0;
    virtual void Stand() = 0;
    virtual void RemoveBetPlayed() = 0;
    // Creates the circle's chip collection when it does not exist yet.
    virtual void EnsureBetChips() = 0;
    // button 1 adds a chip of amount to the bet, 2 takes one off.
    virtual void AdjustPlayersBet(int button, int amount) = 0;
    virtual void RaiseSideBet() = 0;
    virtual void LowerSideBet() = 0;
    // Moves the Over/Under mark onto a box (1 over, 2 under) and shows it.
    virtual void ChooseOverUnder(int choice) = 0;
    virtual void SetSkipNextCheck(bool skip) = 0;
    // Stops the animated character and hides it.
    virtual void StopCharacter() = 0;
};

}  // namespace fw
