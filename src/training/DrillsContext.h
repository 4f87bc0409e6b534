#pragma once
#include <cstdint>
#include <functional>

namespace fw {

class CardImages;
class ErrorLog;
class Guide;
class Prompts;
class Randomness;
class SoundEffects;
class StrategyTable;
struct TableSettings;

// What the drills read of the table when they judge a play: the house rules' money and
// hand tests look at the table's hands and balance, not at the drill.
struct DrillsTableState {
    std::int32_t TableBalance = 0;
    std::int32_t NumberOfHands = 0;
    std::int32_t CurrentHand = 0;
};

// Everything the strategy drills work with, handed over by the composition root.
struct DrillsContext {
    const TableSettings& settings;   // BasicStrategy, LoggingMode and the house rules
    const StrategyTable& strategy;   // the strategy in use, unsaved edits included
    ErrorLog& errorLog;              // logging mode's log
    Prompts& prompts;                // the explanations and the congratulation
    SoundEffects& effects;           // the wrong-play effect of logging mode
    CardImages& images;              // the drills' felt
    Randomness& random;              // pictures and the random order
    Guide& guide;                    // the character: busy, placing, help
    std::function<DrillsTableState()> tableState;
    // Marks the drills open or closed for the table: while open, the hand-total label
    // is not refreshed and no statistics are recorded.
    std::function<void(bool)> setDrillsOpen;
};

}  // namespace fw
