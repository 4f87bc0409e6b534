/*
 * Drives the frmBank window on top of BankWindowFixture, which supplies player files, settings,
 * the prompts double, a list of new-game requests and a hook that acts on the next modal dialog.
 * SetUp writes two players with Bob as the current one. The tests then click buttons, change the
 * list selection and check the labels, the saved settings and whether closing asks for a new game.
 * A new game is recorded as one bool in newGames.
 */
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "BankWindowFixture.h"
#include "doubles/RecordingCharacter.h"
#include "players/frmBank.h"
#include "widgets/ShadowLabel.h"

using namespace fw;

namespace {
// Players are written as a list file plus one stats file each; BindCurrent makes Bob the player
// the window opens with.
class frmBankTest : public test::BankWindowFixture {
protected:
    void SetUp() override {
        BankWindowFixture::SetUp();
        WritePlayers("Ann=Ann\r\nBob=Bob\r\n", "Bob");
        WritePlayer("Ann", "CurrentBalance=500\r\nCurrentStake=50\r\n");
        // Bob's numbers are chosen so the shares come out round: 3 wins of 4 hands, and 1 side-bet
        // win of 1+3.
        WritePlayer("Bob", "Wins=3\r\nLosses=1\r\nCurrentBalance=1250\r\nCurrentStake=100\r\nBalanceHigh=1300\r\n"
                           "BalanceLow=900\r\nS7Wins=1\r\nS7Losses=3\r\nS7_WinAmount=75\r\nS7_LossAmount=15\r\n");
        BindCurrent("Bob");
    }

    // A missing label turns into a "<no ...>" text, so the comparison fails with that text instead
    // of crashing.
    static QString Text(QWidget& bank, const char* label) {
        auto* shown = bank.findChild<ShadowLabel*>(label);
        return shown ? shown->text() : QString("<no %1>").arg(label);
    }
    static void Click(QWidget& window, const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    // Dereferenced without a check; every test expects lstNames to exist.
    static QListWidget& List(QWidget& bank) { return *bank.findChild<QListWidget*>("lstNames"); }
};
}  // namespace

// The list keeps file order, Ann then Bob, so row 1 is the current player. Money uses the default
// locale with "$" and two decimals.
TEST_F(frmBankTest, ShowsTheCurrentPlayersStatisticsInTheUsersLocale) {
    frmBank bank(nullptr, context);
    EXPECT_EQ(bank.windowTitle(), "Bank/Player Statistics");
    ASSERT_EQ(List(bank).count(), 2);
    EXPECT_EQ(List(bank).currentRow(), 1);
    const std::pair<const char*, const char*> shown[] = {
        {"lblName", "Bob"},           {"lblHands", "4"},
        {"lblWins", "3 (75.00%)"},    {"lblLosses", "1 (25.00%)"},
        {"lblPushes", "0 (00.00%)"},  {"lblCurrentBalance", "$1,250.00"},
        {"lblCurrentStake", "$100.00"}, {"lblBalanceHigh", "$1,300.00"},
        {"lblBalanceLow", "$900.00"}, {"lblS7_Wins", "$75"},
        {"lblS7_WinsP", "25%"},       {"lblS7_Losses", "$15"},
        {"lblS7_LossesP", "75%"},     {"lblOU_Wins", "$0"},
        {"lblOU_WinsP", "0%"},
    };
    for (const auto& [label, text] : shown) EXPECT_EQ(Text(bank, label).toStdString(), text) << label;
}

// The '&' marks the accelerator letter; OK has no tip and is the default button.
TEST_F(frmBankTest, ButtonsCarryTheirCaptionsAndTips) {
    frmBank bank(nullptr, context);
    const struct {
        const char *name, *caption, *tip;
    } buttons[] = {
        {"cmdNew", "&New", "Create a New Player."},
        {"cmdDelete", "&Delete", "Delete the currently selected Player."},
        {"cmdStake", "&Stakes...", "Enter how much money you want to bring to the Table."},
        {"cmdReset", "&Reset Player", "Reset the Current Player's Statistics."},
        {"cmdOK", "&OK", ""},
    };
    for (const auto& b : buttons) {
        auto* button = bank.findChild<QPushButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text().toStdString(), b.caption);
        EXPECT_EQ(button->toolTip().toStdString(), b.tip);
    }
    EXPECT_TRUE(bank.findChild<QPushButton*>("cmdOK")->isDefault());
    EXPECT_NE(bank.findChild<QWidget*>("imgHelp"), nullptr);
    EXPECT_NE(bank.findChild<QWidget*>("picStats"), nullptr);
}

// The long name fills the 100-character limit, so its label must show the full name as a tooltip.
// Every ShadowLabel must be at least one pixel wider than its text in its own font.
TEST_F(frmBankTest, EveryTextFitsItsLabel) {
    // Wide values: a long career, a deep debt, a lucky streak, and a very long name.
    WritePlayers("Bob=Bob\r\n", "Bob");
    app.Write("Data/Bob.GAM", "[Gambler]\r\nName=" + std::string(100, 'W') + "\r\nWins=99999\r\nLosses=1\r\nCurrentBalance=-9999999\r\n"
                       "BalanceHigh=19999999\r\nS7_WinAmount=9999999\r\nS7_LossAmount=9999999\r\nOU_WinAmount=9999999\r\n"
                       "S7Wins=1\r\nS7Losses=2\r\n");
    frmBank bank(nullptr, context);
    bank.show();
    // Saves a picture of the window as it is shown.
    test::BankWindowFixture::SavePicture(bank, "frmBank");
    EXPECT_EQ(bank.findChild<ShadowLabel*>("lblName")->toolTip().toStdString(), std::string(100, 'W'));
    for (ShadowLabel* label : bank.findChildren<ShadowLabel*>()) {
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + 1;
        EXPECT_LE(needed, label->width()) << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
}

// Nothing changed, so OK closes the window without asking for a new game.
TEST_F(frmBankTest, ClosingWithoutChangesKeepsTheGame) {
    frmBank bank(nullptr, context);
    bank.show();
    Click(bank, "cmdOK");
    EXPECT_FALSE(bank.isVisible());
    EXPECT_TRUE(newGames.empty());
}

// Picking a row shows that player at once and saves the CurrentGambler setting before the window
// closes; closing then records one new game with the flag false.
TEST_F(frmBankTest, ChoosingAnotherPlayerStartsANewGameOnClose) {
    frmBank bank(nullptr, context);
    bank.show();
    List(bank).setCurrentRow(0);
    EXPECT_EQ(Text(bank, "lblName"), "Ann");
    EXPECT_EQ(mainSettings.GetSetting("CurrentGambler", "CurrentGambler"), "Ann");
    bank.close();
    EXPECT_FALSE(bank.isVisible());
    EXPECT_EQ(newGames, std::vector<bool>{false});
}

// While a hand is being played, OK after a change of player neither closes nor starts a game.
// Picking Bob again undoes the change, so the next OK closes quietly.
TEST_F(frmBankTest, ChoosingAnotherPlayerDuringAHandKeepsTheBankOpen) {
    handInPlay = true;
    frmBank bank(nullptr, context);
    bank.show();
    List(bank).setCurrentRow(0);
    Click(bank, "cmdOK");
    EXPECT_TRUE(bank.isVisible());
    EXPECT_TRUE(newGames.empty());
    List(bank).setCurrentRow(1);
    Click(bank, "cmdOK");
    EXPECT_FALSE(bank.isVisible());
    EXPECT_TRUE(newGames.empty());
}

// The single true answer confirms the reset prompt; the fresh figures appear at once, and OK
// starts a new game.
TEST_F(frmBankTest, AResetShowsAFreshBankAndStartsANewGame) {
    frmBank bank(nullptr, context);
    bank.show();
    prompts.answers = {true};
    Click(bank, "cmdReset");
    EXPECT_EQ(Text(bank, "lblCurrentBalance"), "$1,000.00");
    EXPECT_EQ(Text(bank, "lblCurrentStake"), "$100.00");
    EXPECT_EQ(Text(bank, "lblBalanceHigh"), "$1,000.00");
    EXPECT_EQ(Text(bank, "lblBalanceLow"), "$1,000.00");
    EXPECT_EQ(Text(bank, "lblS7_Wins"), "0");
    EXPECT_EQ(Text(bank, "lblWins"), "0");
    Click(bank, "cmdOK");
    EXPECT_EQ(newGames, std::vector<bool>{false});
}

// WhenModal fills the player dialog as soon as it opens; only the name and balance are typed, so
// the stake keeps its default. The new player is added as the last row and selected, and is shown
// with the proper-cased name.
TEST_F(frmBankTest, NewOpensThePlayerDialogAndListsTheNewPlayer) {
    frmBank bank(nullptr, context);
    bank.show();
    WhenModal([](QWidget& gambler) {
        gambler.findChild<QLineEdit*>("txtName")->setText("john smith");
        gambler.findChild<QLineEdit*>("txtBalance")->setText("2500");
        QTest::mouseClick(gambler.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    Click(bank, "cmdNew");
    ASSERT_EQ(List(bank).count(), 3);
    EXPECT_EQ(List(bank).item(2)->text(), "John Smith");
    EXPECT_EQ(List(bank).currentRow(), 2);
    EXPECT_EQ(Text(bank, "lblCurrentBalance"), "$2,500.00");
    EXPECT_EQ(Text(bank, "lblName"), "John Smith");
}

// Bob has 9000 in the bank and a stake of 5000, yet the dialog offers 1000. The confirmed stake is
// shown, written to money and leads to a new game on close.
TEST_F(frmBankTest, StakesOfferAtMost1000AndSaveWhatIsConfirmed) {
    WritePlayer("Bob", "CurrentBalance=9000\r\nCurrentStake=5000\r\n");
    frmBank bank(nullptr, context);
    bank.show();
    QString offered;
    WhenModal([&](QWidget& gambler) {
        auto* stake = gambler.findChild<QLineEdit*>("txtStake");
        offered = stake->text();
        stake->setText("400");
        QTest::mouseClick(gambler.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    Click(bank, "cmdStake");
    EXPECT_EQ(offered, "1000");
    EXPECT_EQ(Text(bank, "lblCurrentStake"), "$400.00");
    EXPECT_EQ(money.CurrentStake, 400);
    Click(bank, "cmdOK");
    EXPECT_EQ(newGames, std::vector<bool>{false});
}

// Deleting the current player empties the labels the way Clear does. The first OK asks whether to
// choose a player: yes keeps the bank open, and no closes it but still asks for a new game.
TEST_F(frmBankTest, DeletingClearsTheStatisticsAndClosingThenAsksForAPlayer) {
    frmBank bank(nullptr, context);
    bank.show();
    prompts.answers = {true};
    Click(bank, "cmdDelete");
    EXPECT_EQ(List(bank).count(), 1);
    EXPECT_EQ(Text(bank, "lblName"), "");
    EXPECT_EQ(Text(bank, "lblCurrentBalance"), "0");
    prompts.answers = {true};  // yes: choose a player now
    Click(bank, "cmdOK");
    EXPECT_TRUE(bank.isVisible());
    prompts.answers = {false};
    Click(bank, "cmdOK");
    EXPECT_FALSE(bank.isVisible());
    EXPECT_EQ(newGames, std::vector<bool>{false});
}

// The character is placed at the centre of the window frame less 64 in each direction. For a frame
// at (100,100) sized 400x300, that is (100+200-64, 100+150-64) = (236,186). The window waits once,
// while the character speaks the four help lines, and then hides it.
TEST_F(frmBankTest, HelpPlacesTheCharacterOnTheDialogAndWaits) {
    test::RecordingCharacter character;
    guide.character = &character;
    frmBank bank(nullptr, context);
    bank.show();
    QWidget* help = bank.findChild<QWidget*>("imgHelp");
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(guide.waits, 1);
    const QRect frame = bank.frameGeometry();
    const QPoint centre(static_cast<int>(std::lround(frame.left() + frame.width() / 2.0 - 64)),
                        static_cast<int>(std::lround(frame.top() + frame.height() / 2.0 - 64)));
    const std::vector<std::string> expected = {
        "MoveTo(" + std::to_string(centre.x()) + "," + std::to_string(centre.y()) + ")",
        "Show",
        "Play(Read)",
        "Speak(This screen allows you to keep track of statistics for different players.  \r\n)",
        "Speak(These totals are cumulative for all games played.  )",
        "Speak(Statistics are saved after every play so you don't have to worry about saving your game or quitting "
        "in the middle of a game.  )",
        "Speak(If you change players or change the bank balance or playing stake for a player, a new game will be "
        "started automatically as soon as you click OK.)",
        "Hide",
    };
    EXPECT_EQ(character.calls, expected);

    // While the character speaks, the buttons do nothing and Esc sends it away.
    guide.busy = true;
    frmBank busy(nullptr, context);
    busy.show();
    character.calls.clear();
    QTest::keyClick(&busy, Qt::Key_Escape);
    EXPECT_EQ(character.calls, std::vector<std::string>{"Stop"});
    EXPECT_TRUE(busy.isVisible());
    Click(busy, "cmdNew");
    EXPECT_EQ(List(busy).count(), 2);
}
