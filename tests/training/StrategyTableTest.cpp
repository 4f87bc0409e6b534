/*
 * Tests the strategy chart and its editor: how cells are numbered, how the eight play codes cycle,
 * how SBS files load and save, and how the editor ties the table to the training settings and the
 * stored options. The EditorFixture supplies the shared table, settings, prompts, errors, view and
 * option files that each test checks after a call. Most tests drive the editor through a call and
 * then check those shared objects.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "core/AppError.h"
#include "training/StrategyCodes.h"
#include "training/StrategyEditor.h"

using namespace fw;
using test::EditorFixture;

namespace {
// Cell numbers run from 1 to 100 but the arrays are 0-based, so cell 24 is index 23.
std::size_t Index(int cell) { return static_cast<std::size_t>(cell - 1); }
// Binds an INI manager to a path so Load and Save can read or write that file.
CIniManager FileAt(const std::string& path) {
    CIniManager file;
    file.Init(path);
    return file;
}
}  // namespace

// Cells number row by row: (row - 1) * 10 + column, so row 3, column 4 gives 20 + 4 = 24. Up cards
// 2 to 10 map to columns 1 to 9 and the ace to column 10. Hard rows count down from 17 at row 1 to
// 8 at row 10. Soft 12 takes row 1, then 21 down to 13 fill rows 2 to 10. Pairs run ace, ten, then
// down to twos at row 10.
TEST(StrategyTableCells, NumberRowsTopDownAndColumnsByUpCard) {
    EXPECT_EQ(StrategyTable::CellNumber(1, 1), 1);
    EXPECT_EQ(StrategyTable::CellNumber(10, 10), 100);
    EXPECT_EQ(StrategyTable::CellNumber(3, 4), 24);
    EXPECT_EQ(StrategyTable::ColumnOfUpCard(2), 1);
    EXPECT_EQ(StrategyTable::ColumnOfUpCard(10), 9);
    EXPECT_EQ(StrategyTable::ColumnOfUpCard(1), 10);
    EXPECT_EQ(StrategyTable::HardRow(17), 1);
    EXPECT_EQ(StrategyTable::HardRow(8), 10);
    EXPECT_EQ(StrategyTable::SoftRow(12), 1);
    EXPECT_EQ(StrategyTable::SoftRow(21), 2);
    EXPECT_EQ(StrategyTable::SoftRow(13), 10);
    EXPECT_EQ(StrategyTable::PairRow(1), 1);
    EXPECT_EQ(StrategyTable::PairRow(10), 2);
    EXPECT_EQ(StrategyTable::PairRow(2), 10);
}

// The list ends with "S" again so the loop checks the wrap Rs to S going forward and S to Rs going
// back. Unknown codes come back unchanged, and matching is case-sensitive, so "dh" is not taken
// for "Dh".
TEST(StrategyCodesCycle, StepsForwardAndBackThroughTheEightCodes) {
    const char* forward[] = {"S", "H", "Ds", "Dh", "Ph", "Ps", "Rh", "Rs", "S"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(StrategyCodes::Next(forward[i], true), forward[i + 1]);
        EXPECT_EQ(StrategyCodes::Next(forward[i + 1], false), forward[i]);
    }
    EXPECT_EQ(StrategyCodes::Next("X", true), "X");
    EXPECT_EQ(StrategyCodes::Next("dh", false), "dh");
}

class StrategyFileTest : public EditorFixture {};

// Soft is first filled with "x" to show that Load resets sections the file lacks rather than
// keeping their old text. Hard keys absent from the file, such as 3, also read as "S".
TEST_F(StrategyFileTest, AFileWithOnlyHardCellsLoadsEverythingElseAsStand) {
    app.Write("Data/Hard.SBS", "[Hard]\r\n1=H\r\n2=Dh\r\n100=Rs\r\n");
    table.Soft.fill("x");
    table.Load(FileAt(Data("Hard.SBS")));
    EXPECT_EQ(table.Hard[0], "H");
    EXPECT_EQ(table.Hard[1], "Dh");
    EXPECT_EQ(table.Hard[2], "S");
    EXPECT_EQ(table.Hard[99], "Rs");
    for (const auto* cells : {&table.Soft, &table.Pairs})
        for (const std::string& code : *cells) EXPECT_EQ(code, "S");
}

TEST_F(StrategyFileTest, KeepsUnknownTextAsItStandsAndReadsEmptyValuesAsStand) {
    // Text that is not a code is kept, an empty value reads as "S", spaces around a value are
    // dropped, and keys match as text, so "05" leaves cell 5 at its default.
    app.Write("Data/Odd.SBS", "[Soft]\r\n1=True\r\n2=\r\n3= Ph \r\n4=zz\r\n05=H\r\n");
    table.Load(FileAt(Data("Odd.SBS")));
    EXPECT_EQ(table.Soft[0], "True");
    EXPECT_EQ(table.Soft[1], "S");
    EXPECT_EQ(table.Soft[2], "Ph");
    EXPECT_EQ(table.Soft[3], "zz");
    EXPECT_EQ(table.Soft[4], "S");  // "05" is not key "5"
}

// Hard is first filled with "H" to prove a missing file resets every cell to "S" instead of
// keeping the old table.
TEST_F(StrategyFileTest, AMissingFileLoadsAllStand) {
    table.Hard.fill("H");
    table.Load(FileAt(Data("Nowhere.SBS")));
    for (const auto* cells : {&table.Hard, &table.Soft, &table.Pairs})
        for (const std::string& code : *cells) EXPECT_EQ(code, "S");
}

// After Clear, every cell not set here is empty and is written as a bare "n=" line. Sections come
// out Soft, then Pairs, then Hard, and those empty cells load back as "S".
TEST_F(StrategyFileTest, SavesSoftPairsHardWithEmptyCellsAsEmptyValuesAndLoadsThemBack) {
    table.Clear();
    table.Hard[Index(24)] = "Dh";
    table.Pairs[Index(1)] = "Ph";
    table.Soft[Index(100)] = "Rs";
    table.Save(FileAt(Data("Mine.SBS")));

    const std::string text = app.Read("Data/Mine.SBS");
    const auto soft = text.find("[Soft]\r\n1=\r\n"), pairs = text.find("[Pairs]\r\n1=Ph\r\n"),
               hard = text.find("[Hard]\r\n1=\r\n");
    ASSERT_NE(soft, std::string::npos);
    ASSERT_NE(pairs, std::string::npos);
    ASSERT_NE(hard, std::string::npos);
    EXPECT_LT(soft, pairs);
    EXPECT_LT(pairs, hard);
    EXPECT_NE(text.find("\r\n24=Dh\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n100=Rs\r\n"), std::string::npos);

    StrategyTable loaded;
    loaded.Load(FileAt(Data("Mine.SBS")));
    EXPECT_EQ(loaded.Hard[Index(24)], "Dh");
    EXPECT_EQ(loaded.Hard[Index(23)], "S");
    EXPECT_EQ(loaded.Pairs[Index(1)], "Ph");
    EXPECT_EQ(loaded.Soft[Index(100)], "Rs");
}

// Cell takes a 1-based cell number, and 0 and 101 both throw AppError.
TEST_F(StrategyFileTest, CellOutsideOneToHundredIsRefused) {
    EXPECT_THROW(table.Cell(StrategyKind::Hard, 0), AppError);
    EXPECT_THROW(table.Cell(StrategyKind::Pairs, 101), AppError);
}

class StrategyEditorTest : public EditorFixture {
protected:
    // The editor works on the fixture's table, so the clicks and loads checked below show up in
    // that same table.
    StrategyEditor editor{context, table};
};

TEST_F(StrategyEditorTest, LoadingShowsTheHardTableAndTheFileTitle) {
    app.Write("Data/Vegas.SBS", "[Hard]\r\n1=H\r\n");
    // Pairs is shown first so the test can see that loading switches the view back to Hard.
    editor.ShowTable(StrategyKind::Pairs);
    editor.LoadStrategy(Data("Vegas.SBS"));
    EXPECT_EQ(settings.BasicStrategy, Data("Vegas.SBS"));
    // The name line takes the file name without its folder or extension.
    EXPECT_EQ(editor.NameLine(), "Name: Vegas");
    EXPECT_EQ(editor.Shown(), StrategyKind::Hard);
    EXPECT_EQ(editor.Title(), "Hard Totals");
    EXPECT_EQ(editor.Caption(1), "H");
}

// An empty path stands for a cancelled Open. It clears the strategy setting, names the table
// "Current" and sets every cell to "S".
TEST_F(StrategyEditorTest, CancellingOpenFillsEveryCellWithStandAndCallsItCurrent) {
    table = test::ChartNamed("Single Deck.SBS");
    settings.BasicStrategy = Data("Single Deck.SBS");
    editor.LoadStrategy("");
    EXPECT_EQ(settings.BasicStrategy, "");
    EXPECT_EQ(editor.NameLine(), "Name: Current");
    for (const auto* cells : {&table.Hard, &table.Soft, &table.Pairs})
        for (const std::string& code : *cells) EXPECT_EQ(code, "S");
}

TEST_F(StrategyEditorTest, AFolderNameSwitchesTrainingOffAndLeavesTheTable) {
    table.Hard.fill("H");
    settings.TrainingMode = true;
    // Data("") names the data folder itself, not a file. That gives the name "None" and turns
    // training off, but leaves the cells as they were.
    editor.LoadStrategy(Data(""));
    EXPECT_EQ(editor.NameLine(), "Name: None");
    EXPECT_FALSE(settings.TrainingMode);
    EXPECT_EQ(table.Hard[0], "H");
}

// Use refuses without a strategy path and shows one prompt with no gesture. It also writes no
// TrainingMode option, so the stored value stays empty.
TEST_F(StrategyEditorTest, UseWithoutANamedStrategyTellsThePlayerAndChangesNothing) {
    EXPECT_FALSE(editor.Use());
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].text,
              "You must Open a Basic Strategy or Save the current Strategy before you can enter Training Mode.");
    EXPECT_EQ(prompts.said[0].extra, "");
    EXPECT_FALSE(prompts.said[0].gesture);
    EXPECT_FALSE(settings.TrainingMode);
    EXPECT_EQ(mainSettings.GetSetting("Options", "TrainingMode"), "");
}

// The mode label depends on LoggingMode first, then CountingMode. The stored path is rewritten as
// "\DATA\" plus the file name, whatever folder the file came from.
TEST_F(StrategyEditorTest, UseStartsTrainingAndStoresTheDataPath) {
    struct LabelCase {
        bool logging, counting;
        const char* label;
    };
    for (const LabelCase& c : {LabelCase{true, true, "Error Logging"}, LabelCase{false, true, "Basic/Counting"},
                               LabelCase{false, false, "Basic"}}) {
        settings.LoggingMode = c.logging;
        settings.CountingMode = c.counting;
        settings.BasicStrategy = "/elsewhere/Folder/My Way.SBS";
        EXPECT_TRUE(editor.Use());
        EXPECT_TRUE(settings.TrainingMode);
        EXPECT_EQ(view.trainingMode, c.label);
        EXPECT_EQ(mainSettings.GetSetting("Options", "TrainingMode"), "True");
        EXPECT_EQ(mainSettings.GetSetting("Options", "BasicStrategy"), "\\DATA\\My Way.SBS");
    }
}

// StopUsing turns off both modes and clears the path and every cell. It writes "False" for
// TrainingMode and "FALSE" to the options file, and keeps the stored BasicStrategy.
TEST_F(StrategyEditorTest, StopUsingEndsTrainingAndLoggingAndEmptiesTheTable) {
    table = test::ChartNamed("Single Deck.SBS");
    settings.TrainingMode = true;
    settings.LoggingMode = true;
    settings.BasicStrategy = Data("Single Deck.SBS");
    mainSettings.SaveSetting("Options", "BasicStrategy", "\\DATA\\Single Deck.SBS");
    editor.StopUsing();
    EXPECT_FALSE(settings.TrainingMode);
    EXPECT_FALSE(settings.LoggingMode);
    EXPECT_EQ(settings.BasicStrategy, "");
    EXPECT_EQ(view.trainingMode, "OFF");
    EXPECT_EQ(table.Hard[0], "");
    EXPECT_EQ(table.Pairs[99], "");
    EXPECT_EQ(mainSettings.GetSetting("Options", "TrainingMode"), "False");
    EXPECT_EQ(mainSettings.GetSetting("Options", "BasicStrategy"), "\\DATA\\Single Deck.SBS");
    EXPECT_EQ(optionsFile.GetSetting("Options", "LoggingMode"), "FALSE");

    // With counting on, the label after stopping is "Counting" instead of "OFF".
    settings.CountingMode = true;
    editor.StopUsing();
    EXPECT_EQ(view.trainingMode, "Counting");
}

// Captions read "S" for every cell here, and Use still refuses. The prompt count of one shows that
// StopUsing said nothing.
TEST_F(StrategyEditorTest, AfterStopUsingTheEditorOpensWithNoneAndStandEverywhere) {
    editor.StopUsing();
    StrategyEditor next(context, table);
    next.FormLoad();
    EXPECT_EQ(next.NameLine(), "Name: None");
    for (int cell = 1; cell <= 100; ++cell) EXPECT_EQ(next.Caption(cell), "S");
    EXPECT_FALSE(next.Use());
    EXPECT_EQ(prompts.said.size(), 1u);
}

// In training mode, FormLoad reads the file named by the strategy setting.
TEST_F(StrategyEditorTest, FormLoadInTrainingLoadsTheStrategyInUse) {
    app.Write("Data/Vegas.SBS", "[Pairs]\r\n1=Ph\r\n");
    settings.TrainingMode = true;
    settings.BasicStrategy = Data("Vegas.SBS");
    editor.FormLoad();
    EXPECT_EQ(editor.NameLine(), "Name: Vegas");
    EXPECT_EQ(table.Pairs[0], "Ph");
}

// Saving renames the table and sets the in-memory path. It leaves TrainingMode and the stored
// option alone, and the file reloads cell for cell.
TEST_F(StrategyEditorTest, SavingWritesTheTableNamesItAndChangesNoSetting) {
    table = test::ChartNamed("Double Deck.SBS");
    editor.SaveStrategy(Data("Copy.SBS"));
    EXPECT_EQ(editor.NameLine(), "Name: Copy");
    EXPECT_EQ(settings.BasicStrategy, Data("Copy.SBS"));
    EXPECT_FALSE(settings.TrainingMode);
    EXPECT_EQ(mainSettings.GetSetting("Options", "BasicStrategy"), "");
    StrategyTable loaded;
    loaded.Load(FileAt(Data("Copy.SBS")));
    EXPECT_EQ(loaded.Hard, table.Hard);
    EXPECT_EQ(loaded.Soft, table.Soft);
    EXPECT_EQ(loaded.Pairs, table.Pairs);
}

// An empty path stands for a cancelled Save. It clears the path and writes no file.
TEST_F(StrategyEditorTest, CancellingSaveEmptiesTheNameAndWritesNothing) {
    settings.BasicStrategy = Data("Single Deck.SBS");
    editor.SaveStrategy("");
    EXPECT_EQ(settings.BasicStrategy, "");
    EXPECT_FALSE(std::filesystem::exists(Data("Single Deck.SBS")));
}

TEST_F(StrategyEditorTest, ASaveThatCannotBeWrittenIsReported) {
    // The "Missing" folder does not exist, so the write fails, is reported under the label checked
    // below, and leaves the name unchanged.
    editor.SaveStrategy((app.Path() / "Missing" / "Copy.SBS").string());
    EXPECT_EQ(errors.Labels(), std::vector<std::string>{"frmStrategy.SaveStrategy"});
    EXPECT_NE(editor.NameLine(), "Name: Copy");
}

TEST_F(StrategyEditorTest, RowHeadsFollowTheTableOnShow) {
    // With no ShowTable call, the editor starts on the Hard table. Heads use "T" for ten.
    EXPECT_EQ(editor.RowHead(1), "8");
    EXPECT_EQ(editor.RowHead(10), "17");
    editor.ShowTable(StrategyKind::Soft);
    EXPECT_EQ(editor.Title(), "Soft Totals");
    EXPECT_EQ(editor.RowHead(1), "A2");
    EXPECT_EQ(editor.RowHead(8), "A9");
    EXPECT_EQ(editor.RowHead(9), "AT");
    EXPECT_EQ(editor.RowHead(10), "AA");
    editor.ShowTable(StrategyKind::Pairs);
    EXPECT_EQ(editor.Title(), "Pairs");
    EXPECT_EQ(editor.RowHead(1), "22");
    EXPECT_EQ(editor.RowHead(8), "99");
    EXPECT_EQ(editor.RowHead(9), "TT");
    EXPECT_EQ(editor.RowHead(10), "AA");
}

// ClickCell(cell, true) steps a code forward and false steps it back. An empty cell steps forward
// to "H" as if it held "S", and two steps back go H, S, Rs.
TEST_F(StrategyEditorTest, ClicksCycleTheCellOfTheTableOnShowOnly) {
    table.Clear();
    editor.ShowTable(StrategyKind::Soft);
    editor.ClickCell(5, true);
    EXPECT_EQ(table.Soft[4], "H");
    editor.ClickCell(5, false);
    editor.ClickCell(5, false);
    EXPECT_EQ(table.Soft[4], "Rs");
    // Only the table on show changes, so Hard cell 5 stays empty.
    EXPECT_EQ(table.Hard[4], "");
    // A code outside the cycle is left as it is when clicked.
    table.Soft[6] = "Zz";
    editor.ClickCell(7, true);
    EXPECT_EQ(table.Soft[6], "Zz");
}

// The path is unchanged, so the reopened editor keeps the unsaved in-memory edit instead of
// rereading Vegas.
TEST_F(StrategyEditorTest, ReopeningInTrainingKeepsTheEditsTheCheckerAlreadyUses) {
    app.Write("Data/Vegas.SBS", "[Hard]\r\n1=H\r\n");
    settings.TrainingMode = true;
    settings.BasicStrategy = Data("Vegas.SBS");
    editor.FormLoad();
    editor.ClickCell(1, true);  // H -> Ds, not saved
    StrategyEditor reopened(context, table);
    reopened.FormLoad();
    EXPECT_EQ(reopened.Caption(1), "Ds");
    EXPECT_EQ(reopened.NameLine(), "Name: Vegas");
}

// Once the setting names another file, FormLoad reads that file instead of keeping the table
// already in memory.
TEST_F(StrategyEditorTest, AStrategyChosenElsewhereIsReadFromItsFile) {
    app.Write("Data/Vegas.SBS", "[Hard]\r\n1=H\r\n");
    app.Write("Data/Reno.SBS", "[Hard]\r\n1=Rs\r\n");
    settings.TrainingMode = true;
    settings.BasicStrategy = Data("Vegas.SBS");
    editor.FormLoad();
    settings.BasicStrategy = Data("Reno.SBS");
    StrategyEditor reopened(context, table);
    reopened.FormLoad();
    EXPECT_EQ(reopened.Caption(1), "Rs");
    EXPECT_EQ(reopened.NameLine(), "Name: Reno");
}

class ComputedStrategyTest : public EditorFixture {};

// The exact analysis fills the editor with the chart a one-deck S17 DAS game calls for:
// the shipped single-deck chart, but for 6-6 against a 3, where both split and only the
// letter for when splitting is not allowed differs (the analysis takes the better of hit
// and stand, the chart the hard 12's play).
TEST_F(ComputedStrategyTest, FillsTheTableWithTheComputedChartForTheRulesInUse) {
    // One deck, dealer peeks, dealer stands on soft 17.
    settings.NumDecks = 1;
    settings.DealerPeeks = 1;
    settings.HitSoft17 = 0;
    StrategyEditor editor(context, table);
    // A stale source path is set so the test can check that FillComputed clears it.
    table.Source = "/somewhere/Old.SBS";
    ASSERT_TRUE(editor.FillComputed());
    EXPECT_EQ(editor.NameLine(), "Name: Computed");
    EXPECT_TRUE(table.Source.empty());

    StrategyTable shipped;
    CIniManager file;
    file.Init(std::string(FELTWISE_ASSETS) + "/Data/Single Deck.SBS");
    shipped.Load(file);
    for (StrategyKind kind : {StrategyKind::Hard, StrategyKind::Soft, StrategyKind::Pairs})
        for (int cell = 1; cell <= StrategyTable::kCells; ++cell) {
            // PairRow(6) picks the sixes row and column 2 is the dealer's 3, since 2 maps to
            // column 1.
            const bool sixesAgainstThree =
                kind == StrategyKind::Pairs && cell == StrategyTable::CellNumber(StrategyTable::PairRow(6), 2);
            if (sixesAgainstThree) {
                // Only the leading "P" is checked for this cell, because the letter after it may
                // differ from the chart.
                EXPECT_EQ(table.Cell(kind, cell).substr(0, 1), "P");
                continue;
            }
            EXPECT_EQ(table.Cell(kind, cell), shipped.Cell(kind, cell))
                << StrategyTable::SectionName(kind) << " cell " << cell;
        }
}
