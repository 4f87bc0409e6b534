/*
 * Loads the rules and options the table starts with. The main settings file names the other files,
 * and each file is then bound and read. The side-bet areas and deal pauses are set from what was
 * read. Then the strategy, counting system and current player are loaded, partly through the
 * hooks. Every read runs as its own guarded step under one label, and a failing step closes the
 * splash before its error goes on. Unusable values land in the loader's problem list, and a final
 * pass repeats the game-options editor's own load.
 */
#include "settings/SettingsLoader.h"

#include <array>
#include <cstdint>

#include "core/Guarded.h"
#include "core/TableView.h"
#include "settings/DisplayHelpers.h"
#include "settings/FileHelpers.h"
#include "settings/GamblerSections.h"
#include "settings/GameOptionsReader.h"
#include "settings/OptionRules.h"
#include "settings/SectionReader.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsLoadHooks.h"
#include "settings/SideBetAreas.h"
#include "settings/TableSettings.h"

namespace fw {

namespace {

constexpr const char* kLabel = "theGame.LoadRulesAndOptions";
}  // namespace

SettingsLoader::SettingsLoader(TableSettings& settings, SettingsFiles& files, TableView& view, Sounds& sounds,
                               CardImages& cards, SettingsLoadHooks& hooks)
    : settings_(settings), files_(files), view_(view), sounds_(sounds), cards_(cards), hooks_(hooks) {}

// Rethrowing keeps the original error for GuardedStep, and IgnoringErrors keeps a failure in
// closing the splash from replacing it.
void SettingsLoader::Step(const std::function<void()>& body) {
    GuardedStep(kLabel, [&] {
        try {
            body();
        } catch (...) {
            // The report must not hide behind the splash window.
            IgnoringErrors([&] { hooks_.CloseSplash(); });
            throw;
        }
    });
}

void SettingsLoader::LoadRulesAndOptions() {
    // The options and rules files are bound only once the main settings file has named
    // them, and the pauses follow the deal speed just read.
    problems_.Clear();
    ReadMainOptions();
    ApplyColours();
    ReadNotices();
    ReadGameOptions();
    ReadHouseRules();
    Step([&] { SetDealPauses(settings_); });
    LoadStrategy();
    LoadCountingSystem();
    BindCurrentPlayer();
    LoadMusicListAndEditorValues();
}

void SettingsLoader::ReadMainOptions() {
    TableSettings& s = settings_;
    const SectionReader main(files_.MainSettings, kOptionsSection, &problems_);
    bool strategyShipped = false;
    // Whether the shipped default strategy file exists decides the TrainingMode default. It also
    // decides whether BasicStrategy defaults to that file or to nothing.
    Step([&] { strategyShipped = FileExists(files_.AbsolutePath(MainDefaults::BasicStrategy)); });
    Step([&] { s.TrainingMode = main.TrueFalse("TrainingMode", strategyShipped); });
    Step([&] {
        s.BasicStrategy = files_.AbsolutePath(
            main.Text("BasicStrategy", strategyShipped ? MainDefaults::BasicStrategy : ""));
    });
    Step([&] {
        s.AgentChar = main.Int16("AgentChar", MainDefaults::AgentChar, OptionRanges::NoCharacter,
                                 OptionRanges::LastCharacter);
    });
    // AgentChar is already limited to 0 to 4. A value of 0 turns AgentOn off, and 1 to 4 turn it
    // on.
    Step([&] { s.AgentOn = s.AgentChar != 0 ? 1 : 0; });
    Step([&] { s.HouseRules = files_.AbsolutePath(main.Text("HouseRules", "")); });
    Step([&] { s.GameOptions = files_.AbsolutePath(main.Text("GameOptions", "")); });
    Step([&] { s.CountingMode = main.TrueFalse("CountingMode", MainDefaults::CountingMode); });
    Step([&] { s.CountingSystem = files_.AbsolutePath(main.Text("CountingSystem", "")); });
    Step([&] { s.Debug = main.YesNoWords("Debug", MainDefaults::Debug); });
    Step([&] { s.PlaySet = files_.AbsolutePath(main.Text("PlaySet", "")); });
}

void SettingsLoader::ApplyColours() {
    const SectionReader main(files_.MainSettings, kOptionsSection, &problems_);
    const std::array<const char*, 3> keys = {"ColorStatus", "ColorBet", "ColorHandCount"};
    // The key's position, 0 to 2, is the display area passed to ApplyDisplayColor. A value outside
    // 0 to 0xFFFFFF is recorded and the default colour used.
    for (int area = 0; area < static_cast<int>(keys.size()); ++area)
        Step([&] {
            ApplyDisplayColor(
                view_,
                static_cast<std::uint32_t>(main.Int32(keys[area], MainDefaults::DisplayColor,
                                                      OptionRanges::LowestColor, OptionRanges::HighestColor)),
                area);
        });
}

void SettingsLoader::ReadNotices() {
    TableSettings& s = settings_;
    // No problem list is given here: only YesNoWords is used, which records nothing, and every
    // notice defaults to on.
    const SectionReader messages(files_.MainSettings, kMessagesSection);
    Step([&] { s.Tours = messages.YesNoWords("Tours", true); });
    Step([&] { s.Colors = messages.YesNoWords("Colors", true); });
    Step([&] { s.Resolution = messages.YesNoWords("Resolution", true); });
    Step([&] { s.NoSoundCard = messages.YesNoWords("NoSoundCard", true); });
    Step([&] { s.NoCurrentPlayer = messages.YesNoWords("NoCurrentPlayer", true); });
}

std::string SettingsLoader::FileOrMainSettings(const std::string& chosen) const {
    // With no file chosen, the main settings file itself supplies that section.
    return chosen.empty() ? files_.MainSettingsPath() : chosen;
}

void SettingsLoader::ReadGameOptions() {
    Step([&] { files_.OptionsFile.Init(FileOrMainSettings(settings_.GameOptions)); });
    // The reader gets Step as its wrapper, so each of its reads is guarded, and a failing one
    // closes the splash just like the reads here.
    GameOptionsReader(settings_, files_, sounds_, cards_, &problems_)
        .ReadAtStartUp(files_.OptionsFile, [&](const std::function<void()>& body) { Step(body); });
}

void SettingsLoader::ReadHouseRules() {
    Step([&] { files_.HouseRulesFile.Init(FileOrMainSettings(settings_.HouseRules)); });
    const SectionReader rules(files_.HouseRulesFile, kHouseRulesSection, &problems_);
    auto read = [&](const RuleKey& rule) {
        // Writes through the rule's member pointer. A value outside the rule's range is recorded
        // and the default used: NumSplits=7, with range 1 to 4, gives 4.
        Step([&] { settings_.*rule.Field = rules.Int16(rule.Key, rule.Default, rule.Lowest, rule.Highest); });
    };
    for (const auto& rule : kTableRuleKeys) read(rule);
    Step([&] { ShowSideBetAreas(settings_, view_); });
    for (const auto& rule : kPlayRuleKeys) read(rule);
}

void SettingsLoader::LoadStrategy() {
    TableSettings& s = settings_;
    Step([&] {
        // A strategy path with no file title turns training mode off, so neither the load nor the
        // label below runs for it.
        if (FileTitle(s.BasicStrategy).empty()) s.TrainingMode = false;
    });
    Step([&] {
        if (s.TrainingMode) hooks_.LoadStrategy(s.BasicStrategy);
    });
    Step([&] {
        // Logging mode names the label whenever it is on. Otherwise the label says whether
        // counting is also on.
        if (s.TrainingMode)
            hooks_.UpdateTrainingMode(s.LoggingMode    ? "Error Logging"
                                      : s.CountingMode ? "Basic/Counting"
                                                       : "Basic");
    });
}

void SettingsLoader::LoadCountingSystem() {
    TableSettings& s = settings_;
    Step([&] {
        if (FileTitle(s.CountingSystem).empty()) s.CountingMode = false;
    });
    Step([&] {
        if (s.CountingMode) hooks_.LoadCountingSystem(s.CountingSystem);
    });
    // When both modes are on, this label is the one that stays.
    Step([&] {
        if (s.CountingMode)
            hooks_.UpdateTrainingMode(s.LoggingMode    ? "Error Logging"
                                      : s.TrainingMode ? "Basic/Counting"
                                                       : "Counting");
    });
}

void SettingsLoader::BindCurrentPlayer() {
    Step([&] {
        // Only the exact word means nobody: "none" is a player of that name.
        const std::string name =
            files_.MainSettings.GetSetting(kCurrentGamblerSection, kCurrentGamblerKey, "None");
        // An unsafe name makes BindGambler throw AppError 52 inside this step, leaving any earlier
        // binding in place.
        if (name != "None") files_.BindGambler(name);
    });
}

// Lists the "*.Mid" files of the Sounds folder as full paths, in the order FindFiles gives them.
std::vector<std::string> SettingsLoader::MusicTracks(const SettingsFiles& files) {
    const auto soundsFolder = files.Paths().Resolve("\\Sounds");
    std::vector<std::string> tracks;
    for (const auto& name : FindFiles(soundsFolder, "*.Mid"))
        tracks.push_back((soundsFolder / name).string());
    return tracks;
}

void SettingsLoader::LoadMusicListAndEditorValues() {
    // What the game-options editor does when it is loaded: it lists the music and reads
    // the options again by its own rules (the table maximum capped), reporting under its
    // own labels and stopping at its first failure.
    Guarded("frmGameOptions.LoadList", [&] { settings_.MusicTracks = MusicTracks(files_); });
    Guarded("frmGameOptions.LoadValues", [&] {
        // OptionsFile is bound again from the current GameOptions path before the editor's read,
        // inside the same guard.
        files_.OptionsFile.Init(FileOrMainSettings(settings_.GameOptions));
        GameOptionsReader(settings_, files_, sounds_, cards_, &problems_).ReadAsEditor(files_.OptionsFile);
    });
}

}  // namespace fw
