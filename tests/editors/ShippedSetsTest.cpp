/*
 * Checks the data files shipped under FELTWISE_ASSETS against kGames, where each game's .SET, .HRL
 * and .OPT files share its title. ShippedFolder copies the shipped Data files into the test app
 * folder. ShippedSetTest loads each set, puts it to use and runs SettingsLoader, then checks the
 * rules, the modes and that the strategy and counting files handed to the hooks load.
 * ShippedRulesTest reads each rules and options file through the editors and expects a save to
 * write the rules file back unchanged. The last test ties the shipped .SET files to the kGames
 * table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "doubles/RecordingCardImages.h"
#include "doubles/RecordingTableView.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/SimpleDoubles.h"
#include "editors/EditorFolder.h"
#include "editors/RecordingMusic.h"
#include "settings/FileHelpers.h"
#include "settings/GameOptionsEditor.h"
#include "settings/HouseRulesEditor.h"
#include "settings/PlaySetsEditor.h"
#include "settings/SettingsLoadHooks.h"
#include "settings/SettingsLoader.h"
#include "training/CountingSystem.h"
#include "training/StrategyTable.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

const fs::path kShippedData = fs::path(FELTWISE_ASSETS) / "Data";

// Records the strategy and counting system paths SettingsLoader hands over, so the test can load
// those files afterwards. The other hooks do nothing.
class LoadingHooks : public SettingsLoadHooks {
  public:
    std::vector<std::string> strategies, systems;
    void LoadStrategy(const std::string& path) override { strategies.push_back(path); }
    void LoadCountingSystem(const std::string& path) override { systems.push_back(path); }
    void UpdateTrainingMode(const std::string&) override {}
    void CloseSplash() override {}
};

// Expected values for one shipped game. title is the shared file title of its set, rules and
// options, and strategy the expected strategy file title.
struct ShippedGame {
    const char* title;
    std::int16_t decks;
    std::int16_t hitSoft17;
    std::int16_t doubleAfterSplit;
    std::int16_t surrender;
    const char* strategy;
};

// Seven entries. The last test expects exactly this many shipped .SET files, each titled as one of
// these.
const ShippedGame kGames[] = {
    {"Six Deck S17 DAS Late Surrender", 6, 0, 1, 2, "Multi Deck S17"},
    {"Eight Deck H17 DAS Late Surrender", 8, 1, 1, 2, "Multi Deck H17"},
    {"Double Deck S17 DAS", 2, 0, 1, 1, "Double Deck"},
    {"Single Deck S17 DAS", 1, 0, 1, 1, "Single Deck"},
    {"Single Deck S17 No DAS", 1, 0, 0, 1, "Single Deck No DAS"},
    // No published chart fits these: their charts are computed for their rules.
    {"Double Deck H17 DAS", 2, 1, 1, 1, "Double Deck H17"},
    {"Single Deck H17 No DAS", 1, 1, 0, 1, "Single Deck H17 No DAS"},
};

// An app folder holding a copy of the shipped data files.
struct ShippedFolder : test::EditorFolder {
    test::ScriptedPrompts prompts;
    test::RecordingTableView view;
    test::RecordingSounds sounds;
    test::RecordingCardImages cards;
    test::RecordingMusic music;
    LoadingHooks hooks;

    // Copies the shipped Data files one level deep into the test app folder.
    ShippedFolder() {
        for (const auto& entry : fs::directory_iterator(kShippedData))
            fs::copy_file(entry.path(), app.Path() / "Data" / entry.path().filename());
    }
};

class ShippedSetTest : public ::testing::TestWithParam<ShippedGame> {};

TEST_P(ShippedSetTest, PutToUseItLoadsItsRulesOptionsStrategyAndCount) {
    const ShippedGame& game = GetParam();
    ShippedFolder folder;
    folder.settings.PlaySet = folder.InApp(std::string("Data/") + game.title + ".SET");
    PlaySetsEditor sets(folder.settings, folder.files, folder.prompts);
    const PlaySetControls shown = sets.LoadValues();
    // The message streams only on failure, so front() is reached only when some prompt was
    // recorded.
    EXPECT_TRUE(folder.prompts.said.empty()) << folder.prompts.said.front().text;
    EXPECT_EQ(shown.HouseRules, game.title);
    EXPECT_EQ(shown.GameOptions, game.title);
    EXPECT_EQ(shown.Strategy, game.strategy);
    EXPECT_EQ(shown.CountingSystem, "Hi-Lo");
    ASSERT_TRUE(sets.PutToUse(shown));

    SettingsLoader(folder.settings, folder.files, folder.view, folder.sounds, folder.cards, folder.hooks)
        .LoadRulesAndOptions();
    // Runs the start-up loader on the stored choices, so the checks below see the files as a fresh
    // start would read them.
    EXPECT_TRUE(folder.errors.reports.empty()) << folder.errors.reports.front().label;
    const TableSettings& s = folder.settings;
    EXPECT_EQ(s.NumDecks, game.decks);
    EXPECT_EQ(s.HitSoft17, game.hitSoft17);
    EXPECT_EQ(s.DoubleDownAfterSplit, game.doubleAfterSplit);
    EXPECT_EQ(s.Surrender, game.surrender);
    // Every shipped game is expected to share these two rules, whatever its deck count.
    EXPECT_EQ(s.ResplitAces, 0);
    EXPECT_EQ(s.NumSplits, 3);
    EXPECT_TRUE(s.TrainingMode);
    EXPECT_TRUE(s.CountingMode);
    EXPECT_EQ(FileTitle(s.HouseRules), game.title);
    EXPECT_EQ(FileTitle(s.GameOptions), game.title);
    ASSERT_EQ(folder.hooks.strategies.size(), 1u);
    EXPECT_EQ(FileTitle(folder.hooks.strategies[0]), game.strategy);
    ASSERT_EQ(folder.hooks.systems.size(), 1u);
    EXPECT_EQ(FileTitle(folder.hooks.systems[0]), "Hi-Lo");

    // The files the hooks were handed load as strategy and counting system.
    CIniManager strategyFile, countFile;
    strategyFile.Init(folder.hooks.strategies[0]);
    countFile.Init(folder.hooks.systems[0]);
    StrategyTable strategy;
    CountingSystem count;
    EXPECT_NO_THROW(strategy.Load(strategyFile));
    EXPECT_NO_THROW(count.Load(countFile));
}

class ShippedRulesTest : public ::testing::TestWithParam<ShippedGame> {};

TEST_P(ShippedRulesTest, TheEditorsReadItsFilesWithoutComplaint) {
    const ShippedGame& game = GetParam();
    ShippedFolder folder;
    folder.settings.HouseRules = folder.InApp(std::string("Data/") + game.title + ".HRL");
    folder.settings.GameOptions = folder.InApp(std::string("Data/") + game.title + ".OPT");
    HouseRulesEditor rules(folder.settings, folder.files);
    GameOptionsEditor options(folder.settings, folder.files, folder.sounds, folder.cards, folder.music);
    EXPECT_TRUE(rules.LoadValues());
    EXPECT_TRUE(options.LoadValues());
    EXPECT_TRUE(folder.errors.reports.empty());
    EXPECT_EQ(folder.settings.NumDecks, game.decks);
    EXPECT_EQ(folder.settings.HitSoft17, game.hitSoft17);
    EXPECT_EQ(folder.settings.DoubleDownAfterSplit, game.doubleAfterSplit);
    EXPECT_EQ(folder.settings.Surrender, game.surrender);
    // The editor writes back what it read, key for key.
    const std::string before = folder.Read(std::string("Data/") + game.title + ".HRL");
    ASSERT_TRUE(rules.SaveValues(HouseRulesControls::From(folder.settings)));
    EXPECT_EQ(folder.Read(std::string("Data/") + game.title + ".HRL"), before);
}

// Keeps only letters and digits, so "Six Deck S17 DAS Late Surrender" becomes
// SixDeckS17DASLateSurrender. The unsigned char cast keeps isalnum defined for characters above
// 127.
std::string TestName(const ::testing::TestParamInfo<ShippedGame>& info) {
    std::string name;
    for (char c : std::string(info.param.title))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Games, ShippedSetTest, ::testing::ValuesIn(kGames), TestName);
INSTANTIATE_TEST_SUITE_P(Games, ShippedRulesTest, ::testing::ValuesIn(kGames), TestName);

// Equal counts plus every distinct title found means the shipped sets are exactly the games
// listed, with none missing or extra.
TEST(ShippedSets, EveryShippedPlaySetIsOneOfTheGamesAbove) {
    std::vector<std::string> shipped;
    for (const auto& name : FindFiles(kShippedData, "*.SET")) shipped.push_back(FileTitle(name));
    EXPECT_EQ(shipped.size(), std::size(kGames));
    for (const auto& game : kGames)
        EXPECT_NE(std::find(shipped.begin(), shipped.end(), game.title), shipped.end()) << game.title;
}

}  // namespace
