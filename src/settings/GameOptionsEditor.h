#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/SettingProblems.h"

namespace fw {

class CardImages;
class MusicCommands;
class SettingsFiles;
class Sounds;
struct TableSettings;

// The entries of the options dialog's lists, in the order shown.
inline constexpr std::array<const char*, 5> kDeckChoices = {"1", "2", "4", "6", "8"};
inline constexpr std::array<const char*, 3> kDealSpeeds = {"Slow", "Normal", "Fast"};
inline constexpr std::array<const char*, 7> kShufflePoints = {
    "After Every Round",   "1/2 Cards Remaining", "1/3 Cards Remaining", "1/4 Cards Remaining",
    "1/6 Cards Remaining", "1/8 Cards Remaining", "0 Cards Remaining"};
inline constexpr std::array<const char*, 6> kCardBackCaptions = {"Dots",     "Blue",   "Red",
                                                                 "Mountain", "Checks", "Piano"};
// The music list's entry that stands for no track.
inline constexpr const char* kNoTrack = "None";

// What the options dialog's controls show: the lists' and boxes' texts (empty when a
// list has nothing selected) and the check boxes' states (1 checked).
struct GameOptionsControls {
    std::string NumDecks;
    std::string DealSpeed;
    std::string ShufflePoint;
    std::string TableMin;
    std::string TableMax;
    std::string BetIncrement;
    std::string MusicTrack;
    std::int16_t Sounds = 0;
    std::int16_t WinLoseSounds = 0;
    std::int16_t ToughHands = 0;
    std::int16_t ShowHandTotals = 0;
    std::int16_t Music = 0;
    std::int16_t MusicPause = 0;
    std::int16_t RandomizeTracks = 0;
    std::int16_t LetItRide = 0;
};

// Why OK keeps the dialog open: the message for the player, the box to focus and, when
// the box's text is to change, its new text.
struct LimitRefusal {
    enum class Box { TableMin, TableMax, BetIncrement };
    std::string Message;
    Box Focus;
    std::optional<std::string> NewText;
};

// What the game-options dialog does apart from showing the options: lists the music,
// reads and writes the current options file (*.OPT, or the main settings file when none
// is chosen), checks the table limits, and applies the card back, the music switch and
// the two volumes at once. Each operation reports its own failure under its label.
class GameOptionsEditor {
  public:
    GameOptionsEditor(TableSettings& settings, SettingsFiles& files, Sounds& sounds, CardImages& cards,
                      MusicCommands& music);

    // The titles of the Sounds folder's music files ("*.Mid"), in name order; also
    // rebuilds MusicTracks with their full paths.
    std::vector<std::string> LoadList();
    // Reads the current options file into the record (the table maximum capped at
    // $1,000, the card back put to use). A value that cannot be used keeps its default
    // and is listed in LoadProblems; any other failure stops the read with a report.
    bool LoadValues();
    // The values the last read could not use, each with the default it kept.
    const SettingProblems& LoadProblems() const { return loadProblems_; }
    // The table limits and bet step checked in order; nothing when OK may save.
    static std::optional<LimitRefusal> CheckLimits(const GameOptionsControls& controls);
    // Converts every control, then writes the 19 keys in one replacement of the file and
    // takes them into the record, and sets the deal pauses. A control that does not
    // convert is reported and nothing is written or taken.
    bool SaveValues(const GameOptionsControls& controls);

    // The file the player chose (empty: cancelled, and the main settings file serves).
    // Open reads it and remembers it in the main settings file; Save as writes the
    // controls into it and is not remembered across a restart.
    bool OpenGameOptions(const std::string& chosen);
    bool SaveGameOptions(const std::string& chosen, const GameOptionsControls& controls);

    // Immediate actions: the back design 1 to 6 goes to the table at once; the music
    // switch stops the music or starts the shown track (or random tracks); the sliders
    // (0 to 100) set the character's voice and the music volume.
    void BackClicked(int back);
    void MusicSwitched(bool on, const std::string& track, bool randomize);
    void SetVoiceVolume(int percent);
    void SetMusicVolume(int percent);
    // Where the sliders start: the levels last set, full volume when none was.
    int VoiceVolume() const;
    int MusicVolume() const;

    std::string NameLine() const { return nameLine_; }

    // The text of a number box: its leading whole number, 0 when it has none.
    static std::int32_t LeadingNumber(const std::string& text);

  private:
    void BindOptionsFile();
    void ShowName();
    // The stored form of the shown track: "\Sounds\<title>.mid", empty for none.
    static std::string StoredTrack(const std::string& track);

    TableSettings& settings_;
    SettingsFiles& files_;
    Sounds& sounds_;
    CardImages& cards_;
    MusicCommands& music_;
    std::string nameLine_;
    SettingProblems loadProblems_;
};

}  // namespace fw
