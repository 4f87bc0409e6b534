/*
 * Drives the house-rules dialog through its widgets and checks what it changes in the settings,
 * the written files and the table view. Each test builds the dialog from the fixture's settings,
 * services and view, plus a callback that only counts side-bet resets. It finds radio buttons and
 * rule check boxes by object name and clicks them with QTest. It then reads back captions, the
 * settings struct, files in the test folder and the character's recorded calls. Settings such as
 * NumDecks are set before construction, because the captions are read from the dialog as it is
 * first built.
 */
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>

#include "editors/EditorWindowFixture.h"
#include "settings/QtExactAdvantage.h"
#include "settings/frmHouseRules.h"

using namespace fw;

namespace {

class frmHouseRulesTest : public test::EditorWindowFixture {
  protected:
    // Counts calls of the reset callback handed to every dialog; the Cancel and OK tests each
    // expect exactly one.
    int sideBetResets = 0;
    std::function<void()> resetSideBets = [this] { ++sideBetResets; };

    // Finds a radio button by its exact object name, such as optDoubleDown(3); the name is
    // streamed into the failure message so a missing widget can be identified.
    static QRadioButton& Option(QWidget& window, const QString& name) {
        auto* button = window.findChild<QRadioButton*>(name);
        EXPECT_NE(button, nullptr) << name.toStdString();
        return *button;
    }
    // Rule check boxes share the name chkOptions with an index in parentheses, so Rule(window, 3)
    // looks up chkOptions(3).
    static QCheckBox& Rule(QWidget& window, int index) {
        auto* box = window.findChild<QCheckBox*>(QString("chkOptions(%1)").arg(index));
        EXPECT_NE(box, nullptr) << index;
        return *box;
    }
};

TEST_F(frmHouseRulesTest, ShowsEveryRuleWithTheCurrentFileAndItsAdvantage) {
    settings.NumDecks = 1;
    frmHouseRules window(nullptr, services, view, resetSideBets);
    EXPECT_EQ(window.windowTitle(), "House Rules");
    EXPECT_EQ(Caption(window, "lblStrategyName"), "Name: Current");
    // With one deck the table figure reads 00.32; the zero padding and the deck count in
    // parentheses are part of the exact caption expected.
    EXPECT_EQ(Caption(window, "lblAdvantage"), "Advantage: 00.32 (1 Decks)");
    EXPECT_EQ(window.findChild<QWidget*>("lblAdvantage")->toolTip(),
              "To see how this figure is calculated, see House Rules in Help.");
    // Spot-checks the captions of a sample of buttons; the object names mix opt and Opt prefixes,
    // and findChild matches them exactly.
    const std::pair<const char*, const char*> buttons[] = {
        {"optDoubleDown(1)", "Any Value"}, {"optDoubleDown(3)", "On 10 or 11"},
        {"OptNumSplits(4)", "Four"},       {"optSplitBase(2)", "Based on Index"},
        {"optDealerPeeks(0)", "Never"},    {"optDealerPeeks(2)", "Under Ace and 10"},
        {"optSurrender(2)", "Late"},       {"OptSideBet(2)", "Super 7's"},
        {"OptSideBet(3)", "Over/Under 13"}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(Option(window, name).text(), caption) << name;
    // Only NumDecks was changed, so these checked states come from the fixture's starting
    // settings.
    EXPECT_TRUE(Option(window, "optDoubleDown(1)").isChecked());
    EXPECT_TRUE(Option(window, "OptNumSplits(4)").isChecked());
    EXPECT_TRUE(Option(window, "optDealerPeeks(1)").isChecked());
    EXPECT_EQ(Rule(window, 0).text(), "Allow Double Down after splitting");
    EXPECT_EQ(Rule(window, 9).text(), "Insurance");
    EXPECT_TRUE(Rule(window, 0).isChecked());
    // Rule 3 is the one the exact-advantage test clicks to make the dealer hit soft 17.
    EXPECT_FALSE(Rule(window, 3).isChecked());
    EXPECT_EQ(window.findChild<QWidget*>("cmdLoad")->toolTip(), "Load Saved House Rules.");
    SavePicture(window, "frmHouseRules");
}

TEST_F(frmHouseRulesTest, EveryClickRefreshesTheAdvantage) {
    settings.NumDecks = 6;
    frmHouseRules window(nullptr, services, view, resetSideBets);
    window.show();
    EXPECT_EQ(Caption(window, "lblAdvantage"), "Advantage: -00.21 (6 Decks)");
    // The three clicks are checked together: afterwards the caption reads -00.46, which is 0.25
    // below the six-deck start of -00.21.
    QTest::mouseClick(&Option(window, "optDoubleDown(3)"), Qt::LeftButton, {}, QPoint(4, 8));
    QTest::mouseClick(&Option(window, "optSurrender(2)"), Qt::LeftButton, {}, QPoint(4, 8));
    QTest::mouseClick(&Rule(window, 3), Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_EQ(Caption(window, "lblAdvantage"), "Advantage: -00.46 (6 Decks)");
    // Rule 7, which the Open test ties to PlayerLosesTie, moves the figure by a whole point on its
    // own, from -00.46 to -01.46.
    QTest::mouseClick(&Rule(window, 7), Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_EQ(Caption(window, "lblAdvantage"), "Advantage: -01.46 (6 Decks)");
}

TEST_F(frmHouseRulesTest, TheExactAdvantageFollowsTheRulesWithoutHoldingTheDialog) {
    settings.NumDecks = 6;
    settings.DealerPeeks = 2;
    frmHouseRules window(nullptr, services, view, resetSideBets);
    window.show();
    // Just after show the exact figure is not ready, so the label holds a placeholder.
    EXPECT_EQ(Caption(window, "lblExactAdvantage"), "Exact: computing...");
    const auto exact = [&] { return Caption(window, "lblExactAdvantage").toStdString(); };
    // rfind at position 0 is a starts-with test, so shown becomes true once a negative exact
    // figure has replaced the placeholder.
    const auto shown = [&] { return exact().rfind("Exact: -", 0) == 0; };
    ASSERT_TRUE(QTest::qWaitFor(shown, 30000)) << exact();
    // The soft-17 figure is kept so the test can show that the exact value changes after the rule
    // change.
    const std::string standsOnSoft17 = exact();
    QTest::mouseClick(&Rule(window, 3), Qt::LeftButton, {}, QPoint(4, 8));  // dealer hits soft 17
    ASSERT_TRUE(QTest::qWaitFor(shown, 30000));
    EXPECT_NE(exact(), standsOnSoft17);
    // The exact text writes lowercase decks, unlike the table caption's Decks.
    EXPECT_NE(exact().find("(6 decks)"), std::string::npos);
}

// Text takes a fraction and a deck count: -0.003308 becomes -0.33%, 0.00124 gets an explicit plus
// sign as +0.12%, and -0.00001 rounds to an unsigned 0.00%; one deck is written in the singular.
TEST(QtExactAdvantageText, SignsAndRoundsAsTheTableFigureDoes) {
    EXPECT_EQ(QtExactAdvantage::Text(-0.003308, 6).toStdString(), "Exact: -0.33% (6 decks)");
    EXPECT_EQ(QtExactAdvantage::Text(0.00124, 1).toStdString(), "Exact: +0.12% (1 deck)");
    EXPECT_EQ(QtExactAdvantage::Text(-0.00001, 2).toStdString(), "Exact: 0.00% (2 decks)");
}

TEST_F(frmHouseRulesTest, CancelKeepsClickedRulesInMemoryButNotTheSideBetOrTheFile) {
    frmHouseRules window(nullptr, services, view, resetSideBets);
    window.show();
    QTest::mouseClick(&Option(window, "optDoubleDown(2)"), Qt::LeftButton, {}, QPoint(4, 8));
    QTest::mouseClick(&Option(window, "OptSideBet(3)"), Qt::LeftButton, {}, QPoint(4, 8));
    Click(window, "cmdCancel");
    EXPECT_FALSE(window.isVisible());
    // Clicks write straight into the settings struct, so after Cancel DoubleDown is already 2,
    // while the side bet stays 1 and MRV.DAT is still empty.
    EXPECT_EQ(settings.DoubleDown, 2);
    EXPECT_EQ(settings.Sidebet, 1);
    EXPECT_EQ(folder.Read("Data/MRV.DAT"), "");
    // Closing shows the side bet the rules offer and clears the stakes.
    EXPECT_FALSE(view.sideBetVisible[SideBetArea::SuperSevens]);
    EXPECT_FALSE(view.sideBetVisible[SideBetArea::OverUnder]);
    // Closing through either button calls the reset callback once.
    EXPECT_EQ(sideBetResets, 1);
}

TEST_F(frmHouseRulesTest, OkWritesTheRulesAndShowsTheChosenSideBet) {
    frmHouseRules window(nullptr, services, view, resetSideBets);
    window.show();
    QTest::mouseClick(&Option(window, "OptSideBet(2)"), Qt::LeftButton, {}, QPoint(4, 8));
    Click(window, "cmdOK");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(settings.Sidebet, 2);
    // OK saves the side bet in the main settings under House Rules and writes the 20-line rule
    // file.
    EXPECT_EQ(folder.files.MainSettings.GetSetting("House Rules", "SideBet"), "2");
    EXPECT_EQ(folder.Lines("Data/MRV.DAT").size(), 20u);
    EXPECT_TRUE(view.sideBetVisible[SideBetArea::SuperSevens]);
    // Only the chosen side-bet area is brought to the front.
    EXPECT_EQ(view.broughtToFront, std::vector<SideBetArea>{SideBetArea::SuperSevens});
    EXPECT_EQ(sideBetResets, 1);
}

TEST_F(frmHouseRulesTest, SaveAsCreatesTheNamedFileAndRemembersIt) {
    frmHouseRules window(nullptr, services, view, resetSideBets);
    window.show();
    QTest::mouseClick(&Option(window, "optSurrender(2)"), Qt::LeftButton, {}, QPoint(4, 8));
    // The answer for the file dialog is set up before Save is clicked.
    AnswerFileDialog("My Shoe");
    Click(window, "cmdSave");
    EXPECT_EQ(Caption(window, "lblStrategyName"), "Name: My Shoe");
    EXPECT_EQ(folder.Lines("Data/My Shoe.HRL").size(), 20u);
    // The remembered path is relative to the application, uses backslashes and adds .HRL to the
    // typed name.
    EXPECT_EQ(folder.files.MainSettings.GetSetting("Options", "HouseRules"), "\\DATA\\My Shoe.HRL");
    EXPECT_NE(folder.Read("Data/My Shoe.HRL").find("Surrender=2\r\n"), std::string::npos);
}

TEST_F(frmHouseRulesTest, OpenShowsTheChosenFile) {
    // The file names only two keys; the test checks the options they control after loading.
    folder.app.Write("Data/Strict.HRL", "[House Rules]\r\nDoubleDown=3\r\nPlayerLosesTie=1\r\n");
    frmHouseRules window(nullptr, services, view, resetSideBets);
    window.show();
    AnswerFileDialog("Strict.HRL");
    Click(window, "cmdLoad");
    EXPECT_EQ(Caption(window, "lblStrategyName"), "Name: Strict");
    EXPECT_TRUE(Option(window, "optDoubleDown(3)").isChecked());
    EXPECT_TRUE(Rule(window, 7).isChecked());
}

TEST_F(frmHouseRulesTest, ABadFileIsReportedAndTheDialogStillOpens) {
    // DealerPeeks=5 matches none of the optDealerPeeks buttons used here (0 to 2); loading it
    // records one frmHouseRules.LoadValues label, and construction still finishes with the file's
    // name shown.
    folder.app.Write("Data/Odd.HRL", "[House Rules]\r\nDealerPeeks=5\r\n");
    settings.HouseRules = InApp("Data/Odd.HRL");
    frmHouseRules window(nullptr, services, view, resetSideBets);
    EXPECT_EQ(folder.Labels(), std::vector<std::string>{"frmHouseRules.LoadValues"});
    EXPECT_EQ(Caption(window, "lblStrategyName"), "Name: Odd");
}

TEST_F(frmHouseRulesTest, WhileTheCharacterIsBusyTheButtonsWaitAndEscHidesIt) {
    frmHouseRules window(nullptr, services, view, resetSideBets);
    window.show();
    // While the guide is busy, OK and Cancel do nothing, so the dialog stays visible; Esc also
    // leaves it open, and its only effect is that the character is hidden.
    guide.busy = true;
    Click(window, "cmdOK");
    Click(window, "cmdCancel");
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(character.calls, std::vector<std::string>{"Hide"});
}

TEST_F(frmHouseRulesTest, TheHelpPictureLetsTheCharacterExplainTheAdvantage) {
    frmHouseRules window(nullptr, services, view, resetSideBets);
    window.show();
    auto* help = window.findChild<QWidget*>("imgHelp");
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    // Clicking imgHelp runs a scripted explanation: call 1 is Show, then the Read animation and
    // the first sentence, ending with Hide after one wait on the guide.
    ASSERT_GE(character.calls.size(), 7u);
    EXPECT_EQ(character.calls[1], "Show");
    EXPECT_EQ(character.calls[2], "Play(Read)");
    EXPECT_EQ(character.calls[3],
              "Speak(Changes in House Rules greatly affect the advantage you have over the House.  )");
    EXPECT_EQ(character.calls.back(), "Hide");
    EXPECT_EQ(guide.waits, 1);
}

}  // namespace
