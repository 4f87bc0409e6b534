/*
 * Builds the flash-card shoe deck by deck in suit and rank order, stamps count values when
 * counting mode is on, then shuffles. cards_ keeps every card and top_ marks the next one, so
 * dealing only advances top_. Deal rebuilds an empty shoe before turning a card up and adding its
 * value to the running count.
 */
#include "training/FlashCardShoe.h"

#include <utility>

#include "cards/RemainingDecks.h"
#include "core/AppError.h"
#include "core/CardImages.h"
#include "core/Convert.h"
#include "core/Randomness.h"
#include "cards/CardCount.h"

namespace fw {

namespace {
constexpr int kCardsPerDeck = 52;
constexpr std::int16_t kSuits = 4;
constexpr std::int16_t kRanks = 13;
constexpr int kFaceUp = 1;
}  // namespace

FlashCardShoe::FlashCardShoe(CardCount& counting, bool countingMode, CardImages& images, Randomness& random)
    : counting_(counting), countingMode_(countingMode), images_(images), random_(random) {}

void FlashCardShoe::Init(std::int16_t numDecks) {
    const int total = kCardsPerDeck * numDecks;
    // 630 decks make 32760 cards and fit; 631 make 32812 and throw, and so does a negative count.
    if (total > INT16_MAX || total < 0) throw AppError(kOverflow);
    numDecks_ = numDecks;
    NewDeck();
}

void FlashCardShoe::NewDeck() {
    cards_.clear();
    top_ = 0;
    counting_.Reset();
    std::int32_t position = 0;
    for (int deck = 1; deck <= numDecks_; ++deck)
        for (std::int16_t suit = 1; suit <= kSuits; ++suit)
            for (std::int16_t rank = 1; rank <= kRanks; ++rank) {
                // Positions run on across decks, so two decks number their cards 1 to 104.
                cCard card = cCard::Make(rank, suit, ++position);
                if (countingMode_) card.Count = counting_.ValueOf(card.Value);
                cards_.push_back(card);
            }
    Shuffle();
}

void FlashCardShoe::Shuffle() {
    // One draw per card, bottom up, after reseeding: the shoe's own shuffle.
    random_.Reseed();
    // Each position i, from the last down to 1, swaps with a position j drawn between 1 and i. An
    // empty shoe skips the loop.
    for (std::size_t i = cards_.size(); i >= 1; --i) {
        const int j = RandomBetween(random_, 1, static_cast<int>(i));
        std::swap(cards_[i - 1], cards_.at(static_cast<std::size_t>(j - 1)));
    }
}

cCard FlashCardShoe::Deal(int x, int y) {
    if (CardsRemaining() == 0) NewDeck();
    // A second empty check covers a rebuild that produced no cards, as with zero decks.
    if (CardsRemaining() == 0) throw AppError(kSubscriptOutOfRange);
    cCard card = cards_[top_++];
    card.FACEUP = -1;
    images_.SetCardStatus(card.Absolute, kFaceUp);
    // Turned up in place: a card travelling from the shoe would hold a nested wait in
    // every timed flip, dropping the player's clicks and holding up the other timers.
    images_.DrawCard(CardSurface::FlashCards, card.Absolute, x, y);
    card.CurX = x;
    card.CurY = y;
    // Counting uses the value stamped at build time, and only while counting mode is on.
    if (countingMode_) counting_.Add(card.Count);
    return card;
}

std::int16_t FlashCardShoe::PercentDelt() const {
    if (CardsRemaining() == 0 || cards_.empty()) return 0;
    // 13 of 104 cards undealt gives 12.5, which rounds to even 12.
    return static_cast<std::int16_t>(RoundHalfEven(static_cast<double>(CardsRemaining()) / TotalCards() * 100.0));
}

double FlashCardShoe::RemainingDecks() const { return RemainingDecksFor(CardsRemaining()); }

}  // namespace fw
