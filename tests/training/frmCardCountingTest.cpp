/*
 * Tests the card-counting window: its layout, loading a system into the scroll bars, saving and
 * using a system, opening or cancelling through the file dialog, stopping, and the help character.
 * Modal file dialogs are answered by a timer armed before the click that opens them. Results are
 * read back from the window's named children and from the shared counting state and settings.
 */
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "TrainingWindowFixture.h"
#include "widgets/ShadowLabel.h"
#include "training/frmCardCounting.h"

using namespace fw;

namespace {

class frmCardCountingTest : public test::TrainingWindowFixture {
protected:
    int restamps = 0;
    // Counts how often the window asks for a restamp, which using a system does once.
    std::function<void()> restamp = [this] { ++restamps; };

    // Finds a scroll bar by its object name, so "hsb1(5)" is the bar for card 5.
    static QScrollBar& Bar(QWidget& window, const QString& name) {
        auto* bar = window.findChild<QScrollBar*>(name);
        EXPECT_NE(bar, nullptr) << name.toStdString();
        return *bar;
    }
};

}  // namespace

TEST_F(frmCardCountingTest, ShowsUserDefinedZerosWhenNotCounting) {
    frmCardCounting window(nullptr, context, counting, restamp);
    EXPECT_EQ(window.windowTitle(), "Card Counting Systems");
    EXPECT_EQ(window.size(), QSize(271, 367));
    EXPECT_EQ(TextOf<ShadowLabel>(window, "lblSystem"), "User Defined");
    EXPECT_EQ(Bar(window, "hsb2").minimum(), -99);
    EXPECT_EQ(Bar(window, "hsb2").maximum(), 99);
    for (int card = 1; card <= 10; ++card) {
        EXPECT_EQ(Bar(window, QString("hsb1(%1)").arg(card)).minimum(), -10);
        EXPECT_EQ(Bar(window, QString("hsb1(%1)").arg(card)).maximum(), 10);
        EXPECT_EQ(TextOf(window, QString("lblCount(%1)").arg(card)), "0");
    }
    EXPECT_EQ(window.findChild<QWidget*>("cmdSave")->toolTip(), "Save the Current Counting System.");
    SavePicture(window, "frmCardCounting");
}

TEST_F(frmCardCountingTest, LoadsTheSystemInUseAndEveryBarShowsItsValue) {
    // Cards missing from the file, such as 2, load as 0.
    app.Write("Data/KO 6 Decks.SBC", "[System]\r\nStartCount=-20\r\n1=-1\r\n7=1\r\n10=-1\r\n");
    settings.CountingMode = true;
    settings.CountingSystem = Data("KO 6 Decks.SBC");
    frmCardCounting window(nullptr, context, counting, restamp);
    EXPECT_EQ(TextOf<ShadowLabel>(window, "lblSystem"), "Name: KO 6 Decks");
    EXPECT_EQ(Bar(window, "hsb2").value(), -20);
    EXPECT_EQ(TextOf(window, "lblStartCount"), "-20");
    EXPECT_EQ(Bar(window, "hsb1(7)").value(), 1);
    EXPECT_EQ(TextOf(window, "lblCount(10)"), "-1");
}

TEST_F(frmCardCountingTest, MovingABarShowsAndKeepsItsValue) {
    frmCardCounting window(nullptr, context, counting, restamp);
    // Setting a bar's value updates its label and the editor's values at once, without any click.
    Bar(window, "hsb1(5)").setValue(3);
    Bar(window, "hsb2").setValue(-7);
    EXPECT_EQ(TextOf(window, "lblCount(5)"), "3");
    EXPECT_EQ(TextOf(window, "lblStartCount"), "-7");
    EXPECT_EQ(window.Editor().Values().Values[5], 3);
    EXPECT_EQ(window.Editor().Values().StartCount, -7);
}

TEST_F(frmCardCountingTest, SaveAsThenUseStartsCountingWithTheBars) {
    frmCardCounting window(nullptr, context, counting, restamp);
    window.show();
    Bar(window, "hsb1(1)").setValue(-1);
    Bar(window, "hsb2").setValue(2);
    // The dialog answer is armed before the click because the click blocks until the modal dialog
    // closes.
    AnswerFileDialog("Mine");
    Click(window, "cmdSave");
    // After a save, the line reads "System:" where a loaded system shows "Name:".
    EXPECT_EQ(TextOf<ShadowLabel>(window, "lblSystem"), "System: Mine");
    EXPECT_NE(app.Read("Data/Mine.SBC").find("StartCount=2\r\n1=-1\r\n"), std::string::npos);
    // Use closes the window, starts the running count at the start count, copies the card values,
    // and stores the path under "\DATA\".
    Click(window, "cmdUse");
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(settings.CountingMode);
    EXPECT_EQ(counting.RunningCount, 2);
    EXPECT_EQ(counting.CountValues[1], -1);
    EXPECT_EQ(restamps, 1);
    EXPECT_EQ(view.trainingMode, "Counting");
    EXPECT_EQ(mainSettings.GetSetting("Options", "CountingSystem"), "\\DATA\\Mine.SBC");
}

TEST_F(frmCardCountingTest, OpenThroughTheFileDialogAndCancel) {
    app.Write("Data/Hi-Lo.SBC", "[System]\r\n2=1\r\n");
    frmCardCounting window(nullptr, context, counting, restamp);
    AnswerFileDialog("Hi-Lo.SBC");
    Click(window, "cmdLoad");
    EXPECT_EQ(TextOf<ShadowLabel>(window, "lblSystem"), "Name: Hi-Lo");
    EXPECT_EQ(Bar(window, "hsb1(2)").value(), 1);
    // Cancelling Open zeroes the bars, names the system "Current" and clears the setting.
    AnswerFileDialog("");
    Click(window, "cmdLoad");
    EXPECT_EQ(TextOf<ShadowLabel>(window, "lblSystem"), "Name: Current");
    EXPECT_EQ(Bar(window, "hsb1(2)").value(), 0);
    EXPECT_EQ(settings.CountingSystem, "");
}

TEST_F(frmCardCountingTest, StopUsingClosesAndZeroesTheCount) {
    settings.CountingMode = true;
    counting.RunningCount = 4;
    frmCardCounting window(nullptr, context, counting, restamp);
    window.show();
    Click(window, "cmdDontUse");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(settings.CountingMode);
    EXPECT_EQ(counting.RunningCount, 0);
    EXPECT_EQ(view.trainingMode, "OFF");
}

TEST_F(frmCardCountingTest, HelpCentresTheCharacterOnTheWindow) {
    frmCardCounting window(nullptr, context, counting, restamp);
    window.show();
    QTest::mouseClick(window.findChild<QWidget*>("imgHelp"), Qt::LeftButton);
    const QRect frame = window.frameGeometry();
    // The character's 64-pixel offset is taken from the window centre. For a frame 271 wide
    // starting at x = 100, that gives 100 + 135.5 - 64 = 171.5, which rounds to 172.
    const int left = static_cast<int>(std::lround(frame.left() + frame.width() / 2.0 - 64));
    const int top = static_cast<int>(std::lround(frame.top() + frame.height() / 2.0 - 64));
    ASSERT_FALSE(character.calls.empty());
    EXPECT_EQ(character.calls[0], "MoveTo(" + std::to_string(left) + "," + std::to_string(top) + ")");
    EXPECT_EQ(character.calls[4], "Speak(You can assign values for each card from -99 to +99.  )");
}
