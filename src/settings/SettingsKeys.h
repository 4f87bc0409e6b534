#pragma once
#include <array>
#include <cstdint>

#include "settings/TableSettings.h"

namespace fw {

// The keys of the settings files and the values a missing key stands for. The start-up
// load and the editors that write these files share them, so a key is spelt once.

// A house rule: its key in [House Rules], its field and its default.
struct RuleKey {
    const char* Key;
    std::int16_t TableSettings::*Field;
    std::int16_t Default;
    std::int16_t Lowest;  // the values that name an option; anything else is no value
    std::int16_t Highest;
};

// Read before the side-bet areas are set up.
inline constexpr std::array<RuleKey, 6> kTableRuleKeys = {{
    {"SplitBase", &TableSettings::SplitBase, 2, 1, 2},
    {"NumSplits", &TableSettings::NumSplits, 4, 1, 4},
    {"DoubleDown", &TableSettings::DoubleDown, 1, 1, 3},
    {"DealerPeeks", &TableSettings::DealerPeeks, 1, 0, 2},
    {"Surrender", &TableSettings::Surrender, 1, 1, 2},
    {"Sidebet", &TableSettings::Sidebet, 1, 1, 3},
}};

inline constexpr std::array<RuleKey, 10> kPlayRuleKeys = {{
    {"DoubleDownAfterSplit", &TableSettings::DoubleDownAfterSplit, 1, 0, 1},
    {"DoubleDownSoft", &TableSettings::DoubleDownSoft, 1, 0, 1},
    {"DoubleDownAnyNumber", &TableSettings::DoubleDownAnyNumber, 0, 0, 1},
    {"HitSoft17", &TableSettings::HitSoft17, 0, 0, 1},
    {"ResplitAces", &TableSettings::ResplitAces, 1, 0, 1},
    {"DrawToSplitAce", &TableSettings::DrawToSplitAce, 0, 0, 1},
    {"SixCardPlayerWin", &TableSettings::SixCardPlayerWin, 0, 0, 1},
    {"PlayerLosesTie", &TableSettings::PlayerLosesTie, 0, 0, 1},
    {"PlayerBlackJackAutoWin", &TableSettings::PlayerBlackJackAutoWin, 0, 0, 1},
    {"Insurance", &TableSettings::Insurance, 1, 0, 1},
}};

inline constexpr const char* kHouseRulesSection = "House Rules";
inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kMessagesSection = "Messages";

// [Options] of a game-options file (or the main settings file), in the order they are read.
namespace OptionDefaults {
inline constexpr std::int16_t NumDecks = 1;
inline constexpr std::int16_t NumPlayers = 1;
inline constexpr const char* DealSpeed = "Fast";
inline constexpr std::int32_t TableMin = 5;
inline constexpr std::int32_t TableMax = 10000;
// The options editor never offers a higher table maximum.
inline constexpr std::int32_t HighestTableMax = 1000;
inline constexpr std::int16_t BetIncrement = 5;
inline constexpr bool LoggingMode = false;
inline constexpr std::int16_t Sounds = 1;
inline constexpr std::int16_t WinLoseSounds = 0;
inline constexpr std::int16_t Music = 1;
inline constexpr std::int16_t RandomizeTracks = 1;
inline constexpr const char* MusicFile = "\\Sounds\\Echoes.mid";
inline constexpr std::int32_t MusicVolume = 0;
inline constexpr std::int16_t MusicPause = 1;
inline constexpr std::int16_t DeckBack = 6;
inline constexpr std::int16_t ToughHands = 0;
inline constexpr const char* ShufflePointText = "1/3 Cards Remaining";
inline constexpr std::int16_t ShowHandTotals = 1;
inline constexpr std::int16_t LetItRide = 0;
}  // namespace OptionDefaults

// The ranges a value must lie in to be used.
namespace OptionRanges {
inline constexpr std::int16_t LowestDecks = 1, HighestDecks = 8;
inline constexpr std::int16_t LowestPlayers = 1, HighestPlayers = 7;
inline constexpr std::int32_t LowestBet = 1, HighestBet = 1000000;
inline constexpr std::int16_t LowestIncrement = 1, HighestIncrement = 1000;
inline constexpr std::int16_t FirstBack = 1, LastBack = 6;
inline constexpr std::int16_t Unchecked = 0, Checked = 1;
inline constexpr std::int16_t NoCharacter = 0, LastCharacter = 4;
inline constexpr std::int32_t LowestColor = 0, HighestColor = 0xFFFFFF;
}  // namespace OptionRanges

// [Options] of the main settings file that only it holds.
namespace MainDefaults {
inline constexpr const char* BasicStrategy = "\\DATA\\Single Deck.SBS";
inline constexpr std::int16_t AgentChar = 1;
inline constexpr bool CountingMode = false;
inline constexpr bool Debug = false;
// Yellow, for the three status texts.
inline constexpr std::int32_t DisplayColor = 65535;
}  // namespace MainDefaults

}  // namespace fw
