#pragma once
#include <cstdint>
#include <vector>

#include "cards/cCard.h"

namespace fw {

class CardImages;
class Randomness;
class CardCount;

// The flash cards' own shoe: the table's number of decks, shuffled through the
// Randomness port and turned up on the flash-card felt. It feeds the one running count
// (a fresh shoe starts it from the start count, every card turned up adds its value)
// and never touches the table's shoe, cut card or status bar.
class FlashCardShoe {
public:
    FlashCardShoe(CardCount& counting, bool countingMode, CardImages& images, Randomness& random);

    // Builds and shuffles a shoe of that many decks; the running count goes back to the
    // start count. Throws AppError overflow when 52 x decks does not fit 16 bits.
    void Init(std::int16_t numDecks);
    // Turns the top card up at (x, y), at once and without the card sound, and counts it. An empty
    // shoe is built and shuffled afresh first, and the count starts again.
    cCard Deal(int x, int y);

    std::int16_t NumDecks() const { return numDecks_; }
    std::int16_t TotalCards() const { return static_cast<std::int16_t>(cards_.size()); }
    std::int16_t CardsRemaining() const { return static_cast<std::int16_t>(cards_.size() - top_); }
    // Percentage of the shoe still undealt, halves to even; 0 when empty.
    std::int16_t PercentDelt() const;
    // The decks left as a player estimates them by eye (never 0).
    double RemainingDecks() const;

    // For tests: the undealt cards, top first.
    std::vector<cCard> Undealt() const { return {cards_.begin() + static_cast<std::ptrdiff_t>(top_), cards_.end()}; }

private:
    void NewDeck();
    void Shuffle();

    CardCount& counting_;
    bool countingMode_;
    CardImages& images_;
    Randomness& random_;
    std::int16_t numDecks_ = 0;
    std::vector<cCard> cards_;  // undealt cards are cards_[top_..]
    std::size_t top_ = 0;
};

}  // namespace fw
