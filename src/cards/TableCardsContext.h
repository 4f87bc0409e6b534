#pragma once
#include <cstdint>
#include <string>

#include "cards/CardCount.h"
#include "core/CardImages.h"
#include "core/Randomness.h"
#include "core/ShoeOptions.h"
#include "core/SoundEffect.h"
#include "core/TableView.h"

namespace fw {

class cDeck;
class cHand;
class cHands;

// What the shoes and the hand-total texts share with the round engine: the options and
// the count they read and feed, the ports they draw and play through, and the cards on
// the table. Built by the composition root (or a test) and passed by reference to every
// cDeck; it must outlive them. The engine keeps the table fields current. What belongs
// to one shoe (its shuffle point, cut card and status bar) lives in that cDeck.
struct TableCardsContext {
    TableCardsContext(ShoeOptions& options, CardCount& counting, CardImages& images, SoundEffects& effects,
                      TableView& view, Randomness& random)
        : Options(options), Counting(counting), Images(images), Effects(effects), View(view), Random(random) {}

    ShoeOptions& Options;      // CountingMode, ShufflePointText
    CardCount& Counting;       // the one count every shoe feeds
    CardImages& Images;
    SoundEffects& Effects;
    TableView& View;           // the hand-total label
    Randomness& Random;        // every shuffle draw

    // The table's shoe (none before the first game), which the window's repaint reads.
    const cDeck* TableShoe = nullptr;
    // A dealt card was drawn again on the chip area; the felt reset clears it.
    bool ChipAreaHasCards = false;

    // The cards on the table: kept out of a reshuffled shoe and read by the hand-total label.
    cHands* PlayerHands = nullptr;
    cHand* DealerHand = nullptr;
    std::int32_t CurrentHand = 0;  // 1-based index into PlayerHands; 0 before the first deal
    bool DrillsOpen = false;       // the drills build their own hands: the label stays put

    // The hand-total label's text, rebuilt in place after every card so dealing allocates nothing.
    std::string HandTotalCaption;
};

}  // namespace fw
