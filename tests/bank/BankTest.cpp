/*
 * Tests the player bank against real files in a temporary app folder. Each test writes the main
 * settings file and player files through the fixture, and most bind the current player as start-up
 * would. Each then builds a Bank over the shared context and calls Load before anything else, then
 * drives selecting, adding, stake changes, reset, delete and closing. Results are checked through
 * the bank's accessors, by re-reading files with a fresh CIniManager, and through what the
 * scripted prompts said and what the error recorder caught. Prompts answer yes or no from a queue
 * that must be filled before the asking call.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "core/AppError.h"
#include "core/SaveFailures.h"
#include "BankFixture.h"
#include "players/Bank.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {
// An app folder with a main settings file and players, and a bank over it.
class BankTest : public test::BankFixture {
protected:
    // Reads the current player's name through the same main settings object the bank was handed,
    // so it shows what the bank wrote there.
    std::string Current() const { return mainSettings.GetSetting("CurrentGambler", "CurrentGambler"); }
    // Opens a new CIniManager on the player file for every call, so the value comes from the file
    // in Data rather than from any object the bank holds; an absent key reads as empty, which the
    // reset test relies on.
    std::string Key(const std::string& file, const std::string& key) const {
        CIniManager ini;
        ini.Init((app.Path() / "Data" / file).string());
        return ini.GetSetting("Gambler", key);
    }
    // Keeps only prompts of kind "question", in the order they were said, so a test can check the
    // last confirmation text and ignore messages shown around it.
    std::vector<std::string> Questions() const {
        std::vector<std::string> out;
        for (const auto& s : prompts.said)
            if (s.kind == "question") out.push_back(s.text);
        return out;
    }
};
}  // namespace

// Bob is current and bound, so Load selects index 1 of the listed names. Wins show as a count with
// a share: 3 wins against 1 loss give 3 of 4, that is 75.00%. The balance 1250 is formatted in
// dollars as $1,250.00.
TEST_F(BankTest, OpensOnTheCurrentPlayerWithTheirStatistics) {
    WritePlayers("Ann=Ann\r\nBob=Bob\r\n", "Bob");
    WritePlayer("Ann", "Wins=1\r\n");
    WritePlayer("Bob", "Wins=3\r\nLosses=1\r\nCurrentBalance=1250\r\n");
    BindCurrent("Bob");
    Bank bank(context);
    bank.Load();
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(bank.SelectedIndex(), 1);
    EXPECT_EQ(bank.Stats().Name, "Bob");
    EXPECT_EQ(bank.Stats().Wins, "3 (75.00%)");
    EXPECT_EQ(bank.Stats().CurrentBalance, "$1,250.00");
    EXPECT_TRUE(errors.reports.empty());
}

// "None" matches no listed player, so Load falls back to the first one: it writes Ann back as
// current and binds the context's gamblerFile to Data/Ann.GAM.
TEST_F(BankTest, WithoutACurrentPlayerTheFirstBecomesCurrent) {
    WritePlayers("Ann=Ann\r\nBob=Bob\r\n", "None");
    WritePlayer("Ann", "");
    Bank bank(context);
    bank.Load();
    EXPECT_EQ(bank.SelectedIndex(), 0);
    EXPECT_EQ(Current(), "Ann");
    ASSERT_TRUE(gamblerFile.has_value());
    EXPECT_EQ(fs::path(gamblerFile->IniFile()), app.Path() / "Data" / "Ann.GAM");
}

// Select writes the new current name and rebinds gamblerFile at once, without waiting for the
// close; Bob's 2 pushes with no wins or losses show as 100.00%.
TEST_F(BankTest, SelectingAPlayerMakesThemCurrentAtOnce) {
    WritePlayers("Ann=Ann\r\nBob=Bob\r\n", "Ann");
    WritePlayer("Ann", "");
    WritePlayer("Bob", "Pushes=2\r\n");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    bank.Select(1);
    EXPECT_EQ(Current(), "Bob");
    EXPECT_EQ(fs::path(gamblerFile->IniFile()), app.Path() / "Data" / "Bob.GAM");
    EXPECT_EQ(bank.Stats().Pushes, "2 (100.00%)");
}

// Two listings climb out of Data, one with a backslash and one with a slash, and the current name
// is one of them; only Ann is listed, and two prompts are said, the first quoting the backslash
// name.
TEST_F(BankTest, NamesThatWouldLeaveTheDataFolderAreLeftOutAndNeverTouched) {
    app.Write("secret.GAM", "[Gambler]\r\nName=secret\r\n");
    WritePlayers("..\\secret=x\r\n../secret=x\r\nAnn=Ann\r\n", "..\\secret");
    WritePlayer("Ann", "");
    Bank bank(context);
    bank.Load();
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Ann"}));
    ASSERT_EQ(prompts.said.size(), 2u);
    EXPECT_NE(prompts.said[0].text.find("'..\\secret'"), std::string::npos);
    // Deleting and resetting work on the listed player only; the outside file stays.
    prompts.answers = {true, true};
    bank.ResetSelected();
    bank.DeleteSelected();
    EXPECT_TRUE(fs::exists(app.Path() / "secret.GAM"));
    // The slash form is not reported as an existing player either.
    EXPECT_FALSE(bank.PlayerExists("../secret"));
}

// AddPlayer appends the name after existing ones, selects and makes it current, writes a Gamblers
// entry mapping the name to itself, and creates "<name>.GAM" with the starting balance as current,
// high and low. Names may hold a space, and PlayerExists matches "john smith" against "John
// Smith".
TEST_F(BankTest, ANewPlayerIsListedWrittenAndMadeCurrent) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    WritePlayer("Ann", "");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    GamblerOutcome details;
    details.name = "John Smith";
    details.balance = 5000;
    details.stake = 250;
    bank.AddPlayer(details);
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Ann", "John Smith"}));
    EXPECT_EQ(bank.SelectedIndex(), 1);
    EXPECT_EQ(Current(), "John Smith");
    EXPECT_EQ(mainSettings.GetSetting("Gamblers", "John Smith"), "John Smith");
    EXPECT_EQ(Key("John Smith.GAM", "Name"), "John Smith");
    EXPECT_EQ(Key("John Smith.GAM", "CurrentBalance"), "5000");
    EXPECT_EQ(Key("John Smith.GAM", "BalanceHigh"), "5000");
    EXPECT_EQ(Key("John Smith.GAM", "BalanceLow"), "5000");
    EXPECT_EQ(Key("John Smith.GAM", "CurrentStake"), "250");
    EXPECT_EQ(bank.Stats().CurrentStake, "$250.00");
    EXPECT_TRUE(bank.PlayerExists("john smith"));
}

// The file stores a stake of 5000 on a balance of 8000: the offer caps the stake at 1000 and, with
// money left, keeps the balance fixed. ChangeStakes writes the stake to the file and copies both
// values into the shared PlayerMoney.
TEST_F(BankTest, StakesAreOfferedAtMost1000AndSavedToFileAndMoney) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    WritePlayer("Ann", "CurrentBalance=8000\r\nCurrentStake=5000\r\n");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    const auto offer = bank.OfferStakes();
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->name, "Ann");
    EXPECT_EQ(offer->balance, 8000);
    EXPECT_EQ(offer->stake, 1000);
    EXPECT_FALSE(offer->balanceEditable);
    bank.ChangeStakes(8000, 300);
    EXPECT_EQ(Key("Ann.GAM", "CurrentStake"), "300");
    EXPECT_EQ(money.CurrentStake, 300);
    EXPECT_EQ(money.CurrentBalance, 8000);
}

// A balance of 0 is what makes the offer's balance editable.
TEST_F(BankTest, ABrokePlayerMayEnterANewBalance) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    WritePlayer("Ann", "CurrentBalance=0\r\nCurrentStake=100\r\n");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    EXPECT_TRUE(bank.OfferStakes()->balanceEditable);
}

// A no answer deletes nothing. A yes then removes the file, the Gamblers entry and the current
// name, empties gamblerFile and leaves no selection (-1); the blank stats show Wins as plain "0"
// with no percentage.
TEST_F(BankTest, DeletingAsksThenRemovesTheEntryTheFileAndTheCurrentPlayer) {
    WritePlayers("Ann=Ann\r\nBob=Bob\r\n", "Bob");
    WritePlayer("Ann", "");
    WritePlayer("Bob", "Wins=4\r\n");
    BindCurrent("Bob");
    Bank bank(context);
    bank.Load();

    prompts.answers = {false};
    bank.DeleteSelected();
    EXPECT_TRUE(fs::exists(app.Path() / "Data" / "Bob.GAM"));
    EXPECT_EQ(Questions().back(), "Are you sure you want to delete this Player?\r\nAll statistics will be lost.");

    prompts.answers = {true};
    bank.DeleteSelected();
    EXPECT_FALSE(fs::exists(app.Path() / "Data" / "Bob.GAM"));
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(mainSettings.GetSetting("Gamblers", "Bob"), "");
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(gamblerFile.has_value());
    EXPECT_EQ(bank.SelectedIndex(), -1);
    EXPECT_EQ(bank.Stats().Wins, "0");
}

// Ann is listed and bound but her file was never written; deleting her still empties the list and
// reports no error.
TEST_F(BankTest, DeletingAPlayerWhoseFileIsGoneStillWorks) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    prompts.answers = {true};
    bank.DeleteSelected();
    EXPECT_TRUE(bank.Names().empty());
    EXPECT_TRUE(errors.reports.empty());
}

// Reset writes a new file instead of editing the old one, so the unknown key Extra is dropped.
// Every count, the S7_ amount included, goes to 0, and balance and stake return to 1000 and 100,
// with high and low equal to the balance.
TEST_F(BankTest, ResettingWritesTheFileAfresh) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    WritePlayer("Ann", "Hands=9\r\nWins=5\r\nLosses=4\r\nCurrentBalance=20\r\nS7_WinAmount=70\r\nExtra=1\r\n");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    prompts.answers = {true};
    bank.ResetSelected();
    EXPECT_EQ(Questions().back(), "Are you sure you want to reset all statistics for Ann?");
    EXPECT_EQ(Key("Ann.GAM", "Name"), "Ann");
    EXPECT_EQ(Key("Ann.GAM", "CurrentBalance"), "1000");
    EXPECT_EQ(Key("Ann.GAM", "CurrentStake"), "100");
    EXPECT_EQ(Key("Ann.GAM", "BalanceHigh"), "1000");
    EXPECT_EQ(Key("Ann.GAM", "BalanceLow"), "1000");
    EXPECT_EQ(Key("Ann.GAM", "Wins"), "0");
    EXPECT_EQ(Key("Ann.GAM", "S7_WinAmount"), "0");
    EXPECT_EQ(Key("Ann.GAM", "Extra"), "");  // the old file is gone
    EXPECT_EQ(bank.Stats().CurrentBalance, "$1,000.00");
    EXPECT_EQ(bank.Stats().CurrentStake, "$100.00");
    EXPECT_EQ(bank.Stats().S7_Wins, "0");
}

// The bets lying on the table belong to the player who laid them: the bank hands them
// back while that player's file is still the current one.
TEST_F(BankTest, ChangingPlayersFirstReturnsTheBetsToThePlayerAtTheTable) {
    // returnedTo holds the player file bound at each return of bets, so an empty list means the
    // table was never asked to return them.
    struct Row {
        const char* label;
        std::function<void(Bank&)> change;
        std::vector<std::string> returnedTo;  // the player file current at each return
    };
    const Row rows[] = {
        {"SelectingAnother", [](Bank& b) { b.Select(1); }, {"Ann.GAM"}},
        {"SelectingTheSameAgain", [](Bank& b) { b.Select(0); }, {}},
        {"AddingAPlayer", [](Bank& b) { b.AddPlayer({.name = "Cy", .balance = 1000, .stake = 100}); }, {"Ann.GAM"}},
        {"Resetting", [](Bank& b) { b.ResetSelected(); }, {"Ann.GAM"}},
        {"Deleting", [](Bank& b) { b.DeleteSelected(); }, {"Ann.GAM"}},
    };
    // Each row rebuilds the files and the binding, since the previous row may have switched, reset
    // or deleted a player. The callback records the file bound at the moment of the return, which
    // proves the bets go back before the bank rebinds. Selecting the player already selected
    // returns nothing. The queued yes answers the reset and delete confirmations; other rows leave
    // it unused.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        WritePlayers("Ann=Ann\r\nBob=Bob\r\n", "Ann");
        WritePlayer("Ann", "");
        WritePlayer("Bob", "");
        BindCurrent("Ann");
        std::vector<std::string> returnedTo;
        table.onReturnBets = [&] { returnedTo.push_back(fs::path(gamblerFile->IniFile()).filename().string()); };
        Bank bank(context);
        bank.Load();
        prompts.answers = {true};
        row.change(bank);
        EXPECT_EQ(returnedTo, row.returnedTo);
    }
}

// Bob is current at opening, and Select(0) picks Ann. Selecting Ann and then Bob again counts as
// no change. During a hand, a reset still starts a new game with the finish question skipped,
// while a move to another player keeps the bank from closing.
TEST_F(BankTest, ClosingDecidesWhetherANewGameStarts) {
    struct Row {
        const char* label;
        std::function<void(Bank&)> change;
        bool handInPlay;
        bool expectClose, expectNewGame, expectSkip;
    };
    const Row rows[] = {
        {"no change keeps the game", [](Bank&) {}, false, true, false, false},
        {"another player starts one", [](Bank& b) { b.Select(0); }, false, true, true, false},
        {"switching back changes nothing", [](Bank& b) { b.Select(0); b.Select(1); }, false, true, false, false},
        {"new stakes start one", [](Bank& b) { b.ChangeStakes(1000, 50); }, false, true, true, false},
        {"a reset starts one", [this](Bank& b) { prompts.answers = {true}; b.ResetSelected(); }, false, true, true,
         false},
        {"same player during a hand: no question, no game", [](Bank&) {}, true, true, false, false},
        {"a reset during a hand skips the finish question", [this](Bank& b) { prompts.answers = {true}; b.ResetSelected(); },
         true, true, true, true},
        {"another player during a hand is refused", [](Bank& b) { b.Select(0); }, true, false, false, false},
    };
    // money is restored on every row because stake changes and QueryClose write into it and the
    // fixture outlives the rows; said is cleared so one row's messages do not carry into the next.
    for (const Row& row : rows) {
        WritePlayers("Ann=Ann\r\nBob=Bob\r\n", "Bob");
        WritePlayer("Ann", "");
        WritePlayer("Bob", "CurrentBalance=1000\r\nCurrentStake=100\r\n");
        BindCurrent("Bob");
        money = {1000, 100, 100};
        handInPlay = row.handInPlay;
        prompts.said.clear();
        Bank bank(context);
        bank.Load();
        row.change(bank);
        const BankClosing closing = bank.QueryClose();
        EXPECT_EQ(closing.close, row.expectClose) << row.label;
        EXPECT_EQ(closing.newGame, row.expectNewGame) << row.label;
        EXPECT_EQ(closing.skipFinishPrompt, row.expectSkip) << row.label;
    }
}

// Bob opened during a hand, so a move to Ann refuses the close and the message names Bob. Bob is
// then selected and deleted with a yes and Ann reselected: with the opening player gone, closing
// is allowed, starts a new game and skips the finish question.
TEST_F(BankTest, ChangingPlayersDuringAHandAsksToSwitchBack) {
    WritePlayers("Ann=Ann\r\nBob=Bob\r\n", "Bob");
    WritePlayer("Ann", "");
    WritePlayer("Bob", "");
    BindCurrent("Bob");
    handInPlay = true;
    Bank bank(context);
    bank.Load();
    bank.Select(0);
    EXPECT_FALSE(bank.QueryClose().close);
    ASSERT_FALSE(prompts.said.empty());
    EXPECT_EQ(prompts.said.back().text,
              "Sorry...You can't change players in the middle of a hand.  Please switch back to Bob and \r\n finish "
              "the hand on the table first.");
    // Once the opening player is gone there is nobody to switch back to.
    prompts.answers = {true};
    bank.Select(1);
    bank.DeleteSelected();
    bank.Select(0);
    const BankClosing closing = bank.QueryClose();
    EXPECT_TRUE(closing.close);
    EXPECT_TRUE(closing.newGame);
    EXPECT_TRUE(closing.skipFinishPrompt);
}

// With no players and "None" current, closing asks whether to choose one: yes keeps the bank open,
// no lets it close and still starts a new game.
TEST_F(BankTest, ClosingWithoutAPlayerAsksWhetherToChooseOne) {
    WritePlayers("", "None");
    Bank bank(context);
    bank.Load();
    prompts.answers = {true};
    EXPECT_FALSE(bank.QueryClose().close);
    EXPECT_EQ(Questions().back(),
              "You have no Current Player selected. \r\nStatistics can't be saved if you have no Player selected.\r\n"
              "Do you want to Select a Current Player now?");
    prompts.answers = {false};
    const BankClosing closing = bank.QueryClose();
    EXPECT_TRUE(closing.close);
    EXPECT_TRUE(closing.newGame);
}

// QueryClose overwrites the in-memory stake of 40 with the 100 read for Ann.
TEST_F(BankTest, ClosingTakesTheStoredStakeIntoMemory) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    WritePlayer("Ann", "");  // no stake stored: 100
    BindCurrent("Ann");
    money.CurrentStake = 40;
    Bank bank(context);
    bank.Load();
    const BankClosing closing = bank.QueryClose();
    EXPECT_EQ(money.CurrentStake, 100);
    EXPECT_TRUE(closing.newGame);  // the stake differs from the one at opening
}

// Loading Ann says nothing. Selecting Bob, whose Wins is not a number, shows one prompt naming him
// and the bad line instead of reporting an error. The readable values still show: the unreadable
// wins count as 0, so 3 losses are 100.00%.
TEST_F(BankTest, SelectingADamagedPlayerSaysWhatIsWrongAndShowsWhatCanBeRead) {
    WritePlayers("Ann=Ann\r\nBob=Bob\r\n", "Ann");
    WritePlayer("Ann", "Wins=7\r\n");
    WritePlayer("Bob", "Wins=lots\r\nLosses=3\r\n");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    EXPECT_TRUE(prompts.said.empty());
    bank.Select(1);
    EXPECT_TRUE(errors.reports.empty());
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_NE(prompts.said[0].text.find("player Bob"), std::string::npos);
    EXPECT_NE(prompts.said[0].text.find("Bob.GAM cannot be used:\r\n\r\nWins=lots  (not a number)"),
              std::string::npos);
    EXPECT_EQ(bank.Stats().Wins, "0 (00.00%)");
    EXPECT_EQ(bank.Stats().Losses, "3 (100.00%)");
}

// CurrentBalance cannot be read, so the offer shows 0 and lets the balance be edited. ChangeStakes
// then writes balance and stake while keeping the readable keys Wins and BalanceHigh, and the 900
// reaches PlayerMoney.
TEST_F(BankTest, StakesRepairADamagedFileAndKeepItsReadableStatistics) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    WritePlayer("Ann", "Wins=4\r\nLosses=3\r\nCurrentBalance=abc\r\nCurrentStake=50\r\nBalanceHigh=1200\r\n");
    BindCurrent("Ann");
    money = {0, 100, 100};  // the table plays without the damaged player
    Bank bank(context);
    bank.Load();
    const auto offer = bank.OfferStakes();
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->balance, 0);
    EXPECT_TRUE(offer->balanceEditable);
    EXPECT_TRUE(errors.reports.empty());

    bank.ChangeStakes(900, 100);
    EXPECT_EQ(Key("Ann.GAM", "CurrentBalance"), "900");
    EXPECT_EQ(Key("Ann.GAM", "CurrentStake"), "100");
    EXPECT_EQ(Key("Ann.GAM", "Wins"), "4");
    EXPECT_EQ(Key("Ann.GAM", "BalanceHigh"), "1200");
    EXPECT_EQ(money.CurrentBalance, 900);
    const BankClosing closing = bank.QueryClose();
    EXPECT_TRUE(closing.newGame) << "the repaired player plays at once, although the stake is the same";
    EXPECT_TRUE(errors.reports.empty());
}

// An emptied file is reported once at Load. The offer lets the balance be edited, and ChangeStakes
// writes the whole record: Name, the 700 as current and low balance, and zeroed counts such as
// Hands.
TEST_F(BankTest, StakesGiveAnEmptiedFileItsWholeRecord) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    app.Write("Data/Ann.GAM", "");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_NE(prompts.said[0].text.find("Ann.GAM is empty."), std::string::npos);
    EXPECT_TRUE(bank.OfferStakes()->balanceEditable);
    bank.ChangeStakes(700, 70);
    EXPECT_EQ(Key("Ann.GAM", "Name"), "Ann");
    EXPECT_EQ(Key("Ann.GAM", "CurrentBalance"), "700");
    EXPECT_EQ(Key("Ann.GAM", "BalanceLow"), "700");
    EXPECT_EQ(Key("Ann.GAM", "Hands"), "0");
}

// A very negative balance and low are replaced by a yes to reset: balance and low become 1000,
// counts 0, and closing starts a new game with no error reported.
TEST_F(BankTest, ResetPlayerStartsADamagedFileAfreshWhenThePlayerAsks) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    WritePlayer("Ann", "Wins=4\r\nCurrentBalance=-2147483639\r\nBalanceLow=-2147483639\r\n");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    prompts.answers = {true};
    bank.ResetSelected();
    EXPECT_EQ(Key("Ann.GAM", "CurrentBalance"), "1000");
    EXPECT_EQ(Key("Ann.GAM", "BalanceLow"), "1000");
    EXPECT_EQ(Key("Ann.GAM", "Wins"), "0");
    EXPECT_TRUE(bank.QueryClose().newGame);
    EXPECT_TRUE(errors.reports.empty());
}

// A balance of the int32 maximum is held to 1000000 in both the file and PlayerMoney.
TEST_F(BankTest, NewStakesKeepWithinTheMoneyLimit) {
    WritePlayers("Ann=Ann\r\n", "Ann");
    WritePlayer("Ann", "CurrentBalance=0\r\n");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    bank.ChangeStakes(2147483647, 100);
    EXPECT_EQ(Key("Ann.GAM", "CurrentBalance"), "1000000");
    EXPECT_EQ(money.CurrentBalance, 1000000);
}

// With Debug on, a zero stake shows a diagnostic prompt giving stake and balance, with "Yikes!" in
// its extra field.
TEST_F(BankTest, DebugShowsTheDiagnosticOfAZeroStake) {
    settings.Debug = true;
    WritePlayers("Ann=Ann\r\n", "Ann");
    WritePlayer("Ann", "CurrentBalance=0\r\n");
    BindCurrent("Ann");
    Bank bank(context);
    bank.Load();
    bank.ChangeStakes(0, 0);
    ASSERT_FALSE(prompts.said.empty());
    EXPECT_EQ(prompts.said.back().text, "CurrentStake=0\r\nCurrentBalance= 0\r\n");
    EXPECT_EQ(prompts.said.back().extra, "Yikes!");
}

// The main settings file is empty while Data still holds Ann, Bob and None.GAM. Load lists Ann and
// Bob again, sorted first because the test does not check their order, writes Ann back into
// Gamblers, and does not list None.
TEST_F(BankTest, PlayerFilesTheMainSettingsLostAreListedAgain) {
    app.Write("Data/MRV.DAT", "");
    WritePlayer("Ann", "CurrentBalance=20\r\n");
    WritePlayer("Bob", "");
    app.Write("Data/None.GAM", "[Gambler]\r\n");
    Bank bank(context);
    bank.Load();
    auto names = bank.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(mainSettings.GetSetting("Gamblers", "Ann"), "Ann");
    EXPECT_TRUE(bank.PlayerExists("Bob"));
}

// A player file that cannot be written: the bank shows nothing as created, changed or
// reset, and the files keep every byte.
class BankUnwritableTest : public BankTest {
protected:
    // failures gathers each save failure sent to the sink set in SetUp; previous holds the sink
    // that was there before, for TearDown to put back.
    std::vector<SaveFailure> failures;
    SaveFailureSink previous;
    void SetUp() override {
        BankTest::SetUp();
        previous = SetSaveFailureSink([this](const SaveFailure& f) { failures.push_back(f); });
        WritePlayers("Ann=Ann\r\n", "Ann");
        WritePlayer("Ann", "CurrentBalance=20\r\nCurrentStake=10\r\nWins=5\r\n");
        BindCurrent("Ann");
    }
    // Gives owner rights back to Data and Ann.GAM, whichever a test made read-only, then restores
    // the earlier save failure sink.
    void TearDown() override {
        fs::permissions(app.Path() / "Data", fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(app.Path() / "Data" / "Ann.GAM", fs::perms::owner_all, fs::perm_options::add);
        SetSaveFailureSink(std::move(previous));
    }
    // Keeps read and execute for the owner, so a folder can still be entered and listed and a file
    // read, but nothing inside can be created or written.
    void MakeReadOnly(const fs::path& path) { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec); }
};

TEST_F(BankUnwritableTest, ANewPlayerIsNotListedWhenTheFileCannotBeWritten) {
    const std::string mainBefore = app.Read("Data/MRV.DAT");
    MakeReadOnly(app.Path() / "Data");
    Bank bank(context);
    bank.Load();
    bank.AddPlayer({.name = "Cy", .balance = 1000, .stake = 100});
    EXPECT_EQ(bank.Names(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(Current(), "Ann");
    EXPECT_FALSE(fs::exists(app.Path() / "Data" / "Cy.GAM"));
    EXPECT_EQ(app.Read("Data/MRV.DAT"), mainBefore);
    EXPECT_FALSE(failures.empty());
}

// Ann.GAM is read-only: ChangeStakes leaves the balance in PlayerMoney as it was, a confirmed
// reset still shows 5 wins, and the file keeps every byte.
TEST_F(BankUnwritableTest, StakesAndResetChangeNothingWhenTheFileIsReadOnly) {
    const std::string before = app.Read("Data/Ann.GAM");
    MakeReadOnly(app.Path() / "Data" / "Ann.GAM");
    Bank bank(context);
    bank.Load();
    const std::int32_t balanceBefore = money.CurrentBalance;
    bank.ChangeStakes(5000, 500);
    EXPECT_EQ(money.CurrentBalance, balanceBefore);
    prompts.answers = {true};
    bank.ResetSelected();
    EXPECT_EQ(bank.Stats().Wins, "5 (100.00%)");
    EXPECT_EQ(app.Read("Data/Ann.GAM"), before);
}
