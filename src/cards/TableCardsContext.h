#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/CardImages.h"
#include "core/Randomness.h"
#include "core/Sounds.h"
#include "core/TableView.h"
#include "settings/TableSettings.h"
#include "training/CountingState.h"

namespace fw {

class cDeck;
class cHand;
class cHands;

// What the shoes and the hand-total texts share with the round engine: the settings
// and counting state they read, the ports they draw and play through, and the table
// state they test. Built by the composition root (or a test) and passed by reference
// to every cDeck; it must outlive them. The engine keeps the table fields current.
struct TableCardsContext {
    TableCardsContext(TableSettings& settings, CountingState& counting, CardImages& images,
                      Sounds& audio, TableView& view, Randomness& random)
        : Settings(settings), Counting(counting), Images(images), Audio(audio), View(view),
          Random(random) {}

    TableSettings& Settings;   // Sounds, CountingMode, ShufflePointText
    CountingState& Counting;   // CountValues, StartCount, RunningCount
    CardImages& Images;
    Sounds& Audio;
    TableView& View;           // deck-status bar, shuffle-point marker, cut card, hand-total label
    Randomness& Random;        // every shuffle draw

    // Refreshes the count display after a counted card (UpdateCurrentCount); may be empty.
    std::function<void()> UpdateCurrentCount;

    // The table's shoe (none before the first game); the cut card always follows it.
    const cDeck* TableShoe = nullptr;
    // Cards remaining at or below which the shoe is reshuffled; -1 after every round.
    std::int32_t ShufflePoint = 0;
    // The next deal reshuffles first (set at round start, cleared by the reshuffle).
    bool ShufflePending = false;
    // A dealt card was drawn again on the chip area; the felt reset clears it.
    bool ChipAreaHasCards = false;
    // While the flash-card window is open, deals leave the table's bar and count alone.
    bool FlashCardsOpen = false;

    // The cards on the table: kept out of a reshuffled shoe and read by the hand-total label.
    cHands* PlayerHands = nullptr;
    cHand* DealerHand = nullptr;
    std::int32_t CurrentHand = 0;  // 1-based index into PlayerHands; 0 before the first deal
    bool DrillsOpen = false;       // the drills build their own hands: the label stays put

    // The hand-total label's text, rebuilt in place after every card so dealing allocates nothing.
    std::string HandTotalCaption;
};

}  // namespace fw
