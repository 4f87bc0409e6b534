#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/cDeck.h"
#include "cards/cHand.h"
#include "cards/cHands.h"
#include "engine/DealerPlay.h"
#include "engine/HandEventRelay.h"
#include "engine/InsuranceDesk.h"
#include "engine/RoundContext.h"
#include "engine/RoundRecord.h"
#include "engine/RoundState.h"
#include "engine/SideBetDesk.h"
#include "engine/StakeActions.h"
#include "engine/TableLabels.h"
#include "engine/TableMoney.h"
#include "engine/TableChips.h"

namespace fw {

class CIniManager;

// The round engine of the table: a game from NewGame, its rounds from the bet to the
// settlement, and the table's labels. The table window calls the procedures below and
// reads the state; everything else goes through the ports of the RoundContext.
// Double down, split and surrender, the dealer's play and settlement, insurance and
// the side bets are carried out by the engine's own parts behind it.
class RoundEngine {
public:
    explicit RoundEngine(const RoundContext& context);
    ~RoundEngine();
    RoundEngine(const RoundEngine&) = delete;
    RoundEngine& operator=(const RoundEngine&) = delete;

    // Game and round start.
    void NewGame();
    void NewHand();
    bool ValidateHand();
    void ResetFelt();
    void RemoveBetPlayed();
    // Between rounds, the bet on the circle and the side bet go back to the player's
    // balances and file; in mid-hand nothing moves.
    void ReturnBetsBetweenRounds();
    void EndRound(bool keepBet = false);
    void ClearBettedChips();
    void ResetSideBetDisplay();

    // Labels.
    void UpdateStatus(const std::string& text);
    void UpdateWins();
    void UpdateCurrentBalance(std::int32_t amount);
    void UpdateBetLabel(std::int32_t amount);
    void UpdateGambler(const std::string& name);

    // The player's actions: button 1 hit (or deal), 2 stand, 3 double down, 4 split,
    // 5 surrender; modifier non-zero when Shift, Ctrl or Alt was held.
    void ActionButtonUp(std::int16_t button, std::int16_t modifier);
    void DealToPlayer();
    void Stand();
    void DoubleDown();
    void Split();
    void Surrender();
    void ShowHandArrow();

    // The dealer's play: with no arguments the dealer plays and every hand is settled;
    // revealOnly only turns the hole card and settles insurance and side bets.
    void PlayOutDealerHand(bool revealOnly = false, bool insuranceDone = false);

    // Insurance and side bets.
    void HandleInsurance(bool announce);
    void InsurancePayOut();
    void LoseInsurance();
    void SideBet_Handle();

    // The chips: the window's clicks on the stacks, the circle and the side-bet areas.
    TableChips& Chips() { return chips_; }
    const TableChips& Chips() const { return chips_; }

    // What the window reads.
    const RoundState& State() const { return state_; }
    const PlayerMoney& Money() const { return context_.Money; }
    const cHands& PlayerHands() const { return *playerHands_; }
    const cHand& DealerHand() const { return *dealerHand_; }
    std::int32_t CurrentHand() const { return context_.Cards.CurrentHand; }
    const cDeck* TableShoe() const { return tableShoe_.get(); }
    cDeck* TableShoe() { return tableShoe_.get(); }
    RoundContext& Context() { return context_; }
    // What the last round settled (kept until the next round is dealt).
    const RoundRecord& LastRound() const { return record_; }

    // What the shell and the other windows set.
    void SetGamblerFile(std::function<const CIniManager*()> lookup) { context_.GamblerFile = std::move(lookup); }
    void SetSkipFinishPrompt() { state_.SkipFinishPrompt = true; }
    void SetSkipNextCheck(bool skip) { state_.SkipNextCheck = skip; }

private:
    friend class DealerPlay;
    friend class InsuranceDesk;
    friend class SideBetDesk;
    friend class StakeActions;

    // Game start.
    bool AbandonRoundOrReturnBet(bool skipPrompt);
    bool BringMoneyToTable();
    void Greet();
    // Round start.
    void CheckShuffle();
    void DealOpeningCards();
    void DealCard(cHand& hand, std::int32_t x, std::int32_t y, std::int16_t faceUp);
    void DealNamedCard(cHand& hand, const std::string& name, std::int32_t x, std::int32_t y);
    void SettleSuperSevensAtDeal();
    void PlayerNatural(bool peeked);
    void InsuredDealerBlackjack();

    // The player's turn.
    bool PlayApproved(const char* play);
    cHand* CurrentPlayerHand();
    void HitCurrentHand();
    // A card the engine deals within the round (the next hand's second card).
    void HitInRound(bool engineDeal);
    void DealNextHandSecondCard();
    void MoveOn(bool dealNextHand);
    void SuperSevensThirdCard(const cHand& hand);
    void SixCardWin();
    void SettleBust(std::int32_t index);
    void PlayerBusts();
    // The last hand is done: the dealer plays for the hands still standing, or, when
    // every hand is already settled, only turns the hole card.
    void FinishAfterLastHand();
    void FinishWithoutDealerDraw();
    std::int16_t DealerBlackjackPayIn(std::int32_t index) const;
    bool AnyHandAwaitsDealer() const;

    // Settling one hand: paid (x2, or x2.5 for a blackjack), collected by a PayIn type,
    // or pushed. Each hand is settled once; the play-out passes settled hands over.
    // Each settlement is one win, loss or push of the game, as the player's statistics
    // count it, and the table shows the counts at once.
    void PayHand(std::int32_t index, bool blackjack, HandOutcome outcome);
    void CollectHand(std::int32_t index, std::int16_t payInType, HandOutcome outcome);
    void PushHand(std::int32_t index);
    void RecordSettlement(std::int32_t index, HandOutcome outcome, std::int32_t staked);
    bool Settled(std::int32_t index) const;
    bool StillPlaying(std::uint64_t round) const { return state_.HandInPlay && round_ == round; }

    void TurnHoleCard();
    void PlaySound(const char* effect);
    void LongPause();
    void MediumPause();
    void ShortPause();
    void Refuse(const std::string& message);
    void BindHands();
    cHand& OpeningHand() { return *playerHands_->Item(1); }

    RoundContext context_;
    RoundState state_;
    TableLabels labels_;
    TableMoney money_;
    TableChips chips_;
    HandEventRelay handEvents_;
    InsuranceDesk insurance_;
    SideBetDesk sideBets_;
    StakeActions stakes_;
    DealerPlay dealer_;

    std::unique_ptr<cDeck> tableShoe_;
    std::unique_ptr<cHands> playerHands_;
    std::unique_ptr<cHand> dealerHand_;
    // Hands replaced by a felt reset stay alive until the next round, so a procedure
    // that is still unwinding never reads a released hand.
    std::vector<std::unique_ptr<cHands>> retiredHands_;
    std::vector<std::unique_ptr<cHand>> retiredDealerHands_;
    std::vector<bool> settled_;
    RoundRecord record_;
    std::uint64_t round_ = 0;
    std::string gamblerName_ = "None";
};

}  // namespace fw
