/*
 * Owns the round's parts, built in member order from its own copy of the context, and publishes
 * the hands' and shoe's raw pointers to the cards context after each replacement. Each settlement
 * records one HandResult and marks the hand in settled_, which StartRound and ReplaceHands reset.
 */
#include "engine/RoundTable.h"

#include "cards/PayInType.h"
#include "core/AppError.h"

namespace fw {

// context_ is declared first, so it is copied before the parts that read it. Both hands report
// through handEvents_.
RoundTable::RoundTable(const RoundContext& context)
    : context_(context),
      labels_(context_.View(), context_.Texts),
      money_(context_.Money, context_.Account, labels_, context_.Messages),
      stacks_(context_, labels_),
      bet_(context_, state_, labels_, money_, stacks_),
      sideBets_(context_, state_, labels_, money_, stacks_),
      handEvents_(context_, state_, bet_, labels_),
      shoeDisplay_(context_.View(), context_.Count),
      playerHands_(std::make_unique<cHands>(&handEvents_)),
      dealerHand_(std::make_unique<cHand>(&handEvents_)) {
    BindHands();
}

// Leaves the cards context with no pointers to the objects freed here.
RoundTable::~RoundTable() {
    context_.Cards.PlayerHands = nullptr;
    context_.Cards.DealerHand = nullptr;
    context_.Cards.TableShoe = nullptr;
}

// Must follow every replacement of the three unique_ptrs. tableShoe_ stays null until NewShoe.
void RoundTable::BindHands() {
    context_.Cards.PlayerHands = playerHands_.get();
    context_.Cards.DealerHand = dealerHand_.get();
    context_.Cards.TableShoe = tableShoe_.get();
}

cDeck& RoundTable::NewShoe() {
    tableShoe_ = std::make_unique<cDeck>(context_.Cards, shoeDisplay_);
    BindHands();
    return *tableShoe_;
}

const cHand* RoundTable::CurrentPlayerHand() const {
    return static_cast<const cHands&>(*playerHands_).Item(CurrentHand());
}

// Non-empty hands are parked rather than freed, so pointers that an unwinding procedure still
// holds stay valid until ReleaseReplacedHands. settled_ stays empty until StartRound.
void RoundTable::ReplaceHands() {
    // Hands that never held a card are as good as new ones.
    if (playerHands_->Count() > 0) {
        retiredHands_.push_back(std::move(playerHands_));
        playerHands_ = std::make_unique<cHands>(&handEvents_);
    }
    if (dealerHand_->Count() > 0) {
        retiredDealerHands_.push_back(std::move(dealerHand_));
        dealerHand_ = std::make_unique<cHand>(&handEvents_);
    }
    BindHands();
    settled_.clear();
}

void RoundTable::ReleaseReplacedHands() {
    retiredHands_.clear();
    retiredDealerHands_.clear();
}

void RoundTable::StartRound() {
    ++round_;
    record_ = RoundRecord{};
    settled_.assign(1, false);
}

// Indexes are 1-based, and any index outside settled_ reads as unsettled. With {true, false},
// Settled(1) is true, while Settled(2), Settled(3) and Settled(0) are false.
bool RoundTable::Settled(std::int32_t index) const {
    return index >= 1 && static_cast<std::size_t>(index) <= settled_.size() && settled_[static_cast<std::size_t>(index - 1)];
}

// Every split hand (index above 1) gets kPayInStakeReturned. The opening hand gets
// kPayInDoubleHalf when it was doubled, and kPayInLost otherwise.
std::int16_t RoundTable::DealerBlackjackPayIn(std::int32_t index) const {
    if (index > 1) return kPayInStakeReturned;
    return static_cast<const cHands&>(*playerHands_).Item(1)->DoubleDown() ? kPayInDoubleHalf : kPayInLost;
}

// Staked is read before Payout changes the hand's bet, so the record keeps the bet both before and
// after settlement.
void RoundTable::PayHand(std::int32_t index, bool blackjack, HandOutcome outcome) {
    cHand& hand = *playerHands_->Item(index);
    const std::int32_t staked = hand.Bet();
    hand.Payout(blackjack);
    ++state_.WinsCount;
    RecordSettlement(index, outcome, staked);
    UpdateWins();
}

void RoundTable::CollectHand(std::int32_t index, std::int16_t payInType, HandOutcome outcome) {
    cHand& hand = *playerHands_->Item(index);
    const std::int32_t staked = hand.Bet();
    hand.PayIn(payInType);
    ++state_.LossesCount;
    RecordSettlement(index, outcome, staked);
    UpdateWins();
}

// The bet is left untouched, so Staked and Returned are both that same bet.
void RoundTable::PushHand(std::int32_t index) {
    context_.Account.UpdatePlayerStats(kStatsPush, false);
    ++state_.PushesCount;
    RecordSettlement(index, HandOutcome::Pushed, playerHands_->Item(index)->Bet());
    UpdateWins();
}

// A hand not added through AddUnsettledHand grows settled_. For example, index 3 with one flag
// resizes settled_ to three and sets the third flag.
void RoundTable::RecordSettlement(std::int32_t index, HandOutcome outcome, std::int32_t staked) {
    const cHand& hand = *playerHands_->Item(index);
    record_.Hands.push_back({index, outcome, staked, hand.Bet(), hand.Total(), hand.Count()});
    if (settled_.size() < static_cast<std::size_t>(index)) settled_.resize(static_cast<std::size_t>(index), false);
    settled_[static_cast<std::size_t>(index - 1)] = true;
}

// Needs a shoe from NewShoe. An empty optional throws AppError(kObjectNotSet) before the hand
// changes.
void RoundTable::DealCard(cHand& hand, std::int32_t x, std::int32_t y, std::int16_t faceUp) {
    std::optional<cCard> card = tableShoe_->Deal(x, y, faceUp);
    if (!card) throw AppError(kObjectNotSet);
    hand.Add(*card);
}

void RoundTable::DealNamedCard(cHand& hand, const std::string& name, std::int32_t x, std::int32_t y) {
    std::optional<cCard> card = tableShoe_->DealSpecific(name, x, y, 1);
    if (!card) throw AppError(kObjectNotSet);
    hand.Add(*card);
}

void RoundTable::TurnHoleCard() {
    if (dealerHand_->Count() < 2) return;
    cCard& hole = *(dealerHand_->begin() + 1);
    PlayEffect(SoundEffect::CardFlipped);
    context_.Cards.Images.SetCardStatus(hole.Absolute, 1);
    // Read before FACEUP is overwritten. A card dealt face up was counted then, so only a first
    // turn in counting mode adds to the count.
    const bool wasFaceUp = hole.FACEUP != 0;
    hole.FACEUP = -1;
    context_.Cards.Images.DrawCard(CardSurface::Felt, hole.Absolute, hole.CurX, hole.CurY);
    handEvents_.RefreshHandTotalsIfShown();
    if (wasFaceUp || !context_.Cards.Options.CountingMode()) return;
    context_.Cards.Counting.Add(hole.Count);
    if (tableShoe_) shoeDisplay_.UpdateCurrentCount(std::nullopt);
}

void RoundTable::Refuse(const std::string& message) {
    state_.FirstChoiceBlocked = true;
    context_.Messages.ShowMessage(message);
}

void RoundTable::LongPause() { context_.Waits.Wait(Settings().DealDelayLong); }
void RoundTable::MediumPause() { context_.Waits.Wait(Settings().DealDelayMedium); }
void RoundTable::ShortPause() { context_.Waits.Wait(Settings().DealDelayShort); }

}  // namespace fw
