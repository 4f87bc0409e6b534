#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/cCard.h"
#include "cards/TableCardsContext.h"
#include "core/CardImages.h"
#include "core/ShoeDisplay.h"

namespace fw {

// The shoe: one to eight decks, shuffled through the Randomness port and dealt onto a
// surface through the CardImages port. Positions are 1-based; position 1 is the top.
// Each shoe keeps its own shuffle point and shows its status bar, marker and cut card
// on its own display; all shoes feed the one count of the context.
class cDeck {
public:
    cDeck(TableCardsContext& context, ShoeDisplay& display);

    // Stores the number of decks, sets TotalCards and builds a fresh shoe (NewDeck()).
    // Throws AppError overflow when 52 x NumDecks does not fit 16 bits.
    void Init(std::int16_t NumDecks);

    // The surface Deal and DealSpecific draw onto (the felt unless set).
    void PictureBox(CardSurface theBox) { pictureBox_ = theBox; }
    CardSurface PictureBox() const { return pictureBox_; }

    // Builds, shuffles and, when asked, thins a fresh shoe of every card not on the
    // table. Also resets the running count and sets the shuffle point and its marker.
    // Failures are reported as "cDeck.NewDeck".
    void NewDeck(bool ExcludeTableCards = false);
    // Puts the undealt cards in a new random order: one draw per card, bottom up, after
    // reseeding. Plays "cardshuf.wav" when sounds are on.
    void Shuffle();
    static void SortSwap(std::int16_t& a, std::int16_t& b);

    // Deals the top card onto the surface at (x, y); FaceUpDown 1 face up, 0 face down.
    // A face-up card in counting mode adds to the count and refreshes the count display.
    // Reshuffles first (keeping the table's cards out and clearing ShufflePending) when
    // the shoe was never built, is empty or a shuffle is pending.
    // None after a reported failure ("cDeck.Deal").
    std::optional<cCard> Deal(std::int32_t x, std::int32_t y, std::int16_t FaceUpDown,
                              bool NoSound = false);
    // As Deal, taking the first card named CardName, or the top card when none is left.
    // ("cDeck.DealSpecific").
    std::optional<cCard> DealSpecific(std::string_view CardName, std::int32_t x, std::int32_t y,
                                      std::int16_t FaceUpDown, bool NoSound = false);

    // The undealt card at a position, or with that AbsoluteIndex key ("12C"); none after
    // a reported failure ("cDeck.Item").
    cCard* Item(std::int32_t position);
    cCard* Item(std::string_view absoluteIndex);
    cCard* Item(const char* absoluteIndex) { return Item(std::string_view(absoluteIndex)); }
    cCard* Item(const std::string& absoluteIndex) { return Item(std::string_view(absoluteIndex)); }
    cCard* Item(const CardText& absoluteIndex) { return Item(absoluteIndex.view()); }

    std::int16_t Count() const;
    std::int16_t CardsRemaining() const { return Count(); }
    // Percentage of the shoe still undealt, halves to even; 0 when empty.
    std::int16_t PercentDelt() const;
    std::int16_t NumDecks() const { return numDecks_; }
    std::int16_t TotalCards() const { return totalCards_; }

    // Cards remaining at or below which the shoe is reshuffled; -1 after every round.
    std::int32_t ShufflePoint() const { return shufflePoint_; }
    // The next deal reshuffles first (set at round start, cleared by the reshuffle).
    bool ShufflePending() const { return shufflePending_; }
    void ShufflePending(bool pending) { shufflePending_ = pending; }

    // For-each over the undealt cards in shoe order.
    std::vector<cCard>::iterator begin() { return cards_.begin() + static_cast<std::ptrdiff_t>(top_); }
    std::vector<cCard>::iterator end() { return cards_.end(); }
    std::vector<cCard>::const_iterator begin() const { return cards_.begin() + static_cast<std::ptrdiff_t>(top_); }
    std::vector<cCard>::const_iterator end() const { return cards_.end(); }

    // For tests: moves undealt cards to the top of the shoe, the first name on top.
    // Names are card names ("Ace", "10", "King") or short forms ("A", "T", "K"); each
    // takes the first such card below the ones already placed. Throws
    // std::invalid_argument when the shoe holds no such card.
    void StackOnTop(const std::vector<std::string>& names);
    // For tests: the same stacking, applied right after the next NewDeck (a reshuffle
    // at a shuffle point or after every round).
    void StackNextShoe(const std::vector<std::string>& names);

private:
    cCard TakeCardAt(std::size_t index);
    cCard DealTaken(cCard card, std::int32_t x, std::int32_t y, std::int16_t FaceUpDown,
                    bool NoSound);
    void ReshuffleKeepingTableCards();
    void ApplyShufflePoint();
    void BuildCards();
    void RemoveTableCards();
    void ShowCutCard();
    void CountFaceUp(const cCard& card, std::int16_t FaceUpDown);

    TableCardsContext& context_;
    ShoeDisplay& display_;
    std::int32_t shufflePoint_ = 0;
    bool shufflePending_ = false;
    CardSurface pictureBox_ = CardSurface::Felt;
    std::int16_t numDecks_ = 0;
    std::int16_t totalCards_ = 0;
    bool built_ = false;
    std::vector<cCard> cards_;       // undealt cards are cards_[top_..]
    std::size_t top_ = 0;
    std::vector<cCard> scratch_;     // reused by every shuffle
    std::vector<cCard> buildOrder_;  // a fresh shoe before shuffling, made once per size
    std::vector<std::int16_t> order_;
    std::vector<std::string> stackNextShoe_;
};

}  // namespace fw
