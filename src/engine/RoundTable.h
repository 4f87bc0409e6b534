#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/TableShoeDisplay.h"
#include "cards/cDeck.h"
#include "cards/cHand.h"
#include "cards/cHands.h"
#include "core/SoundEffect.h"
#include "engine/ChipStacks.h"
#include "engine/HandEventRelay.h"
#include "engine/RoundContext.h"
#include "engine/RoundRecord.h"
#include "engine/RoundState.h"
#include "engine/SideBetStakes.h"
#include "engine/TableBet.h"
#include "engine/TableLabels.h"
#include "engine/TableMoney.h"

namespace fw {

// The round's shared table: the ports, the round's flags, the chips, the shoe and the
// hands, which hands are settled, the record of the round and its number, and the steps
// every part of the engine settles and deals through. The engine and its parts
// (dealer play, insurance, side bets, stake actions) each receive this one object.
class RoundTable {
public:
    explicit RoundTable(const RoundContext& context);
    ~RoundTable();
    RoundTable(const RoundTable&) = delete;
    RoundTable& operator=(const RoundTable&) = delete;

    RoundContext& Context() { return context_; }
    const RoundContext& Context() const { return context_; }
    RoundState& State() { return state_; }
    const RoundState& State() const { return state_; }
    const TableSettings& Settings() const { return context_.Settings(); }

    // The chips and the money.
    ChipStacks& Stacks() { return stacks_; }
    const ChipStacks& Stacks() const { return stacks_; }
    TableBet& Bet() { return bet_; }
    const TableBet& Bet() const { return bet_; }
    SideBetStakes& SideBets() { return sideBets_; }
    TableMoney& Balances() { return money_; }
    TableLabels& Labels() { return labels_; }
    HandEventRelay& HandEvents() { return handEvents_; }

    // The table's shoe: none before the first game.
    cDeck* Shoe() { return tableShoe_.get(); }
    const cDeck* Shoe() const { return tableShoe_.get(); }
    // A new game's shoe, with the table's status bar, cut card and count display.
    cDeck& NewShoe();

    // The hands.
    cHands& PlayerHands() { return *playerHands_; }
    const cHands& PlayerHands() const { return *playerHands_; }
    cHand& DealerHand() { return *dealerHand_; }
    const cHand& DealerHand() const { return *dealerHand_; }
    cHand& OpeningHand() { return *playerHands_->Item(1); }
    // 1-based index of the hand being played; 0 before the first deal.
    std::int32_t CurrentHand() const { return context_.Cards.CurrentHand; }
    void CurrentHand(std::int32_t index) { context_.Cards.CurrentHand = index; }
    cHand* CurrentPlayerHand() { return playerHands_->Item(CurrentHand()); }
    const cHand* CurrentPlayerHand() const;
    // Fresh hands for the next round. Hands replaced by a felt reset stay alive until the
    // next round, so a procedure that is still unwinding never reads a released hand.
    void ReplaceHands();
    void ReleaseReplacedHands();

    // The round's number and record.
    std::uint64_t RoundNumber() const { return round_; }
    // A round is dealt: a new number, an empty record, one unsettled hand.
    void StartRound();
    // The round numbered so is still being played (a procedure that dealt may have ended it).
    bool StillPlaying(std::uint64_t round) const { return state_.HandInPlay && round_ == round; }
    const RoundRecord& Record() const { return record_; }
    RoundRecord& Record() { return record_; }

    // Settling one hand: paid (x2, or x2.5 for a blackjack), collected by a PayIn type,
    // or pushed. Each hand is settled once; the play-out passes settled hands over.
    // Each settlement is one win, loss or push of the game, as the player's statistics
    // count it, and the table shows the counts at once.
    void PayHand(std::int32_t index, bool blackjack, HandOutcome outcome);
    void CollectHand(std::int32_t index, std::int16_t payInType, HandOutcome outcome);
    void PushHand(std::int32_t index);
    bool Settled(std::int32_t index) const;
    // A split made one more hand, not settled yet.
    void AddUnsettledHand() { settled_.push_back(false); }
    // How a hand lost to a dealer blackjack is collected: only the opening stake is lost
    // to a dealer blackjack the dealer did not peek at.
    std::int16_t DealerBlackjackPayIn(std::int32_t index) const;

    // Dealing from the table shoe onto the felt.
    void DealCard(cHand& hand, std::int32_t x, std::int32_t y, std::int16_t faceUp);
    void DealNamedCard(cHand& hand, const std::string& name, std::int32_t x, std::int32_t y);
    // Turns the dealer's hole card; it is counted once, when first turned.
    void TurnHoleCard();

    // Labels.
    void UpdateStatus(const std::string& text) { labels_.UpdateStatus(text); }
    void UpdateWins() { labels_.UpdateWins(state_.WinsCount, state_.LossesCount, state_.PushesCount); }
    void UpdateCurrentBalance(std::int32_t amount) { labels_.UpdateCurrentBalance(amount); }
    void UpdateBetLabel(std::int32_t amount) { labels_.UpdateBetLabel(amount); }

    // The deal pauses and the effects.
    void LongPause();
    void MediumPause();
    void ShortPause();
    void PlayEffect(SoundEffect effect) { context_.Effects().Play(effect); }
    // The house rules refused a play: the message is shown and the checker told.
    void Refuse(const std::string& message);

private:
    void RecordSettlement(std::int32_t index, HandOutcome outcome, std::int32_t staked);
    void BindHands();

    RoundContext context_;
    RoundState state_;
    TableLabels labels_;
    TableMoney money_;
    ChipStacks stacks_;
    TableBet bet_;
    SideBetStakes sideBets_;
    HandEventRelay handEvents_;
    TableShoeDisplay shoeDisplay_;

    std::unique_ptr<cDeck> tableShoe_;
    std::unique_ptr<cHands> playerHands_;
    std::unique_ptr<cHand> dealerHand_;
    std::vector<std::unique_ptr<cHands>> retiredHands_;
    std::vector<std::unique_ptr<cHand>> retiredDealerHands_;
    std::vector<bool> settled_;
    RoundRecord record_;
    std::uint64_t round_ = 0;
};

}  // namespace fw
