#pragma once
#include <cstdint>
#include <string>

#include "cards/cDeck.h"
#include "cards/cHand.h"
#include "cards/cHands.h"
#include "engine/ActionButton.h"
#include "engine/DealerPlay.h"
#include "engine/InsuranceDesk.h"
#include "engine/RoundContext.h"
#include "engine/RoundFlow.h"
#include "engine/RoundRecord.h"
#include "engine/RoundState.h"
#include "engine/RoundTable.h"
#include "engine/SideBetDesk.h"
#include "engine/StakeActions.h"

namespace fw {

// The round engine of the table: a game from NewGame, its rounds from the bet to the
// settlement, and the table's labels. The table window calls the procedures below and
// reads the state; everything else goes through the ports of the RoundContext.
// Double down, split and surrender, the dealer's play and settlement, insurance and
// the side bets are carried out by the engine's own parts, which share the RoundTable
// and move the round on through the RoundFlow the engine offers them.
class RoundEngine : public RoundFlow {
public:
    explicit RoundEngine(const RoundContext& context);
    ~RoundEngine();
    RoundEngine(const RoundEngine&) = delete;
    RoundEngine& operator=(const RoundEngine&) = delete;

    // Game and round start.
    void NewGame();
    void NewHand();
    bool ValidateHand();
    void ResetFelt() override;
    void RemoveBetPlayed();
    // Between rounds, the bet on the circle and the side bet go back to the player's
    // balances and file; in mid-hand nothing moves.
    void ReturnBetsBetweenRounds();
    void EndRound(bool keepBet = false) override;
    void ClearBettedChips();
    void ResetSideBetDisplay();
    // Ends the round in play without settling it, as a new game abandons one: its bets
    // are lost with it, the felt and the side-bet areas are cleared, and the table waits
    // for a bet. Between rounds it only clears the felt. For the guided tours.
    void AbandonRound();

    // Labels.
    void UpdateStatus(const std::string& text);
    void UpdateWins();
    void UpdateCurrentBalance(std::int32_t amount);
    void UpdateBetLabel(std::int32_t amount);
    void UpdateGambler(const std::string& name);

    // The player's actions: an ActionButton; modifier non-zero when Shift, Ctrl or Alt
    // was held (the next play is then not checked).
    void ActionButtonUp(std::int16_t button, std::int16_t modifier);
    void DealToPlayer();
    void Stand();
    void DoubleDown();
    void Split();
    void Surrender();
    void ShowHandArrow() override;

    // The dealer's play: with no argument the dealer plays and every hand is settled;
    // revealOnly only turns the hole card and settles insurance and side bets.
    void PlayOutDealerHand(bool revealOnly = false) override;

    // Insurance and side bets.
    void HandleInsurance(bool announce) override;
    void InsurancePayOut();
    void LoseInsurance();
    void SideBet_Handle() override;

    // The chips: the window's clicks on the stacks, the circle and the side-bet areas.
    ChipStacks& Stacks() { return table_.Stacks(); }
    const ChipStacks& Stacks() const { return table_.Stacks(); }
    TableBet& Bet() { return table_.Bet(); }
    const TableBet& Bet() const { return table_.Bet(); }
    SideBetStakes& SideBets() { return table_.SideBets(); }

    // What the window, the play checker and the tours read.
    const RoundState& State() const { return state_; }
    const PlayerMoney& Money() const { return context_.Money; }
    const cHands& PlayerHands() const { return table_.PlayerHands(); }
    const cHand& DealerHand() const { return table_.DealerHand(); }
    std::int32_t CurrentHand() const { return table_.CurrentHand(); }
    // The hand being played; none before the first deal.
    const cHand* CurrentPlayerHand() const { return table_.CurrentPlayerHand(); }
    // The dealer's face-up card; none before the deal.
    const cCard* DealerUpCard() const;
    const cDeck* TableShoe() const { return table_.Shoe(); }
    cDeck* TableShoe() { return table_.Shoe(); }
    RoundContext& Context() { return context_; }
    // What the last round settled (kept until the next round is dealt).
    const RoundRecord& LastRound() const { return table_.Record(); }

    // What the shell, the play checker and the other windows set.
    void SetSkipFinishPrompt() { state_.SkipFinishPrompt = true; }
    void SetSkipNextCheck(bool skip) { state_.SkipNextCheck = skip; }
    // Whether the next play goes unchecked; the flag is cleared by asking.
    bool ConsumeSkipNextCheck();
    // The house rules refused the player's first choice of play.
    bool FirstChoiceBlocked() const { return state_.FirstChoiceBlocked; }
    void ClearFirstChoiceBlocked() { state_.FirstChoiceBlocked = false; }

private:
    // Game start.
    bool AbandonRoundOrReturnBet(bool skipPrompt);
    bool BringMoneyToTable();
    // A damaged player file is told of once; the game goes on without the player.
    void TellPlayerFileProblem();
    void Greet();
    // Hides the hand-total label and empties it: no hand is on the felt until the next deal.
    void ClearHandTotals();
    // Round start.
    void CheckShuffle();
    void DealOpeningCards();
    void SettleSuperSevensAtDeal();
    void PlayerNatural(bool peeked);
    void AnnounceNatural();
    void InsuredDealerBlackjack();

    // The player's turn.
    bool PlayApproved(const char* play) override;
    void HitCurrentHand();
    // The insurance outcome told at the deal gives way once the player plays on.
    void ResumePlayingStatus();
    // A card the engine deals within the round (the next hand's second card).
    void HitInRound(bool engineDeal);
    void DealNextHandSecondCard() override;
    void MoveOn(bool dealNextHand);
    void SuperSevensThirdCard(const cHand& hand);
    void SixCardWin();
    void SettleBust(std::int32_t index) override;
    void PlayerBusts();
    void FinishAfterLastHand() override;
    void FinishWithoutDealerDraw();
    bool AnyHandAwaitsDealer() const;

    RoundTable table_;
    RoundContext& context_;
    RoundState& state_;
    InsuranceDesk insurance_;
    SideBetDesk sideBets_;
    StakeActions stakes_;
    DealerPlay dealer_;
    std::string gamblerName_ = "None";
};

}  // namespace fw
