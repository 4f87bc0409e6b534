#pragma once

namespace fw {

// The game at the table as the other windows see it (the bank starts new games and
// hands the bets back before it changes players).
class TableGame {
public:
    virtual ~TableGame() = default;
    virtual bool HandInPlay() const = 0;
    // Starts a new game; skipFinishPrompt leaves out the question about an unfinished hand.
    virtual void NewGame(bool skipFinishPrompt) = 0;
    // Between rounds, the bets lying on the table go back to the player who laid them.
    virtual void ReturnBetsBetweenRounds() = 0;
};

}  // namespace fw
