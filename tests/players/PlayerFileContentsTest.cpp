#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/MoneyLimit.h"
#include "doubles/TempFolder.h"
#include "players/PlayerFile.h"
#include "players/PlayerFileContents.h"
#include "settings/CIniManager.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that line endings and any byte order mark reach the test exactly as stored.
std::string Fixture(const std::string& name) {
    std::ifstream in(fs::path(FELTWISE_FIXTURES) / "players" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A player file copied from a fixture into its own folder.
struct PlayerOnDisk {
    test::TempFolder folder;
    CIniManager ini;

    // Init receives the path that Write returns, so ini reads the temporary copy rather than the
    // fixture.
    explicit PlayerOnDisk(const std::string& content) { ini.Init(folder.Write("Ann.GAM", content).string()); }
    PlayerFile File() const { return PlayerFile(ini); }
    std::string Text() const { return folder.Read("Ann.GAM"); }
    // The "<missing>" default tells an absent key apart from an empty value.
    std::string Value(const std::string& key) const { return ini.GetSetting("Gambler", key, "<missing>"); }
};

// Flattens each damaged entry to "key=value reason", so a whole list can be compared in one
// expectation.
std::vector<std::string> DamagedKeys(const PlayerFileContents& contents) {
    std::vector<std::string> keys;
    for (const auto& bad : contents.damaged) keys.push_back(bad.key + "=" + bad.value + " " + bad.reason);
    return keys;
}

}  // namespace

TEST(PlayerFileInspect, FindsWhatCannotBeUsed) {
    struct Row {
        const char* fixture;
        PlayerFileState state;
        std::vector<std::string> damaged;
    };
    const std::vector<Row> rows = {
        {"letters-in-balance.GAM", PlayerFileState::Readable, {"CurrentBalance=abc not a number"}},
        {"empty.GAM", PlayerFileState::Empty, {}},
        {"no-gambler-section.GAM", PlayerFileState::NoSection, {}},
        {"wrapped-balance.GAM",
         PlayerFileState::Readable,
         {"CurrentBalance=-2147483639 below 0", "BalanceHigh=2147483600 above the bank's limit of $1,000,000",
          "BalanceLow=-2147483639 below 0"}},
        {"near-the-limit.GAM", PlayerFileState::Readable, {}},
        {"byte-order-mark.GAM", PlayerFileState::Readable, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fixture);
        const PlayerOnDisk player(Fixture(row.fixture));
        const PlayerFileContents contents = player.File().Inspect();
        EXPECT_EQ(contents.state, row.state);
        EXPECT_EQ(DamagedKeys(contents), row.damaged);
        // Playable holds exactly when the state is Readable and nothing is damaged, so empty and
        // sectionless files are not playable even with no damaged keys.
        EXPECT_EQ(contents.Playable(), row.state == PlayerFileState::Readable && row.damaged.empty());
    }
}

TEST(PlayerFileInspect, NumbersBeyondThirtyTwoBitsAreDamageAndMissingKeysAreZero) {
    const PlayerOnDisk player("[Gambler]\r\nWins=9999999999\r\nLosses=\r\nPushes=2.5\r\n");
    const PlayerFileContents contents = player.File().Inspect();
    // 9999999999 does not fit in 32 bits and counts as damage; an empty Losses reads as 0, and 2.5
    // reads as 2 without counting as damage.
    EXPECT_EQ(DamagedKeys(contents), std::vector<std::string>{"Wins=9999999999 too large"});
    EXPECT_EQ(contents.stats.Losses, 0);
    EXPECT_EQ(contents.stats.Pushes, 2);

    PlayerOnDisk gone("");
    // Removing the file after ini was bound leaves it pointing at a path with no file, which
    // Inspect reports as Missing.
    fs::remove(gone.folder.Path() / "Ann.GAM");
    EXPECT_EQ(gone.File().Inspect().state, PlayerFileState::Missing);
}

TEST(PlayerFileInspect, KeepsTheIntactStatisticsOfADamagedFile) {
    const PlayerOnDisk player(Fixture("letters-in-balance.GAM"));
    const PlayerStats stats = player.File().Inspect().stats;
    EXPECT_EQ(stats.Wins, 4);
    EXPECT_EQ(stats.BalanceHigh, 1200);
    EXPECT_EQ(stats.OU_LossAmount, 60);
    // The unreadable CurrentBalance reads as 0, while the other keys keep their values.
    EXPECT_EQ(stats.CurrentBalance, 0);
}

TEST(PlayerFileProblemText, NamesThePlayerTheFileAndEveryDamagedKey) {
    const PlayerOnDisk player(Fixture("wrapped-balance.GAM"));
    // The path argument is quoted into the message exactly as it was passed.
    const std::string text = player.File().Inspect().ProblemText("Ann", "/home/ann/Data/Ann.GAM");
    EXPECT_EQ(
        text,
        "The file of the player Ann is damaged, so the table plays without a player and the file is left as "
        "it is.\r\n\r\nThese values in /home/ann/Data/Ann.GAM cannot be used:\r\n"
        "\r\nCurrentBalance=-2147483639  (below 0)"
        "\r\nBalanceHigh=2147483600  (above the bank's limit of $1,000,000)"
        "\r\nBalanceLow=-2147483639  (below 0)"
        "\r\n\r\nTo repair it, choose Ann under File, Bank & Players: Stakes sets a new balance and stake "
        "and "
        "keeps every statistic that can be read; Reset Player starts the player afresh.");

    const PlayerOnDisk empty(Fixture("empty.GAM"));
    EXPECT_NE(empty.File().Inspect().ProblemText("Ann", "Ann.GAM").find("\r\n\r\nAnn.GAM is empty.\r\n"),
              std::string::npos);
    const PlayerOnDisk sound(Fixture("near-the-limit.GAM"));
    EXPECT_EQ(sound.File().Inspect().ProblemText("Ann", "Ann.GAM"), "");
}

TEST(PlayerFileRepair, WritesTheNewMoneyAndSoundValuesAndKeepsEverythingReadable) {
    const PlayerOnDisk player(Fixture("wrapped-balance.GAM"));
    const PlayerFileContents contents = player.File().Inspect();
    // Repairing with 5000 and 200 puts the new balance into CurrentBalance, BalanceHigh and
    // BalanceLow and the stake into CurrentStake, while the counters keep the values read.
    ASSERT_TRUE(player.File().Repair(contents, "Ann", 5000, 200));
    EXPECT_EQ(player.Text(),
              "[Gambler]\r\nName=Ann\r\nHands=12\r\nWins=6\r\nLosses=4\r\nPushes=2\r\nCurrentBalance=5000\r\n"
              "CurrentStake=200\r\nBalanceHigh=5000\r\nBalanceLow=5000\r\n");
    EXPECT_TRUE(player.File().Inspect().Playable());
}

TEST(PlayerFileRepair, LeavesRoundedAndUntouchedValuesAsTheyWereWritten) {
    // Wins keeps its written text 2.5, while the unreadable Hands becomes 5, which matches Wins
    // read as 2 plus Losses 3.
    const PlayerOnDisk player("[Gambler]\r\nName=Ann\r\nHands=zz\r\nWins=2.5\r\nLosses=3\r\n; a note\r\n");
    ASSERT_TRUE(player.File().Repair(player.File().Inspect(), "Ann", 100, 10));
    EXPECT_EQ(player.Value("Wins"), "2.5");
    EXPECT_EQ(player.Value("Hands"), "5");
    EXPECT_NE(player.Text().find("; a note"), std::string::npos);
}

TEST(PlayerFileRepair, AFileWithoutItsSectionGetsTheWholeRecordAndKeepsItsOtherSections) {
    // Neither fixture has a Gambler section, so Repair must write the whole record, with 0 for
    // every counter.
    for (const char* fixture : {"empty.GAM", "no-gambler-section.GAM"}) {
        SCOPED_TRACE(fixture);
        const PlayerOnDisk player(Fixture(fixture));
        ASSERT_TRUE(player.File().Repair(player.File().Inspect(), "Ann", 700, 70));
        EXPECT_EQ(player.Value("Name"), "Ann");
        EXPECT_EQ(player.Value("CurrentBalance"), "700");
        EXPECT_EQ(player.Value("BalanceLow"), "700");
        EXPECT_EQ(player.Value("Wins"), "0");
        EXPECT_TRUE(player.File().Inspect().Playable());
        // Only this fixture has a Player section; its CurrentBalance must read 700 after the
        // repair.
        if (std::string(fixture) == "no-gambler-section.GAM") {
            EXPECT_EQ(player.ini.GetSetting("Player", "CurrentBalance", ""), "700");
        }
    }
}

TEST(MoneyLimit, SumsStopAtTheEndsInsteadOfWrapping) {
    // SaturatingAdd stops at the 32-bit ends, 2147483647 and -2147483648, instead of wrapping, and
    // ordinary sums such as 40 - 50 pass through unchanged.
    EXPECT_EQ(SaturatingAdd(2147483000, 1000), 2147483647);
    EXPECT_EQ(SaturatingAdd(-2147483000, -1000), -2147483647 - 1);
    EXPECT_EQ(SaturatingAdd(40, -50), -10);
    // CreditWithinLimit returns the part of a credit that still fits under kMaxBalance: 50 below
    // the limit lets 50 of 200 through, at or above the limit it lets nothing through, and from 0
    // it lets all 200 through.
    EXPECT_EQ(CreditWithinLimit(kMaxBalance - 50, 200), 50);
    EXPECT_EQ(CreditWithinLimit(kMaxBalance, 200), 0);
    EXPECT_EQ(CreditWithinLimit(kMaxBalance + 10, 200), 0);
    EXPECT_EQ(CreditWithinLimit(0, 200), 200);
    EXPECT_EQ(MaxBalanceText(), "$1,000,000");
}
