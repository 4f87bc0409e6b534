/*
 * Backs the game-options dialog with operations on a shared TableSettings record, the settings
 * files, the sounds, the card images and the music commands, all held by reference. Reads go
 * through GameOptionsReader in its editor mode. A save builds the whole options key list from a
 * copy of the record and takes the copy in only after the file layer accepts the write.
 * BindOptionsFile runs before every read and write so that OptionsFile names the chosen file, or
 * the main settings file when none is chosen. Most operations run inside Guarded, GuardedStep or
 * IgnoringErrors under a dialog label.
 */
#include "settings/GameOptionsEditor.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "core/CardImages.h"
#include "core/Convert.h"
#include "core/Guarded.h"
#include "core/MusicCommands.h"
#include "core/Sounds.h"
#include "settings/DataFileNames.h"
#include "settings/DisplayHelpers.h"
#include "settings/FileHelpers.h"
#include "settings/GameOptionsReader.h"
#include "settings/OptionRules.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLoader.h"
#include "settings/TableSettings.h"

namespace fw {

namespace {

constexpr int kFullVolume = 100;
// One 16-bit channel level. MusicVolume packs the same level into both its low and high halves.
constexpr std::uint32_t kChannelMax = 65535;
constexpr std::int32_t kBetIncrementLowest = 1;
constexpr std::int32_t kBetIncrementHighest = 100;

std::string Number(std::int64_t value) { return std::to_string(value); }

// Clamps a slider value to 0..100: 130 gives 100 and -5 gives 0.
int Percent(int value) { return value < 0 ? 0 : value > kFullVolume ? kFullVolume : value; }

}  // namespace

GameOptionsEditor::GameOptionsEditor(TableSettings& settings, SettingsFiles& files, Sounds& sounds,
                                     CardImages& cards, MusicCommands& music)
    : settings_(settings), files_(files), sounds_(sounds), cards_(cards), music_(music) {}

// MusicTracks is replaced wholesale, and the titles follow its order, so index i of the list names
// MusicTracks[i].
std::vector<std::string> GameOptionsEditor::LoadList() {
    return Guarded("frmGameOptions.LoadList", [&] {
        settings_.MusicTracks = SettingsLoader::MusicTracks(files_);
        std::vector<std::string> titles;
        for (const auto& path : settings_.MusicTracks) titles.push_back(FileTitle(path));
        return titles;
    });
}

// An empty GameOptions means no options file was chosen, so the main settings file serves as one.
void GameOptionsEditor::BindOptionsFile() {
    files_.OptionsFile.Init(settings_.GameOptions.empty() ? files_.MainSettingsPath()
                                                          : settings_.GameOptions);
}

void GameOptionsEditor::ShowName() {
    nameLine_ = settings_.GameOptions.empty() ? "Name: Current" : "Name: " + FileTitle(settings_.GameOptions);
}

// Problems are cleared before each read, so LoadProblems only ever reflects the latest read.
bool GameOptionsEditor::LoadValues() {
    return GuardedStep("frmGameOptions.LoadValues", [&] {
        BindOptionsFile();
        ShowName();
        loadProblems_.Clear();
        GameOptionsReader(settings_, files_, sounds_, cards_, &loadProblems_).ReadAsEditor(files_.OptionsFile);
    });
}

// Skips leading white space, takes one optional sign, then reads digits up to the first non-digit.
// For example, " 25abc" gives 25, "-7" gives -7, "abc" gives 0, and "99999999999" gives
// 2147483647.
std::int32_t GameOptionsEditor::LeadingNumber(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    std::int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // Stopping once past INT32_MAX keeps the int64 from overflowing on a long run of digits.
        if (value > INT32_MAX) break;
    }
    if (value > INT32_MAX) value = INT32_MAX;
    return static_cast<std::int32_t>(negative ? -value : value);
}

// The checks run in a fixed order, and the first that fails is returned. A box with no leading
// number reads as 0 and counts as empty. For example, minimum "50" and maximum "2000" pass the
// first three checks, then are refused with the maximum's text replaced by HighestTableMax.
std::optional<LimitRefusal> GameOptionsEditor::CheckLimits(const GameOptionsControls& controls) {
    using Box = LimitRefusal::Box;
    const std::int32_t tableMin = LeadingNumber(controls.TableMin);
    const std::int32_t tableMax = LeadingNumber(controls.TableMax);
    const std::int32_t increment = LeadingNumber(controls.BetIncrement);
    if (tableMin == 0)
        return LimitRefusal{"Please enter a value for the Table Minimum.", Box::TableMin, std::nullopt};
    if (tableMax == 0)
        return LimitRefusal{"Please enter a value for the Table Maximum.", Box::TableMax, std::nullopt};
    if (tableMin > tableMax)
        return LimitRefusal{"The Table Maximum can't be less than the Table Minimum.", Box::TableMax,
                            std::nullopt};
    if (tableMax > OptionDefaults::HighestTableMax)
        return LimitRefusal{"The Table Maximum can't be more than $1000.\r\nThis was changed to $1,000.",
                            Box::TableMax, Number(OptionDefaults::HighestTableMax)};
    if (increment < kBetIncrementLowest || increment > kBetIncrementHighest)
        return LimitRefusal{"Bet Increments must be between $1 and $100", Box::BetIncrement, std::string()};
    return std::nullopt;
}

std::string GameOptionsEditor::StoredTrack(const std::string& track) {
    // An empty list shows no track: that stores no file rather than a nameless one.
    if (track.empty() || track == kNoTrack) return {};
    // For example, the list entry "Blues" is stored as "\Sounds\Blues.mid".
    return "\\Sounds\\" + track + ".mid";
}

bool GameOptionsEditor::SaveValues(const GameOptionsControls& c) {
    bool written = false;
    // All conversions work on a copy, so a failing control leaves settings_ unchanged and nothing
    // written.
    const bool done = GuardedStep("frmGameOptions.SaveValues", [&] {
        TableSettings taken = settings_;
        taken.NumDecks = ToInt16(c.NumDecks);
        taken.DealSpeed = c.DealSpeed;
        taken.TableMin = ToInt32(c.TableMin);
        taken.TableMax = ToInt32(c.TableMax);
        taken.BetIncrement = ToInt16(c.BetIncrement);
        taken.Sounds = c.Sounds;
        taken.WinLoseSounds = c.WinLoseSounds;
        taken.ToughHands = c.ToughHands;
        taken.ShufflePointText = c.ShufflePoint;
        taken.ShowHandTotals = c.ShowHandTotals;
        taken.RandomizeTracks = c.RandomizeTracks;
        taken.Music = c.Music;
        taken.MusicPause = c.MusicPause;
        taken.LetItRide = c.LetItRide;
        const std::string storedTrack = StoredTrack(c.MusicTrack);

        // Fields the dialog has no control for (NumPlayers, DeckBack, AgentOn under UseWizard,
        // MusicVolume) are written from the current record, so every save rewrites all 19 keys.
        const std::vector<IniEntry> entries = {
            {OptionKeys::NumDecks, Number(taken.NumDecks)},
            {OptionKeys::NumPlayers, Number(taken.NumPlayers)},
            {OptionKeys::DeckBack, Number(taken.DeckBack)},
            {OptionKeys::DealSpeed, taken.DealSpeed},
            {OptionKeys::TableMin, Number(taken.TableMin)},
            {OptionKeys::TableMax, Number(taken.TableMax)},
            {OptionKeys::BetIncrement, Number(taken.BetIncrement)},
            {OptionKeys::Sounds, Number(taken.Sounds)},
            {OptionKeys::WinLoseSounds, Number(taken.WinLoseSounds)},
            {OptionKeys::UseWizard, Number(taken.AgentOn)},
            {OptionKeys::ToughHands, Number(taken.ToughHands)},
            {OptionKeys::ShowHandTotals, Number(taken.ShowHandTotals)},
            {OptionKeys::ShufflePointText, taken.ShufflePointText},
            {OptionKeys::Music, Number(taken.Music)},
            {OptionKeys::MusicFile, storedTrack},
            {OptionKeys::MusicPause, Number(taken.MusicPause)},
            {OptionKeys::RandomizeTracks, Number(taken.RandomizeTracks)},
            {OptionKeys::MusicVolume, Number(taken.MusicVolume)},
            {OptionKeys::LetItRide, Number(taken.LetItRide)},
        };
        BindOptionsFile();
        // A refused write has been reported by the file layer; the record keeps its options.
        written = files_.OptionsFile.SaveSettings(kOptionsSection, entries);
        if (!written) return;
        // The file keeps the relative track path, while the record holds the absolute one.
        taken.MusicFile = files_.AbsolutePath(storedTrack);
        SetDealPauses(taken);
        settings_ = std::move(taken);
    });
    // True only when the guarded step finished and the file layer accepted the write.
    return done && written;
}

// Problems are cleared even when no file is chosen, so a cancelled open shows none.
bool GameOptionsEditor::OpenGameOptions(const std::string& chosen) {
    loadProblems_.Clear();
    return GuardedStep("frmGameOptions.OpenGameOptions", [&] {
        settings_.GameOptions = chosen;
        ShowName();
        // A cancelled choice leaves GameOptions empty, so the name shows "Current" and nothing is
        // read.
        if (chosen.empty()) return;
        // A failed read has already been reported by LoadValues, and the choice is then not
        // written to the main settings file.
        if (!LoadValues()) return;
        files_.MainSettings.SaveSetting(kOptionsSection, MainKeys::GameOptions,
                                        StoredDataName(settings_.GameOptions, kGameOptionsExtension));
    });
}

bool GameOptionsEditor::SaveGameOptions(const std::string& chosen, const GameOptionsControls& controls) {
    return GuardedStep("frmGameOptions.SaveGameOptions", [&] {
        settings_.GameOptions = chosen;
        ShowName();
        if (chosen.empty()) return;
        // Unlike OpenGameOptions, nothing is written to the main settings file, so the chosen file
        // serves only until GameOptions is next set.
        SaveValues(controls);
    });
}

void GameOptionsEditor::BackClicked(int back) {
    Guarded("frmGameOptions.optBacks_Click", [&] {
        // No range check happens here; the value goes straight to the record and the card images.
        settings_.DeckBack = static_cast<std::int16_t>(back);
        cards_.SetCurrentBack(back);
    });
}

void GameOptionsEditor::MusicSwitched(bool on, const std::string& track, bool randomize) {
    Guarded("frmGameOptions.chkMidi_Click", [&] {
        if (!on) {
            music_.StopMusic();
            return;
        }
        // With music on but no track shown, nothing starts.
        if (track.empty()) return;
        // MusicFile is updated even when random tracks are chosen.
        settings_.MusicFile = files_.AbsolutePath(StoredTrack(track));
        if (randomize)
            music_.StartRandomTrack();
        else
            music_.StartMusicFile(settings_.MusicFile);
        // Looping is enabled after either kind of start.
        music_.SetLoopEnabled(true);
    });
}

void GameOptionsEditor::SetVoiceVolume(int percent) {
    settings_.VoiceVolume = static_cast<std::int16_t>(Percent(percent));
    IgnoringErrors([&] { sounds_.SetVoiceVolume(*settings_.VoiceVolume); });
}

void GameOptionsEditor::SetMusicVolume(int percent) {
    // For example, 50% gives lround(32767.5) = 32768 in each half, and 100% gives 65535 in each
    // half, which is -1 as an int32.
    const auto channel = static_cast<std::uint32_t>(std::lround(Percent(percent) * kChannelMax / 100.0));
    settings_.MusicVolume = static_cast<std::int32_t>(channel | (channel << 16));
    IgnoringErrors([&] { fw::SetMidiVolume(sounds_, settings_.MusicVolume); });
}

// An unset voice volume reads as full volume.
int GameOptionsEditor::VoiceVolume() const { return settings_.VoiceVolume.value_or(kFullVolume); }

int GameOptionsEditor::MusicVolume() const {
    // 0 means the volume was never set: the music plays at full volume.
    if (settings_.MusicVolume == 0) return kFullVolume;
    // Only the low half is read: -1 gives 65535, which reads back as 100, and 32768 reads back as
    // 50.
    const auto left = static_cast<std::uint32_t>(settings_.MusicVolume) & kChannelMax;
    return static_cast<int>(std::lround(left * 100.0 / kChannelMax));
}

}  // namespace fw
