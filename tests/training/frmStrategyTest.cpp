/*
 * Exercises the basic strategy editor dialog through its named widgets. It covers opening on the
 * chart named in settings, switching between the hard, soft and pair tables, editing cells with
 * the mouse, loading, saving, using and dropping a strategy, and the guide character's help.
 * TrainingWindowFixture supplies the app files, settings, prompts, strategy table, view and
 * recording character that each window is built on. Tests write chart files with app.Write, and
 * queue a file dialog's answer with AnswerFileDialog before clicking the button that opens one.
 */
#include <QLabel>
#include <QTest>

#include "TrainingWindowFixture.h"
#include "widgets/ShadowLabel.h"
#include "training/frmStrategy.h"

using namespace fw;

namespace {

class frmStrategyTest : public test::TrainingWindowFixture {
protected:
    QLabel& Cell(QWidget& window, int cell) {
        auto* found = window.findChild<QLabel*>(QString("lblChoice(%1)").arg(cell));
        // EXPECT rather than ASSERT, because ASSERT macros need a function returning void and this
        // one returns a reference.
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The cell colour is read from the palette's Window role.
    static QColor Background(QLabel& label) { return label.palette().color(QPalette::Window); }
    static QString Shadowed(QWidget& window, const char* name) { return TextOf<ShadowLabel>(window, name); }
};

}  // namespace

TEST_F(frmStrategyTest, OpensOnTheStrategyInUseWithEveryControl) {
    // The file holds only three hard entries, the third an unknown code. Cell 3 must show "Zz" as
    // written, and cell 4, absent from the file, shows S.
    app.Write("Data/Single Deck.SBS", "[Hard]\r\n1=H\r\n2=Dh\r\n3=Zz\r\n");
    settings.TrainingMode = true;
    settings.BasicStrategy = Data("Single Deck.SBS");
    frmStrategy window(nullptr, context, table);
    EXPECT_EQ(window.windowTitle(), "Basic Strategy");
    EXPECT_EQ(window.size(), QSize(477, 389));
    // The name label shows the file name without its .SBS extension.
    EXPECT_EQ(Shadowed(window, "lblStrategyName"), "Name: Single Deck");
    EXPECT_EQ(Shadowed(window, "lblTitle"), "Hard Totals");
    for (const char* name : {"cmdHardTotals", "cmdSoftTotals", "cmdPairs", "cmdLoad", "cmdSave", "cmdUse", "cmdDontUse",
                             "cmdCancel", "picTable", "imgHelp"})
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(window.findChild<QWidget*>("cmdLoad")->toolTip(), "Load a Saved Strategy.");
    EXPECT_EQ(window.findChild<QWidget*>("cmdUse")->toolTip(), "Start Training Mode.");
    EXPECT_EQ(TextOf(window, "lblUpCard(1)"), "2");
    EXPECT_EQ(TextOf(window, "lblUpCard(10)"), "A");
    EXPECT_EQ(Shadowed(window, "lblHand(1)"), "8");
    EXPECT_EQ(Shadowed(window, "lblHand(10)"), "17");
    EXPECT_EQ(TextOf(window, "lblLegend(6)"), "Rs");
    EXPECT_EQ(TextOf(window, "lblLegendNote"), "Dh - Rs  If you can't Double Down, Split or Surrender then Hit or Stand");

    EXPECT_EQ(Cell(window, 1).text(), "H");
    EXPECT_EQ(Background(Cell(window, 1)), QColor(0, 192, 0));
    EXPECT_EQ(Cell(window, 2).text(), "Dh");
    EXPECT_EQ(Background(Cell(window, 2)), QColor(0, 0, 255));
    EXPECT_EQ(Cell(window, 3).text(), "Zz");
    EXPECT_EQ(Cell(window, 4).text(), "S");
    EXPECT_EQ(Background(Cell(window, 4)), QColor(255, 0, 0));
    // Inside their 20-pixel outlines at a pitch of 19.
    EXPECT_EQ(Cell(window, 1).geometry(), QRect(30, 63, 18, 18));
    // Cell 100 sits nine pitches right and nine down from cell 1, the last cell of a ten by ten
    // grid.
    EXPECT_EQ(Cell(window, 100).geometry(), QRect(30 + 9 * 19, 63 + 9 * 19, 18, 18));
    SavePicture(window, "frmStrategy");
}

TEST_F(frmStrategyTest, SwitchingTablesRelabelsTheRowsAndCells) {
    table = test::ChartNamed("Single Deck.SBS");
    settings.BasicStrategy = Data("Single Deck.SBS");
    frmStrategy window(nullptr, context, table);
    Click(window, "cmdPairs");
    EXPECT_EQ(Shadowed(window, "lblTitle"), "Pairs");
    // In the pairs table the row labels run from 22 down to TT, with T for ten.
    EXPECT_EQ(Shadowed(window, "lblHand(1)"), "22");
    EXPECT_EQ(Shadowed(window, "lblHand(9)"), "TT");
    EXPECT_EQ(Cell(window, 1).text(), "Ph");
    EXPECT_EQ(Background(Cell(window, 1)), QColor(255, 255, 0));
    EXPECT_EQ(Cell(window, 31).text(), "Ps");
    EXPECT_EQ(Background(Cell(window, 31)), QColor(192, 192, 0));
    Click(window, "cmdSoftTotals");
    EXPECT_EQ(Shadowed(window, "lblTitle"), "Soft Totals");
    EXPECT_EQ(Shadowed(window, "lblHand(1)"), "A2");
    EXPECT_EQ(Cell(window, 42).text(), "Ds");
    EXPECT_EQ(Background(Cell(window, 42)), QColor(0, 0, 128));
}

TEST_F(frmStrategyTest, LeftClicksStepForwardAndOtherClicksBackIntoTheTable) {
    // An emptied table makes each cell start blank, so the first left click shows the first play
    // in the cycle.
    table.Clear();
    frmStrategy window(nullptr, context, table);
    QTest::mouseClick(&Cell(window, 12), Qt::LeftButton);
    EXPECT_EQ(Cell(window, 12).text(), "H");
    // Cells are numbered from 1 and the table from 0, so cell 12 is stored in Hard[11].
    EXPECT_EQ(table.Hard[11], "H");
    QTest::mouseClick(&Cell(window, 12), Qt::RightButton);
    // Two right clicks step back from H to Rs, so Rs comes two steps before H in the cycle. The
    // step writes through to the table too.
    QTest::mouseClick(&Cell(window, 12), Qt::RightButton);
    EXPECT_EQ(Cell(window, 12).text(), "Rs");
    EXPECT_EQ(Background(Cell(window, 12)), QColor(255, 128, 255));
    EXPECT_EQ(Cell(window, 12).palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(table.Hard[11], "Rs");
}

// With no strategy loaded, Use shows one message, leaves training mode off and keeps the dialog
// open.
TEST_F(frmStrategyTest, UseWithoutAStrategyShowsTheMessageAndStaysOpen) {
    frmStrategy window(nullptr, context, table);
    window.show();
    Click(window, "cmdUse");
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_FALSE(settings.TrainingMode);
}

TEST_F(frmStrategyTest, OpenThroughTheFileDialogThenUse) {
    app.Write("Data/Vegas.SBS", "[Hard]\r\n1=Rh\r\n");
    frmStrategy window(nullptr, context, table);
    window.show();
    // The answer is queued before the click, because cmdLoad opens the file dialog at once.
    AnswerFileDialog("Vegas.SBS");
    Click(window, "cmdLoad");
    EXPECT_EQ(Shadowed(window, "lblStrategyName"), "Name: Vegas");
    EXPECT_EQ(Cell(window, 1).text(), "Rh");
    Click(window, "cmdUse");
    EXPECT_FALSE(window.isVisible());
    // Use accepts the dialog, switches training mode on, sets the view to "Basic" and stores the
    // path under the DATA folder with backslashes.
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(settings.TrainingMode);
    EXPECT_EQ(view.trainingMode, "Basic");
    EXPECT_EQ(mainSettings.GetSetting("Options", "BasicStrategy"), "\\DATA\\Vegas.SBS");
}

TEST_F(frmStrategyTest, CancellingOpenShowsCurrentWithStandEverywhere) {
    table = test::ChartNamed("Single Deck.SBS");
    frmStrategy window(nullptr, context, table);
    // An empty answer stands for a cancelled dialog. The name falls back to "Current", cell 70
    // shows S, and the stored strategy path is cleared.
    AnswerFileDialog("");
    Click(window, "cmdLoad");
    EXPECT_EQ(Shadowed(window, "lblStrategyName"), "Name: Current");
    EXPECT_EQ(Cell(window, 70).text(), "S");
    EXPECT_EQ(settings.BasicStrategy, "");
}

TEST_F(frmStrategyTest, SaveAsWritesTheFileAndNamesIt) {
    table = test::ChartNamed("Double Deck.SBS");
    frmStrategy window(nullptr, context, table);
    // The saved name has .SBS added, and the written file includes a [Pairs] section.
    AnswerFileDialog("Mine");
    Click(window, "cmdSave");
    EXPECT_EQ(Shadowed(window, "lblStrategyName"), "Name: Mine");
    EXPECT_NE(app.Read("Data/Mine.SBS").find("[Pairs]"), std::string::npos);
}

TEST_F(frmStrategyTest, StopUsingClosesAndEmptiesTheTable) {
    table = test::ChartNamed("Single Deck.SBS");
    settings.TrainingMode = true;
    settings.BasicStrategy = Data("Single Deck.SBS");
    frmStrategy window(nullptr, context, table);
    window.show();
    // Dropping the strategy hides the dialog, switches training mode off, empties the table and
    // sets the view to "OFF".
    Click(window, "cmdDontUse");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(settings.TrainingMode);
    EXPECT_EQ(table.Soft[0], "");
    EXPECT_EQ(view.trainingMode, "OFF");
}

TEST_F(frmStrategyTest, ButtonsIgnoreClicksWhileTheCharacterIsBusy) {
    frmStrategy window(nullptr, context, table);
    window.show();
    // While busy, clicks on buttons and Escape are all ignored, no prompt is shown, and the
    // character receives a single Stop call.
    busy = true;
    Click(window, "cmdPairs");
    Click(window, "cmdCancel");
    Click(window, "cmdUse");
    EXPECT_EQ(Shadowed(window, "lblTitle"), "Hard Totals");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(prompts.said.empty());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(character.calls, std::vector<std::string>{"Stop"});
}

TEST_F(frmStrategyTest, HelpPlacesTheCharacterLeftOfTheCentreAndReadsItsLines) {
    frmStrategy window(nullptr, context, table);
    window.show();
    QTest::mouseClick(window.findChild<QWidget*>("imgHelp"), Qt::LeftButton);
    // Help makes nine character calls: a move, an animation, spoken lines, and finally Hide.
    ASSERT_EQ(character.calls.size(), 9u);
    const QRect frame = window.frameGeometry();
    // The character's corner is the frame centre moved 128 left and 64 up, rounded. For example, a
    // frame at x=100 and 477 wide gives 100 + 238.5 - 128 = 210.5, which rounds to 211.
    const int left = static_cast<int>(std::lround(frame.left() + frame.width() / 2.0 - 128));
    const int top = static_cast<int>(std::lround(frame.top() + frame.height() / 2.0 - 64));
    EXPECT_EQ(character.calls[0], "MoveTo(" + std::to_string(left) + "," + std::to_string(top) + ")");
    EXPECT_EQ(character.calls[2], "Play(Read)");
    EXPECT_EQ(character.calls[3], "Speak(Here's where you define a Basic Strategy or open a saved Strategy.  \r\n)");
    EXPECT_EQ(character.calls[8], "Hide");
    EXPECT_EQ(waits, 1);
}
