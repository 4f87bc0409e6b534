/*
 * Keeps the shoe as one vector whose undealt part starts at top_: dealing advances top_ instead of
 * erasing, and Shuffle drops the dealt prefix before reordering. NewDeck copies a cached build
 * order, stamps counting values, shuffles, can remove cards the table's hands already hold, and
 * applies any pending test stacking. Deal and DealSpecific reshuffle on demand, then take a card,
 * draw it through the image layer, feed the running count and refresh the status bar and cut card.
 * Failures inside the public entry points are reported through Guarded under the method's name.
 */
#include "cards/cDeck.h"

#include <algorithm>
#include <stdexcept>

#include "cards/ShufflePointTable.h"
#include "cards/cHand.h"
#include "cards/cHands.h"
#include "core/AppError.h"
#include "core/Convert.h"
#include "core/Guarded.h"

namespace fw {

namespace {
constexpr int kCardsPerDeck = 52;
constexpr int kSuits = 4;
constexpr int kRanks = 13;
// The chip area lies over the felt with its top-left corner here.
constexpr int kChipAreaLeft = 356;
constexpr int kChipAreaTop = 279;
}  // namespace

cDeck::cDeck(TableCardsContext& context, ShoeDisplay& display) : context_(context), display_(display) {}

void cDeck::Init(std::int16_t NumDecks) {
    const int total = kCardsPerDeck * NumDecks;
    // NumDecks is 16-bit, so this only trips beyond 630 decks either way: 631 x 52 = 32812, which
    // TotalCards cannot hold.
    if (total > INT16_MAX || total < INT16_MIN) throw AppError(kOverflow);
    numDecks_ = NumDecks;
    totalCards_ = static_cast<std::int16_t>(total);
    NewDeck();
}

void cDeck::NewDeck(bool ExcludeTableCards) {
    Guarded("cDeck.NewDeck", [&] {
        display_.SetCutCardVisible(false);
        cards_.clear();
        top_ = 0;
        order_.clear();
        // A negative size, from a negative NumDecks, is rejected before the shoe is marked built.
        if (totalCards_ < 0) throw AppError(kSubscriptOutOfRange);
        built_ = true;
        context_.Counting.Reset();
        // Read on every new shoe, so the point follows the current option text and deck count; a
        // text that yields no setting keeps the previous point and marker.
        ApplyShufflePoint();
        try {
            BuildCards();
            Shuffle();
        } catch (...) {
            // Never leave a shoe in build order to be dealt: a failed build holds no card.
            cards_.clear();
            top_ = 0;
            throw;
        }
        // Runs after the shuffle, so removing the table's cards leaves the rest in random order.
        if (ExcludeTableCards) RemoveTableCards();
        if (!stackNextShoe_.empty()) {
            std::vector<std::string> names;
            // Swapping empties the pending list first, so the stacking applies to this shoe only
            // and a throw from StackOnTop does not carry over to the next one.
            names.swap(stackNextShoe_);
            StackOnTop(names);
        }
        display_.ShowDeckStatus(PercentDelt());
    });
}

void cDeck::ApplyShufflePoint() {
    const auto setting = ShufflePointFromText(context_.Options.ShufflePointText(), numDecks_,
                                              display_.DeckStatusBarWidth());
    if (!setting) return;
    shufflePoint_ = setting->ShufflePoint;
    display_.SetShufflePointMarker(setting->MarkerX);
}

void cDeck::BuildCards() {
    // The cards in build order are the same for every shoe of this size: made once,
    // then copied; only the counting values are stamped anew.
    if (buildOrder_.size() != static_cast<std::size_t>(totalCards_)) {
        // Rebuilt only when the size differs, that is after Init with another deck count.
        buildOrder_.clear();
        std::int32_t position = 0;
        // Positions run from 1 in deck, suit, rank order: the first card is the Ace of clubs of
        // deck 1 ("1C"), and with two decks the last is the King of spades of deck 2 ("104C").
        for (int deck = 1; deck <= numDecks_; ++deck)
            for (std::int16_t suit = 1; suit <= kSuits; ++suit)
                for (std::int16_t rank = 1; rank <= kRanks; ++rank) buildOrder_.push_back(cCard::Make(rank, suit, ++position));
    }
    cards_.assign(buildOrder_.begin(), buildOrder_.end());
    if (context_.Options.CountingMode()) {
        // Each card's Count comes from its blackjack value, so every picture card shares the ten's
        // counting value.
        for (cCard& card : cards_) card.Count = context_.Counting.ValueOf(card.Value);
    }
}

void cDeck::Shuffle() {
    // Only the undealt cards take part (all of them when NewDeck calls it).
    cards_.erase(cards_.begin(), cards_.begin() + static_cast<std::ptrdiff_t>(top_));
    top_ = 0;
    order_.resize(cards_.size());
    // order_ holds 1-based positions into cards_, matching RandomBetween's 1..i range.
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<std::int16_t>(i + 1);
    context_.Random.Reseed();
    // Swaps each slot, bottom up, with a random slot at or above the top, itself included; with
    // three cards, i = 3 draws j from 1..3, i = 2 from 1..2, and i = 1 always gives 1.
    for (std::size_t i = order_.size(); i >= 1; --i) {
        const int j = RandomBetween(context_.Random, 1, static_cast<int>(i));
        SortSwap(order_[i - 1], order_.at(static_cast<std::size_t>(j - 1)));
    }
    scratch_.clear();
    // Builds the new order in the reused scratch vector, then swaps buffers, so neither
    // reallocates once both have grown to the shoe size.
    for (std::int16_t from : order_) scratch_.push_back(cards_.at(static_cast<std::size_t>(from - 1)));
    cards_.swap(scratch_);
    top_ = 0;
    context_.Effects.Play(SoundEffect::Shuffle);
}

void cDeck::SortSwap(std::int16_t& a, std::int16_t& b) { std::swap(a, b); }

void cDeck::RemoveTableCards() {
    // A card counts as on the table when any player hand or the dealer hand holds one with the
    // same AbsoluteIndex; the keys differ per build position, so equal cards from different decks
    // are told apart.
    auto onTable = [&](const cCard& card) {
        auto inHand = [&](const cHand* hand) {
            if (!hand) return false;
            for (const cCard& held : *hand)
                if (held.AbsoluteIndex == card.AbsoluteIndex) return true;
            return false;
        };
        if (context_.PlayerHands)
            for (const cHand& hand : *context_.PlayerHands)
                if (inHand(&hand)) return true;
        return inHand(context_.DealerHand);
    };
    // top_ is 0 after the shuffle, so the undealt range tested here is the whole shoe.
    cards_.erase(std::remove_if(begin(), end(), onTable), cards_.end());
}

void cDeck::ReshuffleKeepingTableCards() {
    // Whatever called for it, this reshuffle is the one a pending shuffle waited for.
    shufflePending_ = false;
    context_.Counting.Reset();
    // ExcludeTableCards keeps cards already in hands from being dealt a second time out of the new
    // shoe.
    NewDeck(true);
}

std::optional<cCard> cDeck::Deal(std::int32_t x, std::int32_t y, std::int16_t FaceUpDown, bool NoSound) {
    return Guarded("cDeck.Deal", [&]() -> std::optional<cCard> {
        if (!built_ || Count() == 0 || shufflePending_) ReshuffleKeepingTableCards();
        // Still empty here when the table holds every card of the shoe, or when NewDeck reported a
        // failure and left no cards.
        if (Count() == 0) throw AppError(kSubscriptOutOfRange);
        // The card leaves the shoe before it is drawn, so the status bar and cut card below
        // already reflect one card fewer.
        cCard card = DealTaken(TakeCardAt(top_), x, y, FaceUpDown, NoSound);
        display_.ShowDeckStatus(PercentDelt());
        CountFaceUp(card, FaceUpDown);
        ShowCutCard();
        return card;
    });
}

std::optional<cCard> cDeck::DealSpecific(std::string_view CardName, std::int32_t x, std::int32_t y,
                                         std::int16_t FaceUpDown, bool NoSound) {
    return Guarded("cDeck.DealSpecific", [&]() -> std::optional<cCard> {
        // Unlike Deal, a shoe that was never built is an error here rather than a reason to build
        // one.
        if (!built_) throw AppError(kObjectNotSet);
        if (Count() == 0 || shufflePending_) ReshuffleKeepingTableCards();
        if (Count() == 0) throw AppError(kSubscriptOutOfRange);
        auto named = std::find_if(begin(), end(), [&](const cCard& c) { return c.Name == CardName; });
        // A name with no undealt match falls back to the top card, so a card is dealt whenever any
        // remain.
        const std::size_t index = named == end() ? top_ : static_cast<std::size_t>(named - cards_.begin());
        cCard card = DealTaken(TakeCardAt(index), x, y, FaceUpDown, NoSound);
        display_.ShowDeckStatus(PercentDelt());
        CountFaceUp(card, FaceUpDown);
        ShowCutCard();
        return card;
    });
}

cCard cDeck::TakeCardAt(std::size_t index) {
    cCard card = std::move(cards_[index]);
    // Close the gap from above: the cards over it move down one place.
    std::move_backward(cards_.begin() + static_cast<std::ptrdiff_t>(top_),
                       cards_.begin() + static_cast<std::ptrdiff_t>(index),
                       cards_.begin() + static_cast<std::ptrdiff_t>(index + 1));
    // Slot top_ now holds a leftover copy, and advancing top_ drops it. Example: with top_ 0,
    // taking index 2 moves cards 0 and 1 into slots 1 and 2, and the shoe then starts at slot 1.
    ++top_;
    return card;
}

cCard cDeck::DealTaken(cCard card, std::int32_t x, std::int32_t y, std::int16_t FaceUpDown, bool NoSound) {
    // Any nonzero FaceUpDown is recorded on the card as -1.
    card.FACEUP = FaceUpDown != 0 ? -1 : 0;
    if (!NoSound) context_.Effects.Play(SoundEffect::CardPlaced);
    context_.Images.SetCardStatus(card.Absolute, FaceUpDown);
    context_.Images.DealCard(pictureBox_, card.Absolute, x, y);
    // Only the felt lies under the chip area; other surfaces are separate windows.
    if (pictureBox_ == CardSurface::Felt && x + kCardWidth > kChipAreaLeft && y + kCardHeight > kChipAreaTop) {
        // Example: a card dealt at (300, 200) reaches x 371 and y 296, past both edges, so it is
        // also drawn at (-56, -79) on the chip area, partly off its top-left.
        context_.Images.DrawCard(CardSurface::ChipArea, card.Absolute, x - kChipAreaLeft, y - kChipAreaTop);
        context_.ChipAreaHasCards = true;
    }
    card.CurX = x;
    card.CurY = y;
    return card;
}

void cDeck::CountFaceUp(const cCard& card, std::int16_t FaceUpDown) {
    // Only FaceUpDown exactly 1 counts, so a card dealt face down adds nothing.
    if (FaceUpDown != 1 || !context_.Options.CountingMode()) return;
    context_.Counting.Add(card.Count);
    display_.UpdateCurrentCount(std::nullopt);
}

// Example: with a shuffle point of 52, the cut card shows at 52 cards left and is hidden at 53.
void cDeck::ShowCutCard() { display_.SetCutCardVisible(shufflePoint_ >= CardsRemaining()); }

cCard* cDeck::Item(std::int32_t position) {
    return Guarded("cDeck.Item", [&]() -> cCard* {
        if (position < 1 || position > Count()) throw AppError(kSubscriptOutOfRange);
        // Position 1 maps to slot top_, the first undealt card.
        return &cards_[top_ + static_cast<std::size_t>(position - 1)];
    });
}

cCard* cDeck::Item(std::string_view absoluteIndex) {
    return Guarded("cDeck.Item", [&]() -> cCard* {
        auto found = std::find_if(begin(), end(), [&](const cCard& c) { return c.AbsoluteIndex == absoluteIndex; });
        if (found == end()) throw AppError(kSubscriptOutOfRange);
        // The pointer points into cards_, so a later deal, shuffle or new shoe can leave it
        // pointing at a different card.
        return &*found;
    });
}

// Dealt cards stay in cards_ below top_, so the undealt count is the difference.
std::int16_t cDeck::Count() const { return static_cast<std::int16_t>(cards_.size() - top_); }

std::int16_t cDeck::PercentDelt() const {
    if (Count() == 0 || totalCards_ <= 0) return 0;
    // Example: 13 of 104 cards left is 12.5, which rounds to 12.
    return static_cast<std::int16_t>(RoundHalfEven(static_cast<double>(Count()) / totalCards_ * 100.0));
}

void cDeck::StackOnTop(const std::vector<std::string>& names) {
    std::size_t place = top_;
    for (const std::string& name : names) {
        const std::int16_t rank = FaceValueNamed(name);
        // The search starts below the cards already placed, so a repeated name takes the next
        // matching card; an unknown name (rank 0) matches nothing and throws.
        auto found = std::find_if(cards_.begin() + static_cast<std::ptrdiff_t>(place), cards_.end(),
                                  [&](const cCard& c) { return rank != 0 && c.FaceValue == rank; });
        if (found == cards_.end()) throw std::invalid_argument("no undealt card named " + name);
        // The rotation lifts the found card to place and shifts the cards in between down one,
        // keeping their order.
        std::rotate(cards_.begin() + static_cast<std::ptrdiff_t>(place), found, found + 1);
        ++place;
    }
}

// Replaces any earlier pending list; the next NewDeck applies it and clears it.
void cDeck::StackNextShoe(const std::vector<std::string>& names) { stackNextShoe_ = names; }

}  // namespace fw
