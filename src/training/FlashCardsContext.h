#pragma once
#include <functional>

namespace fw {

class CardImages;
class Guide;
class Randomness;
class Timers;
class CardCount;
struct TableSettings;

// Everything the flash cards work with, handed over by the composition root.
struct FlashCardsContext {
    const TableSettings& settings;  // NumDecks, CountingMode, CountingSystem
    CardCount& counting;        // the one running count, borrowed while the window is open
    CardImages& images;             // the flash-card felt
    Randomness& random;             // the shuffles
    Timers& timers;                 // the automatic flips
    Guide& guide;                   // the character: busy, help
    // After closing, with the table's count put back: the table's count display shows
    // it again when a game is under way. May be empty.
    std::function<void()> afterClose;
};

}  // namespace fw
