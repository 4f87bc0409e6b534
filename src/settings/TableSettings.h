#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// The one record of house rules, game options, modes, file choices and one-time
// notices. Each field is named after its key in the settings files. Yes/no fields are
// bool; check-box fields hold 1 (checked) or 0; paths are absolute (empty: none chosen).
struct TableSettings {
    // Main settings file, [Options].
    bool TrainingMode = false;
    std::string BasicStrategy;
    std::int16_t AgentChar = 0;
    std::int16_t AgentOn = 0;
    std::string HouseRules;
    std::string GameOptions;
    bool CountingMode = false;
    std::string CountingSystem;
    bool Debug = false;
    std::string PlaySet;

    // Main settings file, [Messages]: true while the notice is still to be shown.
    bool Tours = false;
    bool Colors = false;
    bool Resolution = false;
    bool NoSoundCard = false;
    bool NoCurrentPlayer = false;

    // Game options, [Options].
    std::int16_t NumDecks = 0;
    std::int16_t NumPlayers = 0;
    std::string DealSpeed;
    std::int32_t TableMin = 0;
    std::int32_t TableMax = 0;
    std::int16_t BetIncrement = 0;
    bool LoggingMode = false;
    std::int16_t Sounds = 0;
    std::int16_t WinLoseSounds = 0;
    std::int16_t Music = 0;
    std::int16_t RandomizeTracks = 0;
    std::string MusicFile;
    std::int32_t MusicVolume = 0;
    std::int16_t MusicPause = 0;
    std::int16_t DeckBack = 0;
    std::int16_t ToughHands = 0;
    std::string ShufflePointText;
    std::int16_t ShowHandTotals = 0;
    std::int16_t LetItRide = 0;
    // The character's voice level (0 to 100) the options dialog last set; kept for the
    // run only, unset until then (full volume).
    std::optional<std::int16_t> VoiceVolume;

    // House rules, [House Rules].
    std::int16_t SplitBase = 0;
    std::int16_t NumSplits = 0;
    std::int16_t DoubleDown = 0;
    std::int16_t DealerPeeks = 0;
    std::int16_t Surrender = 0;
    std::int16_t Sidebet = 0;
    std::int16_t DoubleDownAfterSplit = 0;
    std::int16_t DoubleDownSoft = 0;
    std::int16_t DoubleDownAnyNumber = 0;
    std::int16_t HitSoft17 = 0;
    std::int16_t ResplitAces = 0;
    std::int16_t DrawToSplitAce = 0;
    std::int16_t SixCardPlayerWin = 0;
    std::int16_t PlayerLosesTie = 0;
    std::int16_t PlayerBlackJackAutoWin = 0;
    std::int16_t Insurance = 0;

    // Derived from DealSpeed: pauses between deal steps, in milliseconds.
    std::int32_t DealDelayLong = 0;
    std::int32_t DealDelayMedium = 0;
    std::int32_t DealDelayShort = 0;

    // Full paths of the music files (built by the game-options list loader).
    std::vector<std::string> MusicTracks;
};

}  // namespace fw
