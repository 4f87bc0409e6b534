/*
 * Exercises PlaySetsEditor, which joins four choices (house rules, game options, counting system
 * and strategy) shown as file titles in lists and stored as app-relative paths. PlaySetBench
 * writes one file of each kind into Data, plus a second, lower-case strategy file for ordering. It
 * captures prompts so warnings compare as "extra: text". The tests cover the lists, loading a set
 * with LoadValues, checking choices with ValidatePlaySet, putting them to use with PutToUse, and
 * saving and opening .SET files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doubles/ScriptedPrompts.h"
#include "editors/EditorFolder.h"
#include "settings/PlaySetsEditor.h"

using namespace fw;

namespace {

struct PlaySetBench : test::EditorFolder {
    test::ScriptedPrompts prompts;
    PlaySetsEditor editor{settings, files, prompts};

    // The main settings text defaults to empty, so no set or file is chosen unless a test sets
    // one.
    explicit PlaySetBench(const std::string& mainSettings = "") : EditorFolder(mainSettings) {
        app.Write("Data/Six Deck Shoe.HRL", "[House Rules]\r\n");
        app.Write("Data/Six Deck Shoe.OPT", "[Options]\r\nNumDecks=6\r\n");
        app.Write("Data/Hi-Lo.SBC", "[Counting System]\r\n");
        app.Write("Data/Multi Deck S17.SBS", "[Strategy]\r\n");
        // The lower-case title checks that list order ignores case.
        app.Write("Data/apple.SBS", "[Strategy]\r\n");
    }
    // Joins each prompt's extra and text, for example "Attention: Please select a Counting System
    // from the list.".
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& s : prompts.said) out.push_back(s.extra + ": " + s.text);
        return out;
    }
    // One valid title per list: the two Six Deck Shoe files for house rules and game options, then
    // Hi-Lo and Multi Deck S17.
    PlaySetControls Full() const { return {"Six Deck Shoe", "Six Deck Shoe", "Hi-Lo", "Multi Deck S17"}; }
};

// Titles sort without regard to case, and None takes its alphabetical place: apple, Multi Deck
// S17, None. With no .SET files, the list is None alone.
TEST(PlaySetsEditorTest, ListsHoldNoneInItsAlphabeticalPlace) {
    PlaySetBench bench;
    EXPECT_EQ(bench.editor.LoadList("*.SBS"), (std::vector<std::string>{"apple", "Multi Deck S17", "None"}));
    EXPECT_EQ(bench.editor.LoadList("*.SET"), std::vector<std::string>{"None"});
}

// With PlaySet empty, every list shows None and the chosen paths are cleared without a prompt,
// even though house rules and strategy were set.
TEST(PlaySetsEditorTest, NoPlaySetShowsAnEmptyNameAndEmptiesTheFourChoices) {
    PlaySetBench bench;
    bench.settings.HouseRules = bench.InApp("Data/Six Deck Shoe.HRL");
    bench.settings.BasicStrategy = bench.InApp("Data/Multi Deck S17.SBS");
    const PlaySetControls shown = bench.editor.LoadValues();
    EXPECT_EQ(bench.editor.NameLine(), "Name: ");
    EXPECT_EQ(shown.HouseRules, "None");
    EXPECT_EQ(shown.Strategy, "None");
    EXPECT_EQ(bench.settings.HouseRules, "");
    EXPECT_EQ(bench.settings.BasicStrategy, "");
    EXPECT_TRUE(bench.prompts.said.empty());
}

// Only the missing house rules file is warned about and dropped. The warning names its title and
// kind, and the other three are shown and their paths kept.
TEST(PlaySetsEditorTest, AFileTheSetNamesThatIsGoneIsWarnedAboutAndDropped) {
    PlaySetBench bench;
    bench.app.Write(
        "Data/Shoe.SET",
        "[Play Set]\r\nStrategy=\\DATA\\Multi Deck S17.SBS\r\nCountingSystem=\\DATA\\Hi-Lo.SBC\r\n"
        "HouseRules=\\DATA\\Gone Game.HRL\r\nGameOptions=\\DATA\\Six Deck Shoe.OPT\r\n");
    bench.settings.PlaySet = bench.InApp("Data/Shoe.SET");
    const PlaySetControls shown = bench.editor.LoadValues();
    EXPECT_EQ(bench.Warnings(),
              std::vector<std::string>{
                  "Attention: Gone Game no longer exists.\r\nPlease select another set of House Rules."});
    EXPECT_EQ(shown.HouseRules, "None");
    EXPECT_EQ(shown.GameOptions, "Six Deck Shoe");
    EXPECT_EQ(shown.CountingSystem, "Hi-Lo");
    EXPECT_EQ(shown.Strategy, "Multi Deck S17");
    EXPECT_EQ(bench.settings.HouseRules, "");
    EXPECT_EQ(bench.settings.CountingSystem, bench.InApp("Data/Hi-Lo.SBC"));
}

// The titles resolve to files in Data with each kind's extension. A chosen strategy turns
// TrainingMode on and a chosen counting system turns CountingMode on.
TEST(PlaySetsEditorTest, ChoosingAStrategyOrCountingSystemSwitchesItsModeOn) {
    PlaySetBench bench;
    ASSERT_TRUE(bench.editor.ValidatePlaySet(bench.Full()));
    EXPECT_TRUE(bench.settings.TrainingMode);
    EXPECT_TRUE(bench.settings.CountingMode);
    EXPECT_EQ(bench.settings.GameOptions, bench.InApp("Data/Six Deck Shoe.OPT"));
}

// Default-built controls choose nothing. A preset TrainingMode stays on and CountingMode stays
// off.
TEST(PlaySetsEditorTest, NoneLeavesTheModesAsTheyWere) {
    PlaySetBench bench;
    bench.settings.TrainingMode = true;
    ASSERT_TRUE(bench.editor.ValidatePlaySet({}));
    EXPECT_TRUE(bench.settings.TrainingMode);
    EXPECT_FALSE(bench.settings.CountingMode);
}

// The check fails on the missing counting system, but the house rules path it resolved earlier
// stays in settings.
TEST(PlaySetsEditorTest, AChosenFileThatIsGoneFailsTheCheckAndKeepsThePathsTaken) {
    PlaySetBench bench;
    PlaySetControls controls = bench.Full();
    controls.CountingSystem = "Vanished";
    EXPECT_FALSE(bench.editor.ValidatePlaySet(controls));
    EXPECT_EQ(bench.Warnings(),
              std::vector<std::string>{
                  "Attention: Vanished no longer exists.\r\nPlease select another Counting System."});
    EXPECT_EQ(bench.settings.HouseRules, bench.InApp("Data/Six Deck Shoe.HRL"));
}

// The modes are stored as the words True and False, and each path in the app-relative form with an
// upper-case DATA folder.
TEST(PlaySetsEditorTest, OkRecordsTheChoiceInTheMainSettingsFile) {
    PlaySetBench bench;
    ASSERT_TRUE(bench.editor.PutToUse(bench.Full()));
    const CIniManager& main = bench.files.MainSettings;
    EXPECT_EQ(main.GetSetting("Options", "TrainingMode"), "True");
    EXPECT_EQ(main.GetSetting("Options", "CountingMode"), "True");
    EXPECT_EQ(main.GetSetting("Options", "HouseRules"), "\\DATA\\Six Deck Shoe.HRL");
    EXPECT_EQ(main.GetSetting("Options", "GameOptions"), "\\DATA\\Six Deck Shoe.OPT");
    EXPECT_EQ(main.GetSetting("Options", "CountingSystem"), "\\DATA\\Hi-Lo.SBC");
    EXPECT_EQ(main.GetSetting("Options", "BasicStrategy"), "\\DATA\\Multi Deck S17.SBS");
}

// Default controls still store a path per kind, made of the folder and the bare extension.
TEST(PlaySetsEditorTest, OkWithEveryListAtNoneStoresTitlelessNames) {
    PlaySetBench bench;
    ASSERT_TRUE(bench.editor.PutToUse({}));
    const CIniManager& main = bench.files.MainSettings;
    EXPECT_EQ(main.GetSetting("Options", "HouseRules"), "\\DATA\\.HRL");
    EXPECT_EQ(main.GetSetting("Options", "BasicStrategy"), "\\DATA\\.SBS");
    EXPECT_EQ(main.GetSetting("Options", "CountingMode"), "False");
}

// Both counting system and game options are None, yet only the counting system is warned about:
// one prompt per refusal.
TEST(PlaySetsEditorTest, SaveAsRefusesAListLeftAtNone) {
    PlaySetBench bench;
    PlaySetControls controls = bench.Full();
    controls.CountingSystem = "None";
    controls.GameOptions = "None";
    EXPECT_FALSE(bench.editor.ReadyToSave(controls));
    EXPECT_EQ(bench.Warnings(),
              std::vector<std::string>{"Attention: Please select a Counting System from the list."});
    EXPECT_TRUE(bench.editor.ReadyToSave(bench.Full()));
}

// The set file holds its four keys in the order Strategy, CountingSystem, HouseRules, GameOptions.
// The saved set becomes the stored PlaySet and gives the name line.
TEST(PlaySetsEditorTest, SaveAsWritesTheFourKeysAndRemembersTheSet) {
    PlaySetBench bench;
    ASSERT_TRUE(bench.editor.SavePlaySet(bench.InApp("Data/Shoe Game.SET"), bench.Full()));
    EXPECT_EQ(bench.Lines("Data/Shoe Game.SET"),
              (std::vector<std::string>{
                  "[Play Set]", "Strategy=\\DATA\\Multi Deck S17.SBS", "CountingSystem=\\DATA\\Hi-Lo.SBC",
                  "HouseRules=\\DATA\\Six Deck Shoe.HRL", "GameOptions=\\DATA\\Six Deck Shoe.OPT"}));
    EXPECT_EQ(bench.files.MainSettings.GetSetting("Options", "PlaySet"), "\\DATA\\Shoe Game.SET");
    EXPECT_EQ(bench.editor.NameLine(), "Name: Shoe Game");
}

// A failed check stops the save before any file is written or the PlaySet choice stored.
TEST(PlaySetsEditorTest, ASetThatFailsTheCheckIsNeitherWrittenNorRemembered) {
    PlaySetBench bench;
    PlaySetControls controls = bench.Full();
    controls.Strategy = "Vanished";
    EXPECT_FALSE(bench.editor.SavePlaySet(bench.InApp("Data/Broken.SET"), controls));
    EXPECT_FALSE(std::filesystem::exists(bench.InApp("Data/Broken.SET")));
    EXPECT_EQ(bench.files.MainSettings.GetSetting("Options", "PlaySet"), "");
}

// Save As stored \DATA\Shoe Game.SET, but Open stores \Data\Shoe Game.set for the same file, so
// the two stored spellings differ.
TEST(PlaySetsEditorTest, OpenShowsTheSetAndStoresItInItsOwnSpelling) {
    PlaySetBench bench;
    ASSERT_TRUE(bench.editor.SavePlaySet(bench.InApp("Data/Shoe Game.SET"), bench.Full()));
    bench.settings = TableSettings{};
    PlaySetControls shown;
    ASSERT_TRUE(bench.editor.OpenPlaySet(bench.InApp("Data/Shoe Game.SET"), shown));
    EXPECT_EQ(shown.Strategy, "Multi Deck S17");
    EXPECT_EQ(shown.HouseRules, "Six Deck Shoe");
    EXPECT_EQ(bench.settings.BasicStrategy, bench.InApp("Data/Multi Deck S17.SBS"));
    EXPECT_EQ(bench.files.MainSettings.GetSetting("Options", "PlaySet"), "\\Data\\Shoe Game.set");
}

}  // namespace

namespace {

// A path that climbs out of the app folder leaves the strategy at None without an error report,
// while the counting system in the same set still loads.
TEST(PlaySetsEditorTest, APathLeavingTheAppFolderChoosesNoFileAndKeepsTheOthers) {
    PlaySetBench bench;
    bench.app.Write("Data/Odd.SET",
                    "[Play Set]\r\nStrategy=\\..\\..\\elsewhere\\Stolen.SBS\r\nCountingSystem=\\DATA\\Hi-Lo.SBC\r\n");
    bench.settings.PlaySet = bench.InApp("Data/Odd.SET");
    const PlaySetControls shown = bench.editor.LoadValues();
    EXPECT_EQ(shown.Strategy, "None");
    EXPECT_EQ(shown.CountingSystem, "Hi-Lo");
    EXPECT_EQ(bench.settings.BasicStrategy, "");
    EXPECT_TRUE(bench.errors.reports.empty());
}

}  // namespace
