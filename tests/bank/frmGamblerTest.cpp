/*
 * Drives the frmGambler dialog, which gathers a player's name, starting balance and stake. The
 * fixture builds the dialog with the shared prompts double and a lookup over the existing list.
 * Each test first fills the dialog with LoadNewPlayer or LoadStakes, then types text or sets it
 * directly, clicks OK and reads OKClicked, the boxes and the accepted values.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "BankWindowFixture.h"
#include "players/frmGambler.h"

using namespace fw;

namespace {
class frmGamblerTest : public test::BankWindowFixture {
protected:
    std::vector<std::string> existing{"Bob"};
    // existing is declared above dialog, so it is built before the dialog is; the lambda reads it
    // on every lookup, so a test may change it.
    frmGambler dialog{nullptr, prompts, [this](const std::string& name) {
                          return std::find(existing.begin(), existing.end(), name) != existing.end();
                      }};

    QLineEdit& Box(const char* name) { return *dialog.findChild<QLineEdit*>(name); }
    void ClickOK() { QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }
    void Fill(const char* name, const char* balance, const char* stake) {
        Box("txtName").setText(name);
        Box("txtBalance").setText(balance);
        Box("txtStake").setText(stake);
    }
};
}  // namespace

// The box limits are 100 characters for the name, 5 for the stake and 7 for the balance. OK is the
// default button.
TEST_F(frmGamblerTest, ANewPlayerStartsWithTheUsualBalanceAndStake) {
    dialog.LoadNewPlayer();
    EXPECT_EQ(dialog.windowTitle(), "Player");
    EXPECT_EQ(Box("txtName").text(), "");
    EXPECT_EQ(Box("txtBalance").text(), "1000");
    EXPECT_EQ(Box("txtStake").text(), "100");
    EXPECT_EQ(Box("txtName").maxLength(), 100);
    EXPECT_EQ(Box("txtStake").maxLength(), 5);
    EXPECT_EQ(Box("txtBalance").maxLength(), 7);
    EXPECT_EQ(Box("txtName").toolTip(), "Enter your name.");
    EXPECT_EQ(Box("txtBalance").toolTip(), "Enter your Starting Bank Balance.");
    EXPECT_EQ(Box("txtStake").toolTip(),
              "Enter your Playing Stake (How much money you want to bring to the table) between $1 and $10,000.");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("cmdOK")->isDefault());
    dialog.show();
    // Saves a picture of the dialog as it is shown.
    SavePicture(dialog, "frmGambler");
}

// keyClicks sends real key presses, so each word is capitalised while it is typed; the default
// balance and stake are accepted as they are.
TEST_F(frmGamblerTest, TypedNameTakesProperCaseAndOKAccepts) {
    dialog.LoadNewPlayer();
    dialog.show();
    QTest::keyClicks(&Box("txtName"), "john smith");
    ClickOK();
    EXPECT_TRUE(dialog.OKClicked());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GamblersName(), "John Smith");
    EXPECT_EQ(dialog.Balance(), 1000);
    EXPECT_EQ(dialog.Stake(), 100);
}

// The name box is emptied, the dialog stays open and exactly one message is shown.
TEST_F(frmGamblerTest, ARefusedNameEmptiesTheBoxAndKeepsTheDialogOpen) {
    dialog.LoadNewPlayer();
    dialog.show();
    Fill("a/b", "1000", "100");
    ClickOK();
    EXPECT_FALSE(dialog.OKClicked());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Box("txtName").text(), "");
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].text,
              "A User name can not contain any of the following characters:\r\n\\ / : * ? \" < > | .");
}

TEST_F(frmGamblerTest, AnExistingPlayersNameIsRefused) {
    dialog.LoadNewPlayer();
    dialog.show();
    Fill("bob", "1000", "100");
    ClickOK();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompts.said.back().text, "A Player with this name already exists.  Please choose another name.");
}

// Both values are lowered in their boxes, with two messages. Only the second OK accepts them.
TEST_F(frmGamblerTest, AStakeOver10000IsLoweredAndConfirmedWithASecondOK) {
    dialog.LoadNewPlayer();
    dialog.show();
    Fill("ann", "2000000", "20000");
    ClickOK();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Box("txtBalance").text(), "1000000");
    EXPECT_EQ(Box("txtStake").text(), "10000");
    EXPECT_EQ(prompts.said.size(), 2u);
    ClickOK();
    EXPECT_TRUE(dialog.OKClicked());
    EXPECT_EQ(dialog.Balance(), 1000000);
    EXPECT_EQ(dialog.Stake(), 10000);
}

// A refused zero stake empties the stake box.
TEST_F(frmGamblerTest, AZeroStakeEmptiesTheStakeBox) {
    dialog.LoadNewPlayer();
    dialog.show();
    Fill("ann", "1000", "0");
    ClickOK();
    EXPECT_EQ(Box("txtStake").text(), "");
    EXPECT_EQ(prompts.said.back().text, "Your stake has to be greater than 0.");
}

// LoadStakes takes the name, balance, stake and a flag. Here the name and balance boxes are
// locked, and the stake of 1000 exceeds the balance of 800. An existing name is allowed in this
// mode.
TEST_F(frmGamblerTest, StakesModeFixesTheNameAndTheBalanceOfAPlayerWithMoney) {
    dialog.LoadStakes({"Bob", 800, 1000, false});
    EXPECT_FALSE(Box("txtName").isEnabled());
    EXPECT_FALSE(Box("txtBalance").isEnabled());
    EXPECT_EQ(Box("txtName").text(), "Bob");
    EXPECT_EQ(Box("txtStake").text(), "1000");
    dialog.show();
    ClickOK();  // the stake is above the balance
    EXPECT_EQ(prompts.said.back().text, "Your stake can't be greater than your Balance.");
    Box("txtStake").setText("50");
    ClickOK();  // an existing name is fine here
    EXPECT_TRUE(dialog.OKClicked());
    EXPECT_EQ(dialog.Stake(), 50);
    EXPECT_EQ(dialog.Balance(), 800);

    // With the flag true and a balance of 0, the balance box can be edited.
    dialog.LoadStakes({"Bob", 0, 100, true});
    EXPECT_TRUE(Box("txtBalance").isEnabled());
}

// Both Cancel and the close box hide the dialog with OKClicked false.
TEST_F(frmGamblerTest, CancelAndTheCloseBoxAnswerNoOK) {
    dialog.LoadNewPlayer();
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog.OKClicked());
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    dialog.close();
    EXPECT_FALSE(dialog.OKClicked());
}
