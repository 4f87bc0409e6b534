#pragma once
#include <cstdint>

namespace fw {

// The round's flags, bets and counters, held by the RoundTable and read by the table
// window, the chips and the play checker. Money lives in PlayerMoney; the shoe and the
// hands in the RoundTable (and the cards context).
struct RoundState {
    bool GameStarted = false;    // a game has been started: deal and hit do nothing before
    bool HandInPlay = false;     // a round is being played
    bool BetCommitted = false;   // the circle's chips have been taken from the balances
    bool ChipsOnCircle = false;  // chips lie on the betting circle
    bool RoundDealt = false;     // a round was dealt in this game
    bool ArrowShown = false;     // the current-hand arrow is drawn
    bool RoundDoubled = false;   // a hand of this round was doubled

    std::int32_t CurrentBet = 0;  // the bet label's amount; the opening hand's stake
    std::int32_t LastBet = 0;     // the bet of the last round started

    bool InsuranceTaken = false;
    std::int32_t InsuranceBet = 0;
    bool DealerBlackjack = false;

    std::int32_t SideBetAmount = 0;  // the side bet placed for this round
    int OverUnderChoice = 2;         // the mark's tag: 1 over 13, 2 under 13
    bool OverUnderMarkShown = false;

    std::int32_t WinsCount = 0;
    std::int32_t LossesCount = 0;
    std::int32_t PushesCount = 0;

    std::int16_t NextHandSlot = 2;  // where the next split hand is laid out

    // Shared with the play checker.
    bool EngineDeal = false;          // the engine deals on its own: every check passes
    bool SkipNextCheck = false;       // the next play is not checked (a modifier was held)
    bool FirstChoiceBlocked = false;  // the house rules refused a play

    // Set by the bank window before it starts a new game: no finish-the-hand question.
    bool SkipFinishPrompt = false;
};

}  // namespace fw
