/*
 * Runs SettingsLoader::LoadRulesAndOptions against a temporary app folder whose main settings file
 * is Data/MRV.DAT, with recording doubles for the table view, sounds, card images, load hooks and
 * error reports. Most tests compare the whole loaded record through Describe, so one unexpected
 * field names itself. The cases cover a fresh start, named options and rules files, value mapping
 * and spelling rules, the current player's file, damaged values, missing folders and loading
 * twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/AppError.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/RecordingCardImages.h"
#include "doubles/RecordingTableView.h"
#include "doubles/SimpleDoubles.h"
#include "doubles/TempFolder.h"
#include "settings/SettingsDescription.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsLoadHooks.h"
#include "settings/SettingsLoader.h"
#include "settings/TableSettings.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

// Records what the loader asks of the application: each strategy or counting-system load with its
// path, each label passed to UpdateTrainingMode in order, and how often the splash is closed.
class RecordingHooks : public SettingsLoadHooks {
public:
    std::vector<std::string> calls;
    std::vector<std::string> labels;
    int splashClosings = 0;
    void LoadStrategy(const std::string& path) override { calls.push_back("LoadStrategy " + path); }
    void LoadCountingSystem(const std::string& path) override { calls.push_back("LoadCountingSystem " + path); }
    void UpdateTrainingMode(const std::string& text) override { labels.push_back(text); }
    void CloseSplash() override { ++splashClosings; }
};

// An app folder with its main settings file, and everything the load talks to.
struct LoadBench {
    test::TempFolder app;
    TableSettings settings;
    SettingsFiles files{app.Path()};
    test::RecordingTableView view;
    test::RecordingSounds sounds;
    test::RecordingCardImages cards;
    RecordingHooks hooks;
    test::ErrorRecorder errors;

    // Writes the main settings file, and by default the shipped Single Deck strategy, and binds
    // the main file; tests that change the folder afterwards call BindMainSettings again
    // themselves.
    explicit LoadBench(const std::string& mainSettings = "", bool shipStrategy = true) {
        app.Write("Data/MRV.DAT", mainSettings);
        if (shipStrategy) app.Write("Data/Single Deck.SBS", "[Strategy]\r\n");
        files.BindMainSettings();
    }
    // Members are initialised in declaration order, so the loader is built after the settings,
    // files and doubles it refers to, and before the constructor body writes any file; nothing is
    // read until Load.
    SettingsLoader loader{settings, files, view, sounds, cards, hooks};
    void Load() { loader.LoadRulesAndOptions(); }
    std::string InApp(const std::string& relative) const { return (app.Path() / relative).string(); }
    // Reduces each reported error to its label and number so a test can compare all reports in one
    // expression.
    std::vector<std::pair<std::string, int>> Reports() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& r : errors.reports) out.emplace_back(r.label, r.error.number);
        return out;
    }
};

// What a fresh start with an empty main settings file loads.
TableSettings FreshDefaults(const LoadBench& bench) {
    TableSettings s;
    s.TrainingMode = true;
    // Paths are absolute inside the app folder; training starts on because this strategy file
    // exists in the bench.
    s.BasicStrategy = bench.InApp("Data/Single Deck.SBS");
    s.AgentChar = 1;
    s.AgentOn = 1;
    s.Tours = s.Colors = s.Resolution = s.NoSoundCard = s.NoCurrentPlayer = true;
    s.NumDecks = 1;
    s.NumPlayers = 1;
    s.DealSpeed = "Fast";
    s.TableMin = 5;
    s.TableMax = 1000;
    s.BetIncrement = 5;
    s.Sounds = 1;
    s.Music = 1;
    s.RandomizeTracks = 1;
    s.MusicFile = bench.InApp("Sounds/Echoes.mid");
    s.MusicPause = 1;
    s.DeckBack = 6;
    s.ShufflePointText = "1/3 Cards Remaining";
    s.ShowHandTotals = 1;
    s.SplitBase = 2;
    s.NumSplits = 4;
    s.DoubleDown = 1;
    s.DealerPeeks = 1;
    s.Surrender = 1;
    s.Sidebet = 1;
    s.DoubleDownAfterSplit = 1;
    s.DoubleDownSoft = 1;
    s.ResplitAces = 1;
    s.Insurance = 1;
    // These are the Fast pauses, matching the default DealSpeed above.
    s.DealDelayLong = 500;
    s.DealDelayMedium = 250;
    s.DealDelayShort = 0;
    return s;
}

}  // namespace

TEST(SettingsLoader, FreshStartLoadsEveryDefault) {
    LoadBench bench;
    // Two MIDI files and a WAV file: only the .mid files become tracks, sorted without regard to
    // case, so A.MID comes before b.mid.
    bench.app.Write("Sounds/b.mid", "x");
    bench.app.Write("Sounds/A.MID", "x");
    bench.app.Write("Sounds/click.wav", "x");
    bench.Load();

    TableSettings expected = FreshDefaults(bench);
    expected.MusicTracks = {bench.InApp("Sounds/A.MID"), bench.InApp("Sounds/b.mid")};
    EXPECT_EQ(test::Describe(bench.settings), test::Describe(expected));
    EXPECT_TRUE(bench.errors.reports.empty());
    EXPECT_EQ(bench.hooks.calls, std::vector<std::string>{"LoadStrategy " + bench.InApp("Data/Single Deck.SBS")});
    EXPECT_EQ(bench.hooks.labels, std::vector<std::string>{"Basic"});
    // With no colour keys, all three areas get 65535, and neither side-bet area is visible.
    EXPECT_EQ(bench.view.colours, (std::map<DisplayArea, std::uint32_t>{
                                      {DisplayArea::Status, 65535}, {DisplayArea::Bet, 65535}, {DisplayArea::HandTotal, 65535}}));
    EXPECT_FALSE(bench.view.sideBetVisible[SideBetArea::SuperSevens]);
    EXPECT_FALSE(bench.view.sideBetVisible[SideBetArea::OverUnder]);
    // With no named files, both the options and the house rules are read from the main settings
    // file, and no player file is bound.
    EXPECT_EQ(bench.files.OptionsFile.IniFile(), bench.InApp("Data/MRV.DAT"));
    EXPECT_EQ(bench.files.HouseRulesFile.IniFile(), bench.InApp("Data/MRV.DAT"));
    EXPECT_FALSE(bench.files.GamblerFile.has_value());
    EXPECT_EQ(bench.cards.currentBack, 6);
    // No volume reaches the sound double on a fresh start, and the empty main file stays empty
    // after the load.
    EXPECT_TRUE(bench.sounds.volumes.empty());
    EXPECT_EQ(bench.app.Read("Data/MRV.DAT"), "");
}

// Without the shipped strategy the default strategy path is empty and training stays off, so the
// loader makes no strategy load and sets no label.
TEST(SettingsLoader, WithoutTheShippedStrategyTrainingStartsOff) {
    LoadBench bench("", false);
    bench.Load();
    TableSettings expected = FreshDefaults(bench);
    expected.TrainingMode = false;
    expected.BasicStrategy = "";
    EXPECT_EQ(test::Describe(bench.settings), test::Describe(expected));
    EXPECT_TRUE(bench.hooks.calls.empty());
    EXPECT_TRUE(bench.hooks.labels.empty());
    EXPECT_TRUE(bench.errors.reports.empty());
}

TEST(SettingsLoader, NamedOptionsAndRulesFilesServeInsteadOfTheMainSettings) {
    LoadBench bench(
        "[Options]\r\nGameOptions=\\DATA\\Named.OPT\r\nHouseRules=\\data\\named.hrl\r\nPlaySet=\\DATA\\Mine.SET\r\n"
        "AgentChar=0\r\nDebug=Yes\r\nColorBet=255\r\nNumDecks=8\r\n"
        "[House Rules]\r\nSidebet=2\r\n"
        "[Messages]\r\nTours=False\r\nColors=0\r\nResolution=No\r\n");
    bench.app.CopyFixture("settings/Named.OPT", "Data/Named.OPT");
    bench.app.CopyFixture("settings/Named.HRL", "Data/Named.HRL");
    bench.Load();

    TableSettings expected = FreshDefaults(bench);
    // AgentChar=0 also leaves AgentOn at 0, and Yes, False, 0 and No are all read as booleans.
    expected.AgentChar = 0;
    expected.AgentOn = 0;
    expected.Debug = true;
    expected.GameOptions = bench.InApp("Data/Named.OPT");
    expected.HouseRules = bench.InApp("Data/Named.HRL");
    expected.PlaySet = bench.InApp("Data/Mine.SET");
    expected.Tours = expected.Colors = expected.Resolution = false;
    expected.NumDecks = 6;
    expected.NumPlayers = 2;
    expected.DealSpeed = "Normal";
    expected.TableMin = 25;
    expected.TableMax = 1000;  // 5000 in the file
    expected.BetIncrement = 25;
    expected.LoggingMode = true;
    expected.Sounds = 0;
    expected.WinLoseSounds = 1;
    expected.Music = 0;
    expected.RandomizeTracks = 0;
    expected.MusicFile = bench.InApp("Sounds/Night.mid");
    expected.MusicVolume = -1;
    expected.MusicPause = 0;
    expected.DeckBack = 3;
    expected.ToughHands = 1;
    expected.ShufflePointText = "After Every Round";
    expected.ShowHandTotals = 0;
    expected.LetItRide = 1;
    expected.SplitBase = 1;
    expected.NumSplits = 3;
    expected.DoubleDown = 3;
    expected.DealerPeeks = 2;
    expected.Surrender = 2;
    expected.Sidebet = 3;
    expected.DoubleDownAfterSplit = 0;
    expected.DoubleDownSoft = 0;
    expected.DoubleDownAnyNumber = 1;
    expected.HitSoft17 = 1;
    expected.ResplitAces = 0;
    expected.DrawToSplitAce = 1;
    expected.SixCardPlayerWin = 1;
    expected.PlayerLosesTie = 1;
    expected.PlayerBlackJackAutoWin = 1;
    expected.Insurance = 0;
    expected.DealDelayLong = 1000;
    expected.DealDelayMedium = 500;
    expected.DealDelayShort = 100;
    EXPECT_EQ(test::Describe(bench.settings), test::Describe(expected));
    EXPECT_TRUE(bench.errors.reports.empty());
    EXPECT_EQ(bench.files.OptionsFile.IniFile(), bench.InApp("Data/Named.OPT"));
    EXPECT_EQ(bench.files.HouseRulesFile.IniFile(), bench.InApp("Data/Named.HRL"));
    // LoggingMode is on here, so the label is "Error Logging" even though training is on.
    EXPECT_EQ(bench.hooks.labels, std::vector<std::string>{"Error Logging"});
    EXPECT_EQ(bench.view.colours[DisplayArea::Bet], 255u);
    // Applied by the load and again by the options editor's read.
    EXPECT_EQ(bench.sounds.volumes, (std::vector<unsigned int>{0xFFFFFFFFu, 0xFFFFFFFFu}));
    EXPECT_EQ(bench.cards.currentBack, 3);
}

TEST(SettingsLoader, MainSettingsServeAsOptionsAndRulesWhenNoneIsNamed) {
    // The key is spelled SideBet, the field is Sidebet, and the value is still read, so keys match
    // without regard to case; Slow gives the 2000 long pause.
    LoadBench bench("[Options]\r\nNumDecks=4\r\nDealSpeed=Slow\r\nTableMax=250\r\n[House Rules]\r\nSideBet=2\r\nHitSoft17=1\r\n");
    bench.Load();
    EXPECT_EQ(bench.settings.NumDecks, 4);
    EXPECT_EQ(bench.settings.TableMax, 250);
    EXPECT_EQ(bench.settings.Sidebet, 2);
    EXPECT_EQ(bench.settings.HitSoft17, 1);
    EXPECT_EQ(bench.settings.DealDelayLong, 2000);
    EXPECT_TRUE(bench.errors.reports.empty());
}

TEST(SettingsLoader, DeckCountsOfTheFileMapOntoTheOfferedShoes) {
    // Counts the table does not offer round down to the next offered shoe: 3 gives 2, 5 gives 4
    // and 7 gives 6.
    const std::vector<std::pair<int, int>> rows = {{1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {6, 6}, {7, 6}, {8, 8}};
    for (const auto& [inFile, loaded] : rows) {
        LoadBench bench("[Options]\r\nNumDecks=" + std::to_string(inFile) + "\r\n");
        bench.Load();
        EXPECT_EQ(bench.settings.NumDecks, loaded) << inFile;
    }
}

TEST(SettingsLoader, DealSpeedSetsThePausesOnlyWhenSpelledExactly) {
    struct Row {
        const char* line;
        std::int32_t longPause, mediumPause, shortPause;
    };
    // Spaces around the value are trimmed, so "  Slow " still gives the Slow pauses; lower-case
    // fast ends with all three pauses at 0 and no report, and with no line the default Fast
    // applies.
    const std::vector<Row> rows = {
        {"DealSpeed=Slow", 2000, 1000, 200}, {"DealSpeed=Normal", 1000, 500, 100}, {"DealSpeed=Fast", 500, 250, 0},
        {"DealSpeed=  Slow ", 2000, 1000, 200}, {"DealSpeed=fast", 0, 0, 0}, {"", 500, 250, 0},
    };
    for (const auto& row : rows) {
        LoadBench bench(std::string("[Options]\r\n") + row.line + "\r\n");
        bench.Load();
        EXPECT_EQ(bench.settings.DealDelayLong, row.longPause) << row.line;
        EXPECT_EQ(bench.settings.DealDelayMedium, row.mediumPause) << row.line;
        EXPECT_EQ(bench.settings.DealDelayShort, row.shortPause) << row.line;
        EXPECT_TRUE(bench.errors.reports.empty()) << row.line;
    }
}

TEST(SettingsLoader, SideBetRuleShowsItsAreaOnTheTable) {
    struct Row {
        int sidebet;
        std::vector<std::string> calls;
        std::vector<SideBetArea> front;
    };
    // Each load sets the visibility of both areas, SuperSevens first and then OverUnder, and
    // brings only a shown area to the front: rule 2 shows SuperSevens, rule 3 shows OverUnder, and
    // rules 1 and 4 show neither.
    const std::vector<Row> rows = {
        {1, {"SetSideBetAreaVisible(0)", "SetSideBetAreaVisible(0)"}, {}},
        {2, {"SetSideBetAreaVisible(1)", "SetSideBetAreaVisible(0)", "BringSideBetAreaToFront()"}, {SideBetArea::SuperSevens}},
        {3, {"SetSideBetAreaVisible(0)", "SetSideBetAreaVisible(1)", "BringSideBetAreaToFront()"}, {SideBetArea::OverUnder}},
        {4, {"SetSideBetAreaVisible(0)", "SetSideBetAreaVisible(0)"}, {}},  // no such option: the default, none
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sidebet);
        LoadBench bench("[House Rules]\r\nSideBet=" + std::to_string(row.sidebet) + "\r\n");
        bench.Load();
        std::vector<std::string> sideBetCalls;
        // Only the side-bet calls are kept, since the view also records the colour calls.
        for (const auto& call : bench.view.calls)
            if (call.find("SideBet") != std::string::npos) sideBetCalls.push_back(call);
        EXPECT_EQ(sideBetCalls, row.calls);
        EXPECT_EQ(bench.view.broughtToFront, row.front);
        if (row.sidebet == 2) {
            EXPECT_TRUE(bench.view.sideBetVisible[SideBetArea::SuperSevens]);
        }
        if (row.sidebet == 3) {
            EXPECT_TRUE(bench.view.sideBetVisible[SideBetArea::OverUnder]);
        }
    }
}

TEST(SettingsLoader, TrainingAndCountingModesChooseTheLabel) {
    struct Row {
        const char* name;
        std::string options;
        bool trainingMode, countingMode;
        std::vector<std::string> calls, labels;
    };
    const std::string hiLo = "\r\nCountingSystem=\\DATA\\Hi Lo.SBC";
    // Booleans are accepted as True, TRUE, -1, 1, on, 0 and False. The label is Basic, Counting or
    // Basic/Counting, and logging replaces it with "Error Logging". With both modes on, the label
    // is sent twice, once after each load. Counting without a CountingSystem stays off, and a
    // strategy name without a dot turns training off.
    const std::vector<Row> rows = {
        {"BasicOnly", "TrainingMode=True", true, false, {"LoadStrategy"}, {"Basic"}},
        {"BasicWithLogging", "LoggingMode=TRUE", true, false, {"LoadStrategy"}, {"Error Logging"}},
        {"BothModes", "CountingMode=True" + hiLo, true, true, {"LoadStrategy", "LoadCountingSystem"},
         {"Basic/Counting", "Basic/Counting"}},
        {"CountingOnly", "TrainingMode=False\r\nCountingMode=-1" + hiLo, false, true, {"LoadCountingSystem"}, {"Counting"}},
        {"CountingWithLogging", "TrainingMode=0\r\nCountingMode=1\r\nLoggingMode=on" + hiLo, false, true,
         {"LoadCountingSystem"}, {"Error Logging"}},
        {"StrategyNameWithoutDot", "BasicStrategy=\\DATA\\Single Deck", false, false, {}, {}},
        {"CountingWithoutSystem", "TrainingMode=False\r\nCountingMode=True", false, false, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LoadBench bench("[Options]\r\n" + row.options + "\r\n");
        bench.Load();
        EXPECT_EQ(bench.settings.TrainingMode, row.trainingMode);
        EXPECT_EQ(bench.settings.CountingMode, row.countingMode);
        std::vector<std::string> calls;
        // Keeps only the hook name before the first space so the rows need not spell out paths;
        // the load after the loop checks one full path.
        for (const auto& call : bench.hooks.calls) calls.push_back(call.substr(0, call.find(' ')));
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(bench.hooks.labels, row.labels);
        EXPECT_TRUE(bench.errors.reports.empty());
    }
    LoadBench bench("[Options]\r\nCountingMode=True" + hiLo + "\r\n");
    bench.Load();
    EXPECT_EQ(bench.hooks.calls.back(), "LoadCountingSystem " + bench.InApp("Data/Hi Lo.SBC"));
}

TEST(SettingsLoader, CurrentPlayerBindsTheirFileInTheDataFolder) {
    struct Row {
        const char* name;
        std::string section;
        std::string boundTo;  // relative to the app folder; empty: no player file
        int error;            // reported under the load's label; 0: none
    };
    // Exactly "None" or a blank entry means no player, but "none" is an ordinary name. A name that
    // has an existing file in another case binds that file, while parent folders, separators,
    // absolute paths and ".." bind nothing and report kBadFileName.
    const std::vector<Row> rows = {
        {"NoEntry", "", "", 0},
        {"None", "CurrentGambler=None", "", 0},
        {"Blank", "CurrentGambler=  ", "", 0},
        {"LowerCaseNoneIsAName", "CurrentGambler=none", "Data/none.GAM", 0},
        {"Player", "CurrentGambler=Ann Lee", "Data/Ann Lee.GAM", 0},
        {"ExistingFileInAnotherCase", "CurrentGambler=bob", "Data/BOB.gam", 0},
        {"ParentFolders", "CurrentGambler=..\\..\\evil", "", kBadFileName},
        {"Separator", "CurrentGambler=sub/evil", "", kBadFileName},
        {"AbsolutePath", "CurrentGambler=/etc/passwd", "", kBadFileName},
        {"DotDot", "CurrentGambler=..", "", kBadFileName},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LoadBench bench("[CurrentGambler]\r\n" + row.section + "\r\n");
        // BOB.gam exists in every row, so only the bob row can pick up its spelling.
        bench.app.Write("Data/BOB.gam", "[Gambler]\r\nName=Bob\r\n");
        bench.Load();
        // ASSERT ends the row here so an unbound optional is never dereferenced below.
        ASSERT_EQ(bench.files.GamblerFile.has_value(), !row.boundTo.empty());
        if (!row.boundTo.empty()) {
            EXPECT_EQ(bench.files.GamblerFile->IniFile(), bench.InApp(row.boundTo));
        }
        if (row.error) {
            EXPECT_EQ(bench.Reports(), (std::vector<std::pair<std::string, int>>{{"theGame.LoadRulesAndOptions", row.error}}));
        } else {
            EXPECT_TRUE(bench.errors.reports.empty());
        }
    }
}

TEST(SettingsLoader, UnusableValuesAreListedOnceAndKeepTheirDefaults) {
    LoadBench bench("", false);
    bench.app.CopyFixture("settings/damaged-MRV.DAT", "Data/MRV.DAT");
    bench.app.CopyFixture("settings/Damaged.OPT", "Data/Damaged.OPT");
    // What a failed read leaves: the value the field had before.
    bench.settings.AgentChar = 3;
    bench.settings.NumDecks = 2;
    bench.settings.TableMin = 10;
    bench.settings.NumSplits = 2;
    bench.Load();

    // Values that do not convert, or name no option, are listed once and keep their
    // defaults; only the unsafe paths are failures of the load.
    const std::string load = "theGame.LoadRulesAndOptions";
    // Only two failures reach the error reports; each converts-or-not problem goes to the loader's
    // problem list instead. The splash is closed twice in this load, matching the two reports.
    EXPECT_EQ(bench.Reports(), (std::vector<std::pair<std::string, int>>{
                                   {load, kPathFileAccessError},  // HouseRules outside the app folder
                                   {load, kBadFileName},          // CurrentGambler ..\..\evil
                               }));
    EXPECT_EQ(bench.hooks.splashClosings, 2);
    std::vector<std::string> listed;
    // The list follows the reading order: the main file's options, then Damaged.OPT, then the
    // house rules, read from MRV.DAT because the named rules path was refused. Each entry names
    // the default used, not the preset value (AgentChar preset 3 ends as 1).
    for (const BadSetting& bad : bench.loader.Problems().All())
        listed.push_back(fs::path(bad.file).filename().string() + " " + bad.key + "=" + bad.value + " -> " + bad.defaultUsed);
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "MRV.DAT TrainingMode=Maybe -> False",
                          "MRV.DAT AgentChar=40000 -> 1",
                          "MRV.DAT ColorBet=blue -> 65535",
                          "MRV.DAT ColorHandCount=99999999999 -> 65535",
                          "Damaged.OPT NumDecks=abc -> 1",
                          "Damaged.OPT TableMin=99999999999 -> 5",
                          "Damaged.OPT DeckBack=9 -> 6",
                          "MRV.DAT NumSplits=three -> 4",
                      }));
    const std::string text = bench.loader.Problems().Text();
    // The text form reads "file, key=value  (using default)" with two spaces before the
    // parenthesis.
    EXPECT_NE(text.find("Damaged.OPT, NumDecks=abc  (using 1)"), std::string::npos);

    const TableSettings& s = bench.settings;
    EXPECT_FALSE(s.TrainingMode);
    EXPECT_EQ(s.AgentChar, 1);
    EXPECT_EQ(s.AgentOn, 1);
    EXPECT_EQ(s.HouseRules, "");
    EXPECT_EQ(s.GameOptions, bench.InApp("Data/Damaged.OPT"));
    EXPECT_TRUE(s.CountingMode);
    EXPECT_EQ(bench.hooks.labels, std::vector<std::string>{"Counting"});
    // The unusable colours are shown in the default yellow.
    EXPECT_EQ(bench.view.colours, (std::map<DisplayArea, std::uint32_t>{
                                      {DisplayArea::Status, 255}, {DisplayArea::Bet, 65535}, {DisplayArea::HandTotal, 65535}}));
    EXPECT_EQ(s.NumDecks, 1);
    EXPECT_EQ(s.TableMin, 5);
    EXPECT_EQ(s.TableMax, 500);
    EXPECT_EQ(s.BetIncrement, 6);  // 5.5 rounds half to even
    EXPECT_EQ(s.Sounds, 0);
    // DeckBack=9 is listed and refused, so both the field and the card images keep back 6.
    EXPECT_EQ(s.DeckBack, 6);
    EXPECT_EQ(s.LetItRide, 1);
    EXPECT_EQ(s.DealDelayLong, 2000);
    EXPECT_EQ(s.NumSplits, 4);
    EXPECT_EQ(s.Sidebet, 2);
    EXPECT_EQ(s.Insurance, 1);
    EXPECT_EQ(bench.files.HouseRulesFile.IniFile(), bench.InApp("Data/MRV.DAT"));
    EXPECT_FALSE(bench.files.GamblerFile.has_value());
    EXPECT_EQ(bench.cards.currentBack, 6);
}

TEST(SettingsLoader, CardBackOutsideTheSixDesignsKeepsTheDefaultBack) {
    // An out-of-range back is a listed problem, not a failure, and the keys after it in the file
    // are still read.
    LoadBench bench("[Options]\r\nDeckBack=9\r\nLetItRide=1\r\n");
    bench.Load();
    EXPECT_TRUE(bench.errors.reports.empty());
    EXPECT_EQ(bench.loader.Problems().All().size(), 1u);
    EXPECT_EQ(bench.cards.currentBack, 6);
    EXPECT_EQ(bench.settings.LetItRide, 1);
}

TEST(SettingsLoader, MissingOrUnusableFoldersGiveTheDefaults) {
    struct Row {
        const char* name;
        std::function<void(const test::TempFolder&)> prepare;
    };
    // Each row breaks the folder after the constructor has bound the main file, so the row binds
    // it again before loading; every case falls back to the defaults without an error report.
    const std::vector<Row> rows = {
        {"NoDataFolder", [](const test::TempFolder& app) { fs::remove_all(app.Path() / "Data"); }},
        {"DataIsAFile",
         [](const test::TempFolder& app) {
             fs::remove_all(app.Path() / "Data");
             app.Write("Data", "not a folder");
         }},
        {"NamedFilesMissing",
         [](const test::TempFolder& app) {
             app.Write("Data/MRV.DAT", "[Options]\r\nGameOptions=\\DATA\\Gone.OPT\r\nHouseRules=\\DATA\\Gone.HRL\r\n");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LoadBench bench("", false);
        row.prepare(bench.app);
        bench.files.BindMainSettings();
        bench.Load();
        EXPECT_TRUE(bench.errors.reports.empty());
        EXPECT_EQ(bench.settings.NumDecks, 1);
        EXPECT_EQ(bench.settings.Insurance, 1);
        EXPECT_EQ(bench.settings.TableMax, 1000);
        EXPECT_FALSE(bench.settings.TrainingMode);
    }
}

TEST(SettingsLoader, LoadingAgainFollowsTheFilesNow) {
    // The second load rereads the changed main file and rebinds the player file from Ann to Bob
    // instead of keeping the first load's state.
    LoadBench bench("[Options]\r\nNumDecks=2\r\n[CurrentGambler]\r\nCurrentGambler=Ann\r\n");
    bench.Load();
    EXPECT_EQ(bench.files.GamblerFile->IniFile(), bench.InApp("Data/Ann.GAM"));
    bench.app.Write("Data/MRV.DAT", "[Options]\r\nNumDecks=8\r\n[CurrentGambler]\r\nCurrentGambler=Bob\r\n");
    bench.Load();
    EXPECT_EQ(bench.settings.NumDecks, 8);
    EXPECT_EQ(bench.files.GamblerFile->IniFile(), bench.InApp("Data/Bob.GAM"));
    EXPECT_TRUE(bench.errors.reports.empty());
}
