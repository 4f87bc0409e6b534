/*
 * Exercises HouseRulesEditor against the app folder that test::EditorFolder supplies, with the
 * editor sharing the bench's settings and files. A typical test calls LoadValues first, changes
 * values through a HouseRulesControls snapshot or the click handlers, and then saves with
 * SaveValues or SaveHouseRules. It then checks the written lines, the main settings file's
 * Options/HouseRules entry and the name line. Out-of-range values are expected to stop the read
 * with one error report. Values that are not numbers are expected to keep defaults and appear in
 * LoadProblems instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/AppError.h"
#include "editors/EditorFolder.h"
#include "settings/HouseRulesEditor.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kFreshRulesFile = {
    "[House Rules]",
    "SplitBase=2",
    "NumSplits=4",
    "DoubleDown=1",
    "DealerPeeks=1",
    "Surrender=1",
    "SideBet=1",
    "DoubleDownAfterSplit=1",
    "DoubleDownSoft=1",
    "DoubleDownAnyNumber=0",
    "HitSoft17=0",
    "ResplitAces=1",
    "DrawToSplitAce=0",
    "SixCardPlayerWin=0",
    "PlayerLosesTie=0",
    "PlayerBlackJackAutoWin=0",
    "DealerBlackJackAutoWin=0",
    "DealHoleCardFaceUp=0",
    "DealerNoHoleCard=0",
    "Insurance=1",
};

// Inheriting EditorFolder's constructors lets a test pass the text of the main settings file. The
// base is built before the editor member, so settings and files exist when the editor takes them.
struct HouseRulesBench : test::EditorFolder {
    using EditorFolder::EditorFolder;
    HouseRulesEditor editor{settings, files};
    // Builds a fresh snapshot on each call, so it reflects any settings changed since the last
    // LoadValues or click.
    HouseRulesControls Controls() const { return HouseRulesControls::From(settings); }
};

// With settings.HouseRules empty, the main settings file is read and saved. NumSplits is absent
// from the text, so it keeps its value 4. The save writes all nineteen keys, so DealerNoHoleCard
// appears with 0 although the text never held it.
TEST(HouseRulesEditorTest, WithNoFileChosenTheMainSettingsFileServes) {
    HouseRulesBench bench("[House Rules]\r\nDoubleDown=3\r\nHitSoft17=1\r\n");
    bench.settings.NumDecks = 1;
    ASSERT_TRUE(bench.editor.LoadValues());
    EXPECT_EQ(bench.editor.NameLine(), "Name: Current");
    EXPECT_EQ(bench.settings.DoubleDown, 3);
    EXPECT_EQ(bench.settings.HitSoft17, 1);
    EXPECT_EQ(bench.settings.NumSplits, 4);

    ASSERT_TRUE(bench.editor.SaveValues(bench.Controls()));
    EXPECT_EQ(bench.Lines("Data/MRV.DAT").size(), 20u);
    EXPECT_EQ(bench.files.MainSettings.GetSetting("House Rules", "DoubleDown"), "3");
    EXPECT_EQ(bench.files.MainSettings.GetSetting("House Rules", "HitSoft17"), "1");
    EXPECT_EQ(bench.files.MainSettings.GetSetting("House Rules", "DealerNoHoleCard"), "0");
}

// The stored choice is app-relative, uses backslashes and an upper-case DATA folder, and the name
// line takes the file title without its extension.
TEST(HouseRulesEditorTest, AFreshFileGetsAllNineteenKeysInOrder) {
    HouseRulesBench bench;
    ASSERT_TRUE(bench.editor.LoadValues());
    ASSERT_TRUE(bench.editor.SaveHouseRules(bench.InApp("Data/Six Deck Game.HRL"), bench.Controls()));
    EXPECT_EQ(bench.Lines("Data/Six Deck Game.HRL"), kFreshRulesFile);
    EXPECT_EQ(bench.files.MainSettings.GetSetting("Options", "HouseRules"), "\\DATA\\Six Deck Game.HRL");
    EXPECT_EQ(bench.editor.NameLine(), "Name: Six Deck Game");
    EXPECT_TRUE(bench.errors.reports.empty());
}

// Six decks give -00.21 before the change and -00.46 after saving, so the advantage is recomputed
// on save. Frame 5 value 3 lands in settings.Sidebet and in the chosen rules file.
TEST(HouseRulesEditorTest, SaveTakesTheControlsIntoTheRecordAndTheAdvantage) {
    HouseRulesBench bench;
    bench.settings.NumDecks = 6;
    ASSERT_TRUE(bench.editor.LoadValues());
    EXPECT_EQ(bench.editor.AdvantageText(), "Advantage: -00.21 (6 Decks)");
    HouseRulesControls controls = bench.Controls();
    controls.Frames[0] = 3;  // On 10 or 11
    controls.Frames[4] = 2;  // late surrender
    controls.Frames[5] = 3;  // Over/Under 13
    controls.Checks[3] = 1;  // dealer hits soft 17
    ASSERT_TRUE(bench.editor.SaveValues(controls));
    EXPECT_EQ(bench.settings.Sidebet, 3);
    EXPECT_EQ(bench.editor.AdvantageText(), "Advantage: -00.46 (6 Decks)");
    EXPECT_EQ(bench.files.HouseRulesFile.GetSetting("House Rules", "Sidebet"), "3");
}

// The Double Down click updates settings at once, while the side-bet click leaves Sidebet at 1
// until a save. CheckBoxClicked reads the whole snapshot, and check 7 lands in PlayerLosesTie.
TEST(HouseRulesEditorTest, ClicksTakeEffectAtOnceButTheSideBetWaits) {
    HouseRulesBench bench;
    ASSERT_TRUE(bench.editor.LoadValues());
    bench.editor.OptionClicked(0, 2);  // Double Down: On 9, 10 or 11
    bench.editor.OptionClicked(5, 2);  // Side Bets: Super 7's
    EXPECT_EQ(bench.settings.DoubleDown, 2);
    EXPECT_EQ(bench.settings.Sidebet, 1);
    HouseRulesControls controls = bench.Controls();
    controls.Checks[7] = 1;
    bench.editor.CheckBoxClicked(controls);
    EXPECT_EQ(bench.settings.PlayerLosesTie, 1);
    // Nothing reached the file.
    EXPECT_EQ(bench.Read("Data/MRV.DAT"), "");
}

// name becomes the test suffix, file is the rules text written to Odd.HRL, and error is the number
// the single report must carry.
struct BadRuleCase {
    const char* name;
    const char* file;
    std::int32_t error;
};

class HouseRulesBadFileTest : public ::testing::TestWithParam<BadRuleCase> {};

// Each file puts a bad value before Insurance=0. Presetting Insurance to 1 shows the read stopped
// at the bad key: had it gone on, Insurance would read 0. DealerPeeks and DrawToSplitAce keep
// their preset values rather than the file's.
TEST_P(HouseRulesBadFileTest, EndsTheReadWithAReportAndKeepsTheLaterRules) {
    HouseRulesBench bench;
    bench.app.Write("Data/Odd.HRL", GetParam().file);
    bench.settings.HouseRules = bench.InApp("Data/Odd.HRL");
    bench.settings.DealerPeeks = 1;
    bench.settings.Insurance = 1;
    bench.settings.DrawToSplitAce = 0;
    EXPECT_FALSE(bench.editor.LoadValues());
    ASSERT_EQ(bench.errors.reports.size(), 1u);
    EXPECT_EQ(bench.errors.reports[0].label, "frmHouseRules.LoadValues");
    EXPECT_EQ(bench.errors.reports[0].error.number, GetParam().error);
    EXPECT_EQ(bench.settings.DealerPeeks, 1);
    EXPECT_EQ(bench.settings.Insurance, 1);
    EXPECT_EQ(bench.settings.DrawToSplitAce, 0);
}

// The lambda turns each case's name into the test suffix, for example
// HouseRulesBadFileTest.EndsTheReadWithAReportAndKeepsTheLaterRules/PeeksNamingNoButton.
INSTANTIATE_TEST_SUITE_P(
    Files, HouseRulesBadFileTest,
    ::testing::Values(
        BadRuleCase{"PeeksNamingNoButton", "[House Rules]\r\nDealerPeeks=5\r\nInsurance=0\r\n", 380},
        BadRuleCase{"DoubleDownFour", "[House Rules]\r\nDoubleDown=4\r\nInsurance=0\r\n", 380},
        BadRuleCase{"CheckBoxOfTwo", "[House Rules]\r\nDrawToSplitAce=2\r\nInsurance=0\r\n", 380}),
    [](const auto& info) { return std::string(info.param.name); });

// A hand-edited value that is no number keeps its default, is listed once with its file,
// and the read goes on, as at start-up: no error report, the later rules read.
TEST(HouseRulesEditorTest, AValueThatIsNoNumberKeepsItsDefaultAndIsListed) {
    // SplitBase holds a number too large for its field, and the others hold text that is not a
    // number. Insurance=0 comes last, to show the read went on past them.
    HouseRulesBench bench("[House Rules]\r\nDealerPeeks=often\r\nHitSoft17=abc\r\nDealHoleCardFaceUp=x\r\n"
                          "SplitBase=99999999999\r\nInsurance=0\r\n");
    // These presets differ from the defaults, so the expected values prove the defaults were used:
    // DealerPeeks 2 becomes 1, HitSoft17 1 becomes 0 and SplitBase 1 becomes 2.
    bench.settings.DealerPeeks = 2;
    bench.settings.HitSoft17 = 1;
    bench.settings.SplitBase = 1;
    ASSERT_TRUE(bench.editor.LoadValues());
    // gtest streams the message only when the expectation fails, so front() is reached only if
    // something was reported.
    EXPECT_TRUE(bench.errors.reports.empty()) << bench.Labels().front();
    EXPECT_EQ(bench.settings.DealerPeeks, 1);
    EXPECT_EQ(bench.settings.HitSoft17, 0);
    EXPECT_EQ(bench.settings.SplitBase, 2);
    EXPECT_EQ(bench.settings.Insurance, 0);

    std::vector<std::string> listed;
    for (const auto& problem : bench.editor.LoadProblems().All()) {
        EXPECT_EQ(problem.file, bench.InApp("Data/MRV.DAT"));
        listed.push_back(problem.key + "=" + problem.value + " -> " + problem.defaultUsed);
    }
    // The list follows the key order of kFreshRulesFile, not the file's order: SplitBase is last
    // of the four in the file but first here.
    EXPECT_EQ(listed, (std::vector<std::string>{"SplitBase=99999999999 -> 2", "DealerPeeks=often -> 1",
                                                "HitSoft17=abc -> 0", "DealHoleCardFaceUp=x -> 0"}));

    // A clean file read afterwards lists nothing.
    bench.app.Write("Data/MRV.DAT", "[House Rules]\r\nHitSoft17=1\r\n");
    // A second LoadValues replaces the earlier problem list rather than adding to it.
    ASSERT_TRUE(bench.editor.LoadValues());
    EXPECT_TRUE(bench.editor.LoadProblems().Empty());
}

TEST(HouseRulesEditorTest, OpenReadsTheFileAndRemembersIt) {
    HouseRulesBench bench;
    bench.app.Write("Data/Eight Deck.HRL", "[House Rules]\r\nHitSoft17=1\r\nSurrender=2\r\n");
    // Opening both loads the values and records the file as the stored choice in the main settings
    // file.
    ASSERT_TRUE(bench.editor.OpenHouseRules(bench.InApp("Data/Eight Deck.HRL")));
    EXPECT_EQ(bench.settings.HitSoft17, 1);
    EXPECT_EQ(bench.settings.Surrender, 2);
    EXPECT_EQ(bench.editor.NameLine(), "Name: Eight Deck");
    EXPECT_EQ(bench.files.MainSettings.GetSetting("Options", "HouseRules"), "\\DATA\\Eight Deck.HRL");
}

// An empty path, as from a cancelled dialog, clears settings.HouseRules so the name line shows
// Current. The stored Options entry keeps the old file.
TEST(HouseRulesEditorTest, ACancelledOpenFallsBackOnTheMainSettingsFileAndKeepsTheStoredChoice) {
    HouseRulesBench bench("[Options]\r\nHouseRules=\\DATA\\Old.HRL\r\n");
    bench.settings.HouseRules = bench.InApp("Data/Old.HRL");
    ASSERT_TRUE(bench.editor.OpenHouseRules(""));
    EXPECT_EQ(bench.settings.HouseRules, "");
    EXPECT_EQ(bench.editor.NameLine(), "Name: Current");
    EXPECT_EQ(bench.files.MainSettings.GetSetting("Options", "HouseRules"), "\\DATA\\Old.HRL");
}

// MRV.DAT exists as a file, so a path beneath it cannot be created. SaveValues returns false,
// DoubleDown stays 1 rather than the chosen 3, one refused save is recorded and MRV.DAT stays
// empty.
TEST(HouseRulesEditorTest, ARefusedWriteLeavesTheRecordAsItWas) {
    HouseRulesBench bench;
    ASSERT_TRUE(bench.editor.LoadValues());
    // A file that cannot be created: its folder is a file.
    bench.settings.HouseRules = bench.InApp("Data/MRV.DAT/Locked.HRL");
    HouseRulesControls controls = bench.Controls();
    controls.Frames[0] = 3;
    EXPECT_FALSE(bench.editor.SaveValues(controls));
    EXPECT_EQ(bench.settings.DoubleDown, 1);
    EXPECT_EQ(bench.refusedSaves.size(), 1u);
    EXPECT_EQ(bench.Read("Data/MRV.DAT"), "");
}

}  // namespace

namespace {

// Settings are reset to a default TableSettings between save and open, so the comparison passes
// only if the file carried all six frames and ten checks.
TEST(HouseRulesEditorTest, SaveAsThenOpenGivesTheSameRules) {
    HouseRulesBench bench;
    ASSERT_TRUE(bench.editor.LoadValues());
    HouseRulesControls saved = bench.Controls();
    saved.Frames = {2, 3, 1, 0, 2, 3};
    saved.Checks = {0, 0, 1, 1, 0, 1, 1, 0, 1, 0};
    ASSERT_TRUE(bench.editor.SaveHouseRules(bench.InApp("Data/Round Trip.HRL"), saved));
    bench.settings = TableSettings{};
    ASSERT_TRUE(bench.editor.OpenHouseRules(bench.InApp("Data/Round Trip.HRL")));
    const HouseRulesControls opened = bench.Controls();
    EXPECT_EQ(opened.Frames, saved.Frames);
    EXPECT_EQ(opened.Checks, saved.Checks);
}

}  // namespace
