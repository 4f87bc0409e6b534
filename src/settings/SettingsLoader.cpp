#include "settings/SettingsLoader.h"

#include <array>
#include <cstdint>

#include "core/Guarded.h"
#include "core/TableView.h"
#include "players/GamblerSections.h"
#include "settings/FileHelpers.h"
#include "settings/DisplayHelpers.h"
#include "settings/GameOptionsReader.h"
#include "settings/OptionRules.h"
#include "settings/SectionReader.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsLoadHooks.h"
#include "settings/TableSettings.h"

namespace fw {

namespace {

constexpr const char* kLabel = "theGame.LoadRulesAndOptions";
constexpr const char* kDefaultStrategy = "\\DATA\\Single Deck.SBS";
constexpr std::int32_t kYellow = 65535;

struct RuleKey {
    const char* key;
    std::int16_t TableSettings::*field;
    std::int16_t defaultValue;
};

// Read before the side-bet areas are set up.
constexpr std::array<RuleKey, 6> kTableRules = {{
    {"SplitBase", &TableSettings::SplitBase, 2},
    {"NumSplits", &TableSettings::NumSplits, 4},
    {"DoubleDown", &TableSettings::DoubleDown, 1},
    {"DealerPeeks", &TableSettings::DealerPeeks, 1},
    {"Surrender", &TableSettings::Surrender, 1},
    {"Sidebet", &TableSettings::Sidebet, 1},
}};

constexpr std::array<RuleKey, 10> kPlayRules = {{
    {"DoubleDownAfterSplit", &TableSettings::DoubleDownAfterSplit, 1},
    {"DoubleDownSoft", &TableSettings::DoubleDownSoft, 1},
    {"DoubleDownAnyNumber", &TableSettings::DoubleDownAnyNumber, 0},
    {"HitSoft17", &TableSettings::HitSoft17, 0},
    {"ResplitAces", &TableSettings::ResplitAces, 1},
    {"DrawToSplitAce", &TableSettings::DrawToSplitAce, 0},
    {"SixCardPlayerWin", &TableSettings::SixCardPlayerWin, 0},
    {"PlayerLosesTie", &TableSettings::PlayerLosesTie, 0},
    {"PlayerBlackJackAutoWin", &TableSettings::PlayerBlackJackAutoWin, 0},
    {"Insurance", &TableSettings::Insurance, 1},
}};

}  // namespace

SettingsLoader::SettingsLoader(TableSettings& settings, SettingsFiles& files, TableView& view, Sounds& sounds,
                               CardImages& cards, SettingsLoadHooks& hooks)
    : settings_(settings), files_(files), view_(view), sounds_(sounds), cards_(cards), hooks_(hooks) {}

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
    const SectionReader main(files_.MainSettings, "Options");
    bool strategyShipped = false;
    Step([&] { strategyShipped = FileExists(files_.AbsolutePath(kDefaultStrategy)); });
    Step([&] { s.TrainingMode = main.TrueFalse("TrainingMode", strategyShipped); });
    Step([&] { s.BasicStrategy = files_.AbsolutePath(main.Text("BasicStrategy", strategyShipped ? kDefaultStrategy : "")); });
    Step([&] { s.AgentChar = main.Int16("AgentChar", 1); });
    Step([&] { s.AgentOn = s.AgentChar != 0 ? 1 : 0; });
    Step([&] { s.HouseRules = files_.AbsolutePath(main.Text("HouseRules", "")); });
    Step([&] { s.GameOptions = files_.AbsolutePath(main.Text("GameOptions", "")); });
    Step([&] { s.CountingMode = main.TrueFalse("CountingMode", false); });
    Step([&] { s.CountingSystem = files_.AbsolutePath(main.Text("CountingSystem", "")); });
    Step([&] { s.Debug = main.YesNoWords("Debug", false); });
    Step([&] { s.PlaySet = files_.AbsolutePath(main.Text("PlaySet", "")); });
}

void SettingsLoader::ApplyColours() {
    const SectionReader main(files_.MainSettings, "Options");
    const std::array<const char*, 3> keys = {"ColorStatus", "ColorBet", "ColorHandCount"};
    for (int area = 0; area < static_cast<int>(keys.size()); ++area)
        Step([&] { ApplyDisplayColor(view_, static_cast<std::uint32_t>(main.Int32(keys[area], kYellow)), area); });
}

void SettingsLoader::ReadNotices() {
    TableSettings& s = settings_;
    const SectionReader messages(files_.MainSettings, "Messages");
    Step([&] { s.Tours = messages.YesNoWords("Tours", true); });
    Step([&] { s.Colors = messages.YesNoWords("Colors", true); });
    Step([&] { s.Resolution = messages.YesNoWords("Resolution", true); });
    Step([&] { s.NoSoundCard = messages.YesNoWords("NoSoundCard", true); });
    Step([&] { s.NoCurrentPlayer = messages.YesNoWords("NoCurrentPlayer", true); });
}

std::string SettingsLoader::FileOrMainSettings(const std::string& chosen) const {
    return chosen.empty() ? files_.MainSettingsPath() : chosen;
}

void SettingsLoader::ReadGameOptions() {
    Step([&] { files_.OptionsFile.Init(FileOrMainSettings(settings_.GameOptions)); });
    GameOptionsReader(settings_, files_, sounds_, cards_)
        .ReadAtStartUp(files_.OptionsFile, [&](const std::function<void()>& body) { Step(body); });
}

void SettingsLoader::ReadHouseRules() {
    Step([&] { files_.HouseRulesFile.Init(FileOrMainSettings(settings_.HouseRules)); });
    const SectionReader rules(files_.HouseRulesFile, "House Rules");
    auto read = [&](const RuleKey& rule) { Step([&] { settings_.*rule.field = rules.Int16(rule.key, rule.defaultValue); }); };
    for (const auto& rule : kTableRules) read(rule);
    Step([&] { ShowSideBetAreas(); });
    for (const auto& rule : kPlayRules) read(rule);
}

void SettingsLoader::ShowSideBetAreas() {
    switch (settings_.Sidebet) {
        case 1:
            view_.SetSideBetAreaVisible(SideBetArea::SuperSevens, false);
            view_.SetSideBetAreaVisible(SideBetArea::OverUnder, false);
            break;
        case 2:
            view_.SetSideBetAreaVisible(SideBetArea::SuperSevens, true);
            view_.SetSideBetAreaVisible(SideBetArea::OverUnder, false);
            view_.BringSideBetAreaToFront(SideBetArea::SuperSevens);
            break;
        case 3:
            view_.SetSideBetAreaVisible(SideBetArea::SuperSevens, false);
            view_.SetSideBetAreaVisible(SideBetArea::OverUnder, true);
            view_.BringSideBetAreaToFront(SideBetArea::OverUnder);
            break;
        default:
            break;
    }
}

void SettingsLoader::LoadStrategy() {
    TableSettings& s = settings_;
    Step([&] {
        if (FileTitle(s.BasicStrategy).empty()) s.TrainingMode = false;
    });
    Step([&] {
        if (s.TrainingMode) hooks_.LoadStrategy(s.BasicStrategy);
    });
    Step([&] {
        if (s.TrainingMode)
            hooks_.UpdateTrainingMode(s.LoggingMode ? "Error Logging" : s.CountingMode ? "Basic/Counting" : "Basic");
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
            hooks_.UpdateTrainingMode(s.LoggingMode ? "Error Logging" : s.TrainingMode ? "Basic/Counting" : "Counting");
    });
}

void SettingsLoader::BindCurrentPlayer() {
    Step([&] {
        // Only the exact word means nobody: "none" is a player of that name.
        const std::string name = files_.MainSettings.GetSetting(kCurrentGamblerSection, kCurrentGamblerKey, "None");
        if (name != "None") files_.BindGambler(name);
    });
}

std::vector<std::string> SettingsLoader::MusicTracks(const SettingsFiles& files) {
    const auto soundsFolder = files.Paths().Resolve("\\Sounds");
    std::vector<std::string> tracks;
    for (const auto& name : FindFiles(soundsFolder, "*.Mid")) tracks.push_back((soundsFolder / name).string());
    return tracks;
}

void SettingsLoader::LoadMusicListAndEditorValues() {
    // What the game-options editor does when it is loaded: it lists the music and reads
    // the options again by its own rules (the table maximum capped), reporting under its
    // own labels and stopping at its first failure.
    Guarded("frmGameOptions.LoadList", [&] { settings_.MusicTracks = MusicTracks(files_); });
    Guarded("frmGameOptions.LoadValues", [&] {
        files_.OptionsFile.Init(FileOrMainSettings(settings_.GameOptions));
        GameOptionsReader(settings_, files_, sounds_, cards_).ReadAsEditor(files_.OptionsFile);
    });
}

}  // namespace fw
