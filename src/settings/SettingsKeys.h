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

// The side-bet key as the house-rules editor writes it; reads match it to "Sidebet".
inline constexpr const char* kSideBetWrittenKey = "SideBet";
// Kept in every rules file the editor writes, always 0: no rule uses them.
inline constexpr const char* kDealerBlackJackAutoWinKey = "DealerBlackJackAutoWin";
inline constexpr const char* kDealHoleCardFaceUpKey = "DealHoleCardFaceUp";
inline constexpr const char* kDealerNoHoleCardKey = "DealerNoHoleCard";

inline constexpr const char* kHouseRulesSection = "House Rules";
inline constexpr const char* kPlaySetSection = "Play Set";
inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kMessagesSection = "Messages";

// The keys of [Options] in a game-options file (or the main settings file).
namespace OptionKeys {
inline constexpr const char* NumDecks = "NumDecks";
inline constexpr const char* NumPlayers = "NumPlayers";
inline constexpr const char* DealSpeed = "DealSpeed";
inline constexpr const char* TableMin = "TableMin";
inline constexpr const char* TableMax = "TableMax";
inline constexpr const char* BetIncrement = "BetIncrement";
inline constexpr const char* LoggingMode = "LoggingMode";
inline constexpr const char* Sounds = "Sounds";
inline constexpr const char* WinLoseSounds = "WinLoseSounds";
inline constexpr const char* Music = "Music";
inline constexpr const char* RandomizeTracks = "RandomizeTracks";
inline constexpr const char* MusicFile = "MusicFile";
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* MusicPause = "MusicPause";
inline constexpr const char* DeckBack = "DeckBack";
inline constexpr const char* ToughHands = "ToughHands";
inline constexpr const char* ShufflePointText = "ShufflePointText";
inline constexpr const char* ShowHandTotals = "ShowHandTotals";
inline constexpr const char* LetItRide = "LetItRide";
inline constexpr const char* UseWizard = "UseWizard";
}  // namespace OptionKeys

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
// The keys of [Play Set] in a play-set file, and the [Options] keys of the main settings
// file that name the current files.
namespace PlaySetKeys {
inline constexpr const char* Strategy = "Strategy";
inline constexpr const char* CountingSystem = "CountingSystem";
inline constexpr const char* HouseRules = "HouseRules";
inline constexpr const char* GameOptions = "GameOptions";
}  // namespace PlaySetKeys
namespace MainKeys {
inline constexpr const char* TrainingMode = "TrainingMode";
inline constexpr const char* BasicStrategy = "BasicStrategy";
inline constexpr const char* HouseRules = "HouseRules";
inline constexpr const char* GameOptions = "GameOptions";
inline constexpr const char* CountingMode = "CountingMode";
inline constexpr const char* CountingSystem = "CountingSystem";
inline constexpr const char* PlaySet = "PlaySet";
}  // namespace MainKeys

// [Options] of the main settings file that only it holds.
namespace MainDefaults {
inline constexpr const char* BasicStrategy = "\\DATA\\Single Deck.SBS";
inline constexpr std::int16_t AgentChar = 1;
inline constexpr bool CountingMode = false;
inline constexpr bool Debug = false;
// Yellow, for the three status texts.
inline constexpr std::int32_t DisplayColor = 65535;
}  // namespace MainDefaults

// [Window] of the main settings file: the table window's size as the player left it,
// in pixels of its inner area (menu bar included).
inline constexpr const char* kWindowSection = "Window";
namespace WindowKeys {
inline constexpr const char* TableWidth = "TableWidth";
inline constexpr const char* TableHeight = "TableHeight";
}  // namespace WindowKeys

}  // namespace fw
