/*
 * Tests PlayerFileAccount, which answers questions about the player from whichever gambler file
 * SettingsFiles has bound at the moment, falls back to the caller's default when there is none,
 * and passes statistics updates through to PlayerStatsRecorder. AccountBench wires a temporary app
 * folder, the settings files, money and the sound, prompt and error doubles into the recorder and
 * then the account. Tests write .GAM files under Data, bind one by name and then query it. A
 * damaged file counts as no player, its problem text is handed out once per damage, and updates
 * leave it untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/PlayerMoney.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/SimpleDoubles.h"
#include "doubles/TempFolder.h"
#include "players/PlayerFileAccount.h"
#include "players/PlayerStatsRecorder.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"

using namespace fw;

namespace {

// Members are built in declaration order, so everything that recorder and account take references
// to exists before they are constructed.
struct AccountBench {
    test::TempFolder app;
    SettingsFiles files{app.Path()};
    TableSettings settings;
    PlayerMoney money;
    test::RecordingSounds sounds;
    test::ScriptedPrompts prompts;
    test::ErrorRecorder errors;
    PlayerStatsRecorder recorder{files, settings, money, sounds, prompts};
    PlayerFileAccount account{files, recorder};

    // The tests write player files under Data, so the folder is created up front.
    AccountBench() { std::filesystem::create_directories(app.Path() / "Data"); }
};

TEST(PlayerFileAccount, WithoutAPlayerEveryReadGivesTheFallback) {
    AccountBench bench;
    EXPECT_FALSE(bench.account.HasPlayer());
    EXPECT_EQ(bench.account.PlayerName("None"), "None");
    EXPECT_EQ(bench.account.SavedStake(100), 100);
    EXPECT_EQ(bench.account.SavedBalance(1000), 1000);
}

TEST(PlayerFileAccount, ReadsTheCurrentPlayersFileAtEveryCall) {
    AccountBench bench;
    bench.app.Write("Data/Ann.GAM", "[Gambler]\r\nName=Ann\r\nCurrentBalance=750\r\nCurrentStake=50\r\n");
    bench.app.Write("Data/Bob.GAM", "[Gambler]\r\nName=Bob\r\n");
    bench.files.BindGambler("Ann");
    EXPECT_TRUE(bench.account.HasPlayer());
    EXPECT_EQ(bench.account.PlayerName("None"), "Ann");
    EXPECT_EQ(bench.account.SavedStake(100), 50);
    EXPECT_EQ(bench.account.SavedBalance(1000), 750);
    // Binding another player between calls shows that the account keeps no cached values: every
    // read goes to the file bound now.
    bench.files.BindGambler("Bob");
    EXPECT_EQ(bench.account.PlayerName("None"), "Bob");
    EXPECT_EQ(bench.account.SavedStake(100), 100) << "a missing key takes the fallback";
}

TEST(PlayerFileAccount, RecordsTheStatisticsInThePlayersFile) {
    AccountBench bench;
    bench.app.Write("Data/Ann.GAM", "[Gambler]\r\nName=Ann\r\nCurrentBalance=750\r\nCurrentStake=50\r\n");
    bench.files.BindGambler("Ann");
    // After the update the file holds memory's balance of 740 instead of 750, and the side-bet
    // amount of 5 lands in OU_WinAmount, with OUWins counting 1 from a missing key.
    bench.money = {740, 50, 40};
    bench.account.SetSideBetStatAmount(5);
    bench.account.UpdatePlayerStats(kStatsOverUnderWin, true);
    EXPECT_EQ(bench.files.GamblerFile->GetSetting("Gambler", "OUWins"), "1");
    EXPECT_EQ(bench.files.GamblerFile->GetSetting("Gambler", "OU_WinAmount"), "5");
    EXPECT_EQ(bench.files.GamblerFile->GetSetting("Gambler", "CurrentBalance"), "740");
}

}  // namespace

TEST(PlayerFileAccount, ADamagedFileIsNoPlayerAndIsToldOfOncePerDamage) {
    AccountBench bench;
    const std::string damaged = "[Gambler]\r\nName=Ann\r\nCurrentBalance=abc\r\nWins=4\r\n";
    bench.app.Write("Data/Ann.GAM", damaged);
    bench.files.BindGambler("Ann");
    EXPECT_FALSE(bench.account.HasPlayer());
    EXPECT_TRUE(bench.account.PlayerFileDamaged());

    // The text must name the player, the full path of the file and the offending key=value.
    const std::string told = bench.account.UntoldPlayerFileProblem();
    EXPECT_NE(told.find("player Ann"), std::string::npos);
    EXPECT_NE(told.find((bench.app.Path() / "Data" / "Ann.GAM").string()), std::string::npos);
    EXPECT_NE(told.find("CurrentBalance=abc"), std::string::npos);
    // A second request gives an empty string, because each damage is told only once.
    EXPECT_EQ(bench.account.UntoldPlayerFileProblem(), "");

    // An update against the damaged file must leave its bytes as they were and must report no
    // error.
    bench.account.UpdatePlayerStats(kStatsWin, true);
    EXPECT_EQ(bench.app.Read("Data/Ann.GAM"), damaged);
    EXPECT_TRUE(bench.errors.reports.empty());

    // Rewriting the file repaired makes the player playable again and clears the told state, so
    // when the same damage returns, the same text is told again.
    bench.app.Write("Data/Ann.GAM", "[Gambler]\r\nName=Ann\r\nCurrentBalance=500\r\n");
    EXPECT_TRUE(bench.account.HasPlayer());
    EXPECT_FALSE(bench.account.PlayerFileDamaged());
    EXPECT_EQ(bench.account.UntoldPlayerFileProblem(), "");
    bench.app.Write("Data/Ann.GAM", damaged);
    EXPECT_EQ(bench.account.UntoldPlayerFileProblem(), told) << "damaged again after a repair: told again";
}
