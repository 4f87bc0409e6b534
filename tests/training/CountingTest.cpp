/*
 * Tests count formatting and hiding, counting-system files, and the CountingEditor. CountDisplay
 * writes the count text to a recording table view and hides it between clicks. CountingSystem
 * saves and loads a [System] section through CIniManager and copies its values into a CardCount.
 * The editor tests run on EditorFixture's temp folder and recorders. They check file text, the
 * settings path, the view's training label, the prompts and the error reports.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "core/AppError.h"
#include "doubles/RecordingTableView.h"
#include "training/CountDisplay.h"
#include "training/CountingEditor.h"
#include "training/CountingSystem.h"

using namespace fw;
using test::EditorFixture;

namespace {

struct CountTextCase {
    std::int32_t running;
    double decks;
    const char* text;
};

class CountTextTest : public ::testing::TestWithParam<CountTextCase> {};

}  // namespace

TEST_P(CountTextTest, ShowsTrueCountWithHalvesToEvenThenRunningCount) {
    EXPECT_EQ(CountDisplay::CountText(GetParam().running, GetParam().decks), GetParam().text);
}

// True count is running divided by decks, halves to even: 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5 gives
// 4, -3 / 2 gives -2, and 9 / 0.75 gives 12. With 0 decks, the running count is shown as the true
// count.
INSTANTIATE_TEST_SUITE_P(Cases, CountTextTest,
                         ::testing::Values(CountTextCase{5, 2.5, "2 / 5"}, CountTextCase{5, 2, "2 / 5"},
                                           CountTextCase{-3, 2, "-2 / -3"}, CountTextCase{7, 2, "4 / 7"},
                                           CountTextCase{1, 2, "0 / 1"}, CountTextCase{-1, 2, "0 / -1"},
                                           CountTextCase{9, 0.75, "12 / 9"}, CountTextCase{0, 6, "0 / 0"},
                                           CountTextCase{4, 0, "4 / 4"}));

TEST(CountDisplayClicks, HideUntilTheNextClickWhateverIsDealt) {
    test::RecordingTableView view;
    CountDisplay display(view);
    display.UpdateCurrentCount(5, 2.5);
    EXPECT_EQ(view.currentCount, "2 / 5");
    // A click hides the text; the numeric and string updates after it keep "Hidden".
    display.Click(5, 2.5);
    EXPECT_EQ(view.currentCount, "Hidden");
    display.UpdateCurrentCount(6, 2.5);
    display.UpdateCurrentCount("0");
    EXPECT_EQ(view.currentCount, "Hidden");
    // The next click shows the count from its own arguments, and later string updates show as
    // given.
    display.Click(6, 2.5);
    EXPECT_EQ(view.currentCount, "2 / 6");
    display.UpdateCurrentCount("-4");
    EXPECT_EQ(view.currentCount, "-4");
}

class CountingSystemTest : public EditorFixture {
protected:
    CIniManager FileAt(const std::string& name) {
        CIniManager file;
        // Opens the named file in the fixture's data folder.
        file.Init(Data(name));
        return file;
    }
};

TEST_F(CountingSystemTest, SavesPlainIntegersAndLoadsThemBack) {
    CountingSystem system;
    system.StartCount = -20;
    // Index 0 is not saved; keys run from 1 to 10.
    system.Values = {0, -1, 1, 1, 1, 1, 1, 1, 0, 0, -1};
    system.Save(FileAt("KO.SBC"));
    // The file uses CRLF lines, with StartCount before keys 1 to 10.
    EXPECT_EQ(app.Read("Data/KO.SBC"),
              "[System]\r\nStartCount=-20\r\n1=-1\r\n2=1\r\n3=1\r\n4=1\r\n5=1\r\n6=1\r\n7=1\r\n8=0\r\n9=0\r\n10=-1\r\n");
    CountingSystem loaded;
    loaded.Load(FileAt("KO.SBC"));
    EXPECT_EQ(loaded.StartCount, -20);
    EXPECT_EQ(loaded.Values, system.Values);
    // 4 is the plain sum of keys 1 to 10: -1 + 6 x 1 + 0 + 0 - 1.
    EXPECT_EQ(loaded.DeckSum(), 4);
}

TEST_F(CountingSystemTest, MissingKeysReadAsZero) {
    app.Write("Data/Part.SBC", "[System]\r\n5=2\r\n");
    CountingSystem loaded;
    loaded.Values.fill(3);
    loaded.StartCount = 9;
    // The absent keys read as 0, replacing the 3s and 9 set before.
    loaded.Load(FileAt("Part.SBC"));
    EXPECT_EQ(loaded.StartCount, 0);
    EXPECT_EQ(loaded.Values[5], 2);
    EXPECT_EQ(loaded.Values[1], 0);
    EXPECT_EQ(loaded.Values[10], 0);
}

TEST_F(CountingSystemTest, AValueOutOfRangeStopsTheLoadAtThatKey) {
    // 11 is out of range for key 2.
    app.Write("Data/Bad.SBC", "[System]\r\nStartCount=3\r\n1=1\r\n2=11\r\n3=1\r\n");
    CountingSystem loaded;
    EXPECT_THROW(loaded.Load(FileAt("Bad.SBC")), AppError);
    // Keys read before the bad one keep their values; key 2 and those after it are left at 0.
    EXPECT_EQ(loaded.StartCount, 3);
    EXPECT_EQ(loaded.Values[1], 1);
    EXPECT_EQ(loaded.Values[2], 0);
    EXPECT_EQ(loaded.Values[3], 0);
}

TEST_F(CountingSystemTest, PuttingToUseSetsTheCountAndStampsTheShoe) {
    CountingSystem system;
    system.StartCount = -4;
    system.Values[1] = -1;
    system.Values[10] = -1;
    system.Values[5] = 1;
    counting.RunningCount = 12;
    // The running count is reset to the start count, dropping the 12.
    system.PutToUse(counting);
    EXPECT_EQ(counting.StartCount, -4);
    EXPECT_EQ(counting.RunningCount, -4);
    EXPECT_EQ(counting.CountValues[1], -1);
    EXPECT_EQ(counting.CountValues[5], 1);
    // StopUsing is static and zeroes the start count, the running count and the values of the
    // CardCount it is given.
    CountingSystem::StopUsing(counting);
    EXPECT_EQ(counting.RunningCount, 0);
    EXPECT_EQ(counting.StartCount, 0);
    EXPECT_EQ(counting.CountValues[1], 0);
}

class CountingEditorTest : public EditorFixture {
protected:
    int restamps = 0;
    // Counts calls to the callback the editor is given; the tests expect one for each successful
    // Use.
    CountingEditor editor{context, counting, [this] { ++restamps; }};
};

TEST_F(CountingEditorTest, OpeningShowsTheNameAndSavingShowsSystem) {
    app.Write("Data/Hi-Lo.SBC", "[System]\r\nStartCount=0\r\n1=-1\r\n2=1\r\n10=-1\r\n");
    editor.LoadCountingSystem(Data("Hi-Lo.SBC"));
    // Opening shows "Name: " with the file stem and stores the full path in settings.
    EXPECT_EQ(editor.NameLine(), "Name: Hi-Lo");
    EXPECT_EQ(settings.CountingSystem, Data("Hi-Lo.SBC"));
    EXPECT_EQ(editor.Values().Values[1], -1);
    editor.SetCountValue(7, 1);
    editor.SaveCountingSystem(Data("Mine.SBC"));
    // Saving switches the line to "System: " and points settings at the saved file.
    EXPECT_EQ(editor.NameLine(), "System: Mine");
    EXPECT_EQ(settings.CountingSystem, Data("Mine.SBC"));
    EXPECT_EQ(app.Read("Data/Mine.SBC").find("7=1\r\n") != std::string::npos, true);
}

TEST_F(CountingEditorTest, CancellingOpenZeroesEveryValueAndCallsItCurrent) {
    editor.SetStartCount(5);
    editor.SetCountValue(3, 2);
    settings.CountingSystem = Data("Hi-Lo.SBC");
    // An empty path stands for a cancelled open. It clears the settings path, zeroes all values
    // and names the system Current.
    editor.LoadCountingSystem("");
    EXPECT_EQ(settings.CountingSystem, "");
    EXPECT_EQ(editor.NameLine(), "Name: Current");
    EXPECT_EQ(editor.Values().StartCount, 0);
    EXPECT_EQ(editor.Values().Values[3], 0);
}

TEST_F(CountingEditorTest, ABrokenFileIsReportedUnderTheLoadLabel) {
    app.Write("Data/Bad.SBC", "[System]\r\nStartCount=100\r\n");
    // StartCount 100 is out of range, so the load reports under this label instead of throwing to
    // the test.
    editor.LoadCountingSystem(Data("Bad.SBC"));
    EXPECT_EQ(errors.Labels(), std::vector<std::string>{"frmCardCounting.LoadCountingSystem"});
    app.Write("Data/Words.SBC", "[System]\r\n4=plenty\r\n");
    editor.LoadCountingSystem(Data("Words.SBC"));
    EXPECT_EQ(errors.reports.size(), 2u);
    // A word where a number belongs is reported with error number 13.
    EXPECT_EQ(errors.reports[1].error.number, 13);
}

TEST_F(CountingEditorTest, UseWithoutANamedSystemTellsThePlayer) {
    // With no system path in settings, Use refuses, prompts, and leaves counting mode off and the
    // callback uncalled.
    EXPECT_FALSE(editor.Use());
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].text, "You must Open a Counting System or Save the current Counting System before you "
                                    "can enter Counting Mode.");
    EXPECT_FALSE(settings.CountingMode);
    EXPECT_EQ(restamps, 0);
}

TEST_F(CountingEditorTest, UseStartsCountingWithTheEditorsValues) {
    struct LabelCase {
        bool logging, training;
        const char* label;
    };
    for (const LabelCase& c : {LabelCase{true, true, "Error Logging"}, LabelCase{false, true, "Basic/Counting"},
                               LabelCase{false, false, "Counting"}}) {
        settings.LoggingMode = c.logging;
        settings.TrainingMode = c.training;
        // A system in another folder is written to the main settings as "\DATA\" plus its file
        // name.
        settings.CountingSystem = "/other/place/Red Seven.SBC";
        editor.SetStartCount(-8);
        editor.SetCountValue(10, -2);
        counting.RunningCount = 30;
        EXPECT_TRUE(editor.Use());
        EXPECT_TRUE(settings.CountingMode);
        EXPECT_EQ(counting.StartCount, -8);
        EXPECT_EQ(counting.RunningCount, -8);
        EXPECT_EQ(counting.CountValues[10], -2);
        // Logging takes precedence in the label; training alone gives Basic/Counting.
        EXPECT_EQ(view.trainingMode, c.label);
        EXPECT_EQ(mainSettings.GetSetting("Options", "CountingMode"), "True");
        EXPECT_EQ(mainSettings.GetSetting("Options", "CountingSystem"), "\\DATA\\Red Seven.SBC");
    }
    // One callback for each of the three successful Use calls.
    EXPECT_EQ(restamps, 3);
}

TEST_F(CountingEditorTest, StopUsingZeroesTheCountAndThenUseRefuses) {
    struct LabelCase {
        bool logging, training;
        const char* label;
    };
    for (const LabelCase& c : {LabelCase{true, true, "Error Logging"}, LabelCase{false, true, "Basic"},
                               LabelCase{false, false, "OFF"}}) {
        settings.LoggingMode = c.logging;
        settings.TrainingMode = c.training;
        settings.CountingMode = true;
        settings.CountingSystem = Data("Hi-Lo.SBC");
        counting.RunningCount = 7;
        counting.StartCount = 2;
        counting.CountValues[2] = 1;
        // StopUsing clears the system path as well as the count, and writes CountingMode False to
        // the main settings.
        editor.StopUsing();
        EXPECT_FALSE(settings.CountingMode);
        EXPECT_EQ(settings.CountingSystem, "");
        EXPECT_EQ(counting.RunningCount, 0);
        EXPECT_EQ(counting.StartCount, 0);
        EXPECT_EQ(counting.CountValues[2], 0);
        EXPECT_EQ(view.trainingMode, c.label);
        EXPECT_EQ(mainSettings.GetSetting("Options", "CountingMode"), "False");
    }
    // A fresh editor, built after the path was cleared, shows "User Defined" and refuses Use.
    CountingEditor next(context, counting, {});
    next.FormLoad();
    EXPECT_EQ(next.NameLine(), "User Defined");
    EXPECT_FALSE(next.Use());
}

TEST_F(CountingEditorTest, ScrollBarValuesStayInTheirRanges) {
    // Start count is clamped to 99 and values to -10; index 11 is outside keys 1 to 10 and throws.
    editor.SetStartCount(150);
    editor.SetCountValue(1, -12);
    EXPECT_EQ(editor.Values().StartCount, 99);
    EXPECT_EQ(editor.Values().Values[1], -10);
    EXPECT_THROW(editor.SetCountValue(11, 0), AppError);
}
