/*
 * Tests PlayerStatsRecorder::UpdatePlayerStats, which for each settled event reads the bound
 * gambler file, raises the counter for that event and writes the balance and stake from
 * PlayerMoney along with the high and low marks. It also plays the win or lose sound when that is
 * enabled. StatsBench wires a temporary app folder and the doubles into the recorder; Player
 * writes Data/<name>.GAM and binds it, and Read fetches every statistics key. The tests cover each
 * event code, the written order, balance marks, the side-bet amount, rounding, damaged files,
 * saturation, recovery after a failed write, having no player, open drills, the debug box and
 * switching players.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/AppError.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/SimpleDoubles.h"
#include "doubles/TempFolder.h"
#include "core/PlayerMoney.h"
#include "players/PlayerStatsRecorder.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

using Stats = std::map<std::string, std::string>;

// The eighteen keys that Read compares; Name is not among them, so it never affects a comparison.
const char* const kStatsKeys[] = {"Hands",       "Wins",         "Losses",       "Pushes",        "BlackJacks",
                                  "Surrenders",  "CurrentBalance", "CurrentStake", "BalanceHigh", "BalanceLow",
                                  "S7Wins",      "S7Losses",     "OUWins",       "OULosses",      "OU_LossAmount",
                                  "OU_WinAmount", "S7_LossAmount", "S7_WinAmount"};

// std::map iterates in key order, so this writes the keys alphabetically; tests built on it
// compare values, not the file's text.
std::string PlayerFileText(const Stats& stats) {
    std::string text = "[Gambler]\r\nName=Ann\r\n";
    for (const auto& [key, value] : stats) text += key + "=" + value + "\r\n";
    return text;
}

struct StatsBench {
    test::TempFolder app;
    SettingsFiles files{app.Path()};
    TableSettings settings;
    PlayerMoney money;
    test::RecordingSounds sounds;
    test::ScriptedPrompts prompts;
    test::ErrorRecorder errors;
    PlayerStatsRecorder recorder{files, settings, money, sounds, prompts};

    StatsBench() { fs::create_directories(app.Path() / "Data"); }

    void Player(const std::string& name, const std::string& content) {
        app.Write("Data/" + name + ".GAM", content);
        files.BindGambler(name);
    }
    Stats Read() const {
        Stats stats;
        // Read needs a bound gambler file, and "<missing>" marks keys that the recorder did not
        // write.
        for (const char* key : kStatsKeys) stats[key] = files.GamblerFile->GetSetting("Gambler", key, "<missing>");
        return stats;
    }
};

// A player part-way through their career; the file's balances are older than memory's.
Stats Career() {
    // Hands 9 here equals Wins 4 plus Losses 3 plus Pushes 2.
    return {{"Hands", "9"},          {"Wins", "4"},          {"Losses", "3"},         {"Pushes", "2"},
            {"BlackJacks", "1"},     {"Surrenders", "1"},    {"CurrentBalance", "700"}, {"CurrentStake", "50"},
            {"BalanceHigh", "1200"}, {"BalanceLow", "600"},  {"S7Wins", "1"},         {"S7Losses", "2"},
            {"S7_WinAmount", "30"},  {"S7_LossAmount", "40"}, {"OUWins", "3"},        {"OULosses", "4"},
            {"OU_WinAmount", "50"},  {"OU_LossAmount", "60"}};
}

}  // namespace

TEST(UpdatePlayerStats, EachEventCountsWhatItSettled) {
    struct Row {
        const char* name;
        std::int16_t event;
        bool handAdded;
        Stats changes;  // beside the balances from memory
    };
    // With money {800, 100, 90} and a side-bet amount of 500, every row writes balance 800 and
    // stake 100, and the marks 1200/600 stay because 800 lies between them. Win, Loss and Push
    // raise their count and Hands, for example Wins 4 to 5 and Hands 9 to 10. BlackJack and
    // Surrender raise only their own count. Side-bet events add 500, for example OU_WinAmount 50 +
    // 500 = 550. Events 0, 5, 11 and -1 change only the money.
    const std::vector<Row> rows = {
        {"NothingSettled", 0, false, {}},
        {"HandAddedLeavesNoTrace", 0, true, {}},
        {"Win", 1, false, {{"Wins", "5"}, {"Hands", "10"}}},
        {"Loss", 2, false, {{"Losses", "4"}, {"Hands", "10"}}},
        {"Push", 3, false, {{"Pushes", "3"}, {"Hands", "10"}}},
        {"BlackJackIsNoHand", 4, false, {{"BlackJacks", "2"}}},
        {"Balances", 5, false, {}},
        {"Surrender", 6, false, {{"Surrenders", "2"}}},
        {"OverUnderWin", 7, false, {{"OUWins", "4"}, {"OU_WinAmount", "550"}}},
        {"OverUnderLoss", 8, false, {{"OULosses", "5"}, {"OU_LossAmount", "560"}}},
        {"SuperSevensWin", 9, false, {{"S7Wins", "2"}, {"S7_WinAmount", "530"}}},
        {"SuperSevensLoss", 10, false, {{"S7Losses", "3"}, {"S7_LossAmount", "540"}}},
        {"UnknownEvent", 11, true, {}},
        {"NegativeEvent", -1, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StatsBench bench;
        bench.Player("Ann", PlayerFileText(Career()));
        bench.money = {800, 100, 90};
        bench.recorder.SetSideBetStatAmount(500);
        bench.recorder.UpdatePlayerStats(row.event, row.handAdded);

        Stats expected = Career();
        expected["CurrentBalance"] = "800";
        expected["CurrentStake"] = "100";
        for (const auto& [key, value] : row.changes) expected[key] = value;
        EXPECT_EQ(bench.Read(), expected);
        // Every event clears the side-bet amount, even one that does not use it.
        EXPECT_EQ(bench.recorder.SideBetStatAmount(), 0);
        EXPECT_TRUE(bench.errors.reports.empty());
        EXPECT_TRUE(bench.sounds.effects.empty());
    }
}

TEST(UpdatePlayerStats, WritesTheWholeRecordInItsOrderBesideTheName) {
    StatsBench bench;
    // From a file that holds only the name, the whole record is written after Name in a fixed
    // order; BalanceHigh takes 1010 while a missing BalanceLow stays 0.
    bench.Player("Ann", "[Gambler]\r\nName=Ann\r\n");
    bench.money = {1010, 100, 110};
    bench.recorder.UpdatePlayerStats(kStatsWin, false);
    EXPECT_EQ(bench.app.Read("Data/Ann.GAM"),
              "[Gambler]\r\nName=Ann\r\nHands=1\r\nWins=1\r\nLosses=0\r\nPushes=0\r\nBlackJacks=0\r\nSurrenders=0\r\n"
              "CurrentBalance=1010\r\nCurrentStake=100\r\nBalanceHigh=1010\r\nBalanceLow=0\r\nS7Wins=0\r\nS7Losses=0\r\n"
              "OUWins=0\r\nOULosses=0\r\nOU_LossAmount=0\r\nOU_WinAmount=0\r\nS7_LossAmount=0\r\nS7_WinAmount=0\r\n");
}

TEST(UpdatePlayerStats, BalanceMarksFollowTheBalanceInMemory) {
    struct Row {
        const char* name;
        std::string marks;  // the file's BalanceHigh and BalanceLow lines
        std::int32_t balance;
        const char* high;
        const char* low;
    };
    // Missing marks read as 0, so a balance of 800 leaves the low at 0 and raises the high to 800,
    // while -5 keeps the high at 0 and lowers the low to -5.
    const std::vector<Row> rows = {
        {"Between", "BalanceHigh=1200\r\nBalanceLow=600\r\n", 800, "1200", "600"},
        {"NewHigh", "BalanceHigh=1200\r\nBalanceLow=600\r\n", 1500, "1500", "600"},
        {"NewLow", "BalanceHigh=1200\r\nBalanceLow=600\r\n", 500, "1200", "500"},
        {"MissingLowStaysZero", "", 800, "800", "0"},
        {"MissingLowTillBelowZero", "", -5, "0", "-5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StatsBench bench;
        bench.Player("Ann", "[Gambler]\r\n" + row.marks);
        bench.money.CurrentBalance = row.balance;
        bench.money.CurrentStake = 10;
        bench.recorder.UpdatePlayerStats(kStatsBalances, false);
        const Stats stats = bench.Read();
        EXPECT_EQ(stats.at("CurrentBalance"), std::to_string(row.balance));
        EXPECT_EQ(stats.at("BalanceHigh"), row.high);
        EXPECT_EQ(stats.at("BalanceLow"), row.low);
    }
}

TEST(UpdatePlayerStats, SideBetAmountCountsOnceThenIsCleared) {
    StatsBench bench;
    bench.Player("Ann", "[Gambler]\r\nName=Ann\r\n");
    bench.money = {1000, 100, 100};
    // The 500 is counted once; the second win adds 0 because the amount was cleared, so S7Wins
    // reaches 2 while S7_WinAmount stays 500.
    bench.recorder.SetSideBetStatAmount(500);
    bench.recorder.UpdatePlayerStats(kStatsSuperSevensWin, false);
    EXPECT_EQ(bench.recorder.SideBetStatAmount(), 0);
    bench.recorder.UpdatePlayerStats(kStatsSuperSevensWin, false);
    const Stats stats = bench.Read();
    EXPECT_EQ(stats.at("S7Wins"), "2");
    EXPECT_EQ(stats.at("S7_WinAmount"), "500");
}

TEST(UpdatePlayerStats, NumbersInTheFileAreRoundedToWholeOnes) {
    StatsBench bench;
    // Halves go to the even neighbour: Wins 2.5 reads as 2 and the win makes it 3, Losses 3.5
    // becomes 4, and " 1.2 " becomes 1; the expected Hands of 8 is 3 + 4 + 1.
    bench.Player("Ann", "[Gambler]\r\nWins=2.5\r\nLosses=3.5\r\nPushes= 1.2 \r\n");
    bench.recorder.UpdatePlayerStats(kStatsWin, false);
    const Stats stats = bench.Read();
    EXPECT_EQ(stats.at("Wins"), "3");
    EXPECT_EQ(stats.at("Losses"), "4");
    EXPECT_EQ(stats.at("Pushes"), "1");
    EXPECT_EQ(stats.at("Hands"), "8");
}

TEST(UpdatePlayerStats, DamagedPlayerFileIsLeftAsItWas) {
    struct Row {
        const char* name;
        std::string content;
    };
    // Each content is either damaged (text, more than 32 bits, a negative balance, a balance above
    // the limit) or has no usable record (empty, no Gambler section). The file must stay byte for
    // byte as it was, with no error reported, yet the win sound still plays.
    const std::vector<Row> rows = {
        {"TextInANumber", "[Gambler]\r\nName=Ann\r\nWins=lots\r\n"},
        {"BeyondThirtyTwoBits", "[Gambler]\r\nName=Ann\r\nOUWins=9999999999\r\n"},
        {"WrappedBalance", "[Gambler]\r\nName=Ann\r\nCurrentBalance=-2147483639\r\n"},
        {"BalanceAboveTheLimit", "[Gambler]\r\nName=Ann\r\nCurrentBalance=2147483640\r\n"},
        {"Empty", ""},
        {"NoPlayerSection", "[Other]\r\nName=Ann\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StatsBench bench;
        bench.settings.WinLoseSounds = 1;
        bench.Player("Ann", row.content);
        bench.money = {800, 100, 100};
        bench.recorder.UpdatePlayerStats(kStatsWin, true);
        EXPECT_TRUE(bench.errors.reports.empty());
        EXPECT_EQ(bench.app.Read("Data/Ann.GAM"), row.content);
        EXPECT_EQ(bench.sounds.effects, std::vector<std::string>{"win.wav"});
    }
}

// Wins already at 2147483647 stays there after a win; Hands, expected as 2147483647 + 0 + 5, stops
// at the maximum; S7_WinAmount 2147483000 + 1000 also stops there, and S7Wins counts 1 from a
// missing key.
TEST(UpdatePlayerStats, CountersAndTotalsStopAtTheirLimitInsteadOfWrapping) {
    StatsBench bench;
    bench.Player("Ann",
                 "[Gambler]\r\nName=Ann\r\nWins=2147483647\r\nPushes=5\r\nS7_WinAmount=2147483000\r\n");
    bench.money = {800, 100, 100};
    bench.recorder.UpdatePlayerStats(kStatsWin, true);
    bench.recorder.SetSideBetStatAmount(1000);
    bench.recorder.UpdatePlayerStats(kStatsSuperSevensWin, false);
    const Stats stats = bench.Read();
    EXPECT_EQ(stats.at("Wins"), "2147483647");
    EXPECT_EQ(stats.at("Hands"), "2147483647");
    EXPECT_EQ(stats.at("S7_WinAmount"), "2147483647");
    EXPECT_EQ(stats.at("S7Wins"), "1");
    EXPECT_TRUE(bench.errors.reports.empty());
}

TEST(UpdatePlayerStats, AfterAFailedWriteTheNextOneStoresEveryEventBesideTheBalance) {
    StatsBench bench;
    bench.Player("Ann", PlayerFileText(Career()));
    const fs::path file = bench.app.Path() / "Data" / "Ann.GAM";
    const std::string before = bench.app.Read("Data/Ann.GAM");

    // With the file read-only the write fails, and the file must keep its earlier text.
    fs::permissions(file, fs::perms::owner_read);
    bench.money = {900, 100, 200};  // won 200 on a 100 bet
    bench.recorder.UpdatePlayerStats(kStatsWin, false);
    EXPECT_EQ(bench.app.Read("Data/Ann.GAM"), before);

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    bench.money = {800, 100, 100};  // then lost 100
    // The win from the failed write is not lost: Wins goes from 4 to 5, Losses from 3 to 4 and
    // Hands from 9 to 11. The balance is memory's 800, and BalanceHigh stays 1200 because 900
    // never went above it.
    bench.recorder.UpdatePlayerStats(kStatsLoss, false);
    const Stats stats = bench.Read();
    EXPECT_EQ(stats.at("Wins"), "5");
    EXPECT_EQ(stats.at("Losses"), "4");
    EXPECT_EQ(stats.at("Hands"), "11");
    EXPECT_EQ(stats.at("CurrentBalance"), "800");
    EXPECT_EQ(stats.at("BalanceHigh"), "1200");
}

TEST(UpdatePlayerStats, AFileRewrittenByTheBankIsTakenAsItNowIs) {
    StatsBench bench;
    bench.Player("Ann", PlayerFileText(Career()));
    const fs::path file = bench.app.Path() / "Data" / "Ann.GAM";
    fs::permissions(file, fs::perms::owner_read);
    bench.money = {900, 100, 200};
    bench.recorder.UpdatePlayerStats(kStatsWin, false);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

    // The player resets the statistics after the write that failed.
    bench.app.Write("Data/Ann.GAM",
                    "[Gambler]\r\nName=Ann\r\nCurrentBalance=1000\r\nBalanceHigh=1000\r\n"
                    "BalanceLow=1000\r\nCurrentStake=100\r\n");
    bench.money = {1000, 100, 100};
    bench.recorder.UpdatePlayerStats(kStatsLoss, false);
    const Stats stats = bench.Read();
    EXPECT_EQ(stats.at("Wins"), "0");
    EXPECT_EQ(stats.at("Losses"), "1");
    EXPECT_EQ(stats.at("Hands"), "1");
}

TEST(UpdatePlayerStats, WithoutAPlayerOnlyTheWinAndLoseSoundsPlay) {
    struct Row {
        std::int16_t event;
        std::int16_t winLoseSounds;
        std::vector<std::string> effects;
    };
    const std::vector<Row> rows = {
        {kStatsWin, 1, {"win.wav"}}, {kStatsLoss, 1, {"Lose.wav"}}, {kStatsPush, 1, {}},
        {kStatsBalances, 1, {}},     {kStatsWin, 0, {}},            {kStatsLoss, 0, {}},
    };
    // Both a missing file object and a default one made by emplace() count as no player; only the
    // win and lose sounds play, and only when WinLoseSounds is 1.
    for (const bool boundToNothing : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE("event " + std::to_string(row.event) + " sounds " + std::to_string(row.winLoseSounds));
            StatsBench bench;
            if (boundToNothing) bench.files.GamblerFile.emplace();
            bench.settings.WinLoseSounds = row.winLoseSounds;
            bench.recorder.SetSideBetStatAmount(25);
            bench.recorder.UpdatePlayerStats(row.event, true);
            EXPECT_EQ(bench.sounds.effects, row.effects);
            // Data stays empty, so nothing was written for the absent player.
            EXPECT_TRUE(fs::is_empty(bench.app.Path() / "Data"));
            EXPECT_TRUE(bench.errors.reports.empty());
        }
    }
}

TEST(UpdatePlayerStats, WithAPlayerWinsAndLossesSoundWhenChecked) {
    StatsBench bench;
    bench.settings.WinLoseSounds = 1;
    bench.Player("Ann", "[Gambler]\r\n");
    // Of events 0 to 10, only 1 and 2 make a sound, in that order.
    for (std::int16_t event = 0; event <= 10; ++event) bench.recorder.UpdatePlayerStats(event, false);
    EXPECT_EQ(bench.sounds.effects, (std::vector<std::string>{"win.wav", "Lose.wav"}));
}

TEST(UpdatePlayerStats, NothingIsRecordedWhileTheDrillsAreOpen) {
    StatsBench bench;
    bench.settings.WinLoseSounds = 1;
    bench.Player("Ann", "[Gambler]\r\nName=Ann\r\nWins=4\r\n");
    // While the drills are open there is no write and no sound, and the side-bet amount is kept;
    // after they close, the same win counts normally.
    bench.recorder.SetDrillsOpen(true);
    bench.recorder.SetSideBetStatAmount(500);
    bench.recorder.UpdatePlayerStats(kStatsWin, true);
    EXPECT_EQ(bench.app.Read("Data/Ann.GAM"), "[Gambler]\r\nName=Ann\r\nWins=4\r\n");
    EXPECT_TRUE(bench.sounds.effects.empty());
    EXPECT_EQ(bench.recorder.SideBetStatAmount(), 500);

    bench.recorder.SetDrillsOpen(false);
    bench.recorder.UpdatePlayerStats(kStatsWin, true);
    EXPECT_EQ(bench.Read().at("Wins"), "5");
    EXPECT_EQ(bench.sounds.effects, std::vector<std::string>{"win.wav"});
}

TEST(UpdatePlayerStats, DebugShowsTheRecordWhenTheStakeIsZero) {
    struct Row {
        bool debug;
        std::int32_t stake;
        bool shown;
    };
    // The box appears only when Debug is on and the stake is 0.
    for (const Row row : {Row{true, 0, true}, Row{true, 100, false}, Row{false, 0, false}}) {
        SCOPED_TRACE(std::to_string(row.debug) + " " + std::to_string(row.stake));
        StatsBench bench;
        bench.settings.Debug = row.debug;
        bench.Player("Ann", PlayerFileText(Career()));
        bench.money = {800, row.stake, 0};
        bench.recorder.UpdatePlayerStats(kStatsWin, false);
        ASSERT_EQ(bench.prompts.said.size(), row.shown ? 1u : 0u);
        EXPECT_EQ(bench.Read().at("Wins"), "5");
        if (!row.shown) continue;
        const auto& box = bench.prompts.said[0];
        EXPECT_EQ(box.kind, "inform");
        EXPECT_EQ(box.extra, "Yikes!");
        EXPECT_EQ(box.icon, PromptIcon::Warning);
        // The box lists the values just written, for example Wins 5 and Hands 10 after a win on
        // Career; only the CurrentStake line has no space after "=".
        EXPECT_EQ(box.text,
                  "CurrentStake=0\r\nCurrentBalance= 800\r\nBalanceHigh= 1200\r\nBalanceLow= 600\r\nHands= 10\r\n"
                  "Wins= 5\r\nLosses= 3\r\nPushes= 2\r\nBlackJacks= 1\r\nSurrenders= 1");
    }
}

TEST(UpdatePlayerStats, FollowsThePlayerFileBoundAtTheTime) {
    StatsBench bench;
    // Each update goes to the file bound at that moment, so Ann keeps her win and Bob his single
    // loss, and the loss recorded after unbinding reaches neither file.
    bench.Player("Ann", "[Gambler]\r\nName=Ann\r\n");
    bench.recorder.UpdatePlayerStats(kStatsWin, false);
    bench.Player("Bob", "[Gambler]\r\nName=Bob\r\n");
    bench.recorder.UpdatePlayerStats(kStatsLoss, false);
    bench.files.UnbindGambler();
    bench.recorder.UpdatePlayerStats(kStatsLoss, false);

    bench.files.BindGambler("Ann");
    EXPECT_EQ(bench.Read().at("Wins"), "1");
    EXPECT_EQ(bench.Read().at("Losses"), "0");
    bench.files.BindGambler("Bob");
    EXPECT_EQ(bench.Read().at("Wins"), "0");
    EXPECT_EQ(bench.Read().at("Losses"), "1");
}
