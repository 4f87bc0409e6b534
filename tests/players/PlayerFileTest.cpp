/*
 * Tests how PlayerFile reads the name, balance and stake, each with the caller's default, and the
 * errors it raises for money that is not a number or does not fit. It also tests PlayerFilePath,
 * which turns a player name into a file in the data folder and refuses any name that could leave
 * that folder or is not a valid file name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppError.h"
#include "core/StoredPath.h"
#include "doubles/TempFolder.h"
#include "players/PlayerFile.h"
#include "settings/PlayerFilePath.h"
#include "settings/CIniManager.h"

using namespace fw;

TEST(PlayerFile, ReadsNameAndMoneyWithTheCallersDefaults) {
    test::TempFolder folder;
    CIniManager ini;
    // The spaces around the name are trimmed, and the empty CurrentStake falls back to the default
    // of 100.
    ini.Init(folder.Write("Ann.GAM", "[Gambler]\r\nName= Ann Lee \r\nCurrentBalance=2500\r\nCurrentStake=\r\n").string());
    const PlayerFile file(ini);
    EXPECT_EQ(file.Name("None"), "Ann Lee");
    EXPECT_EQ(file.CurrentBalance(1000), 2500);
    EXPECT_EQ(file.CurrentStake(100), 100);

    CIniManager missing;
    // With no file at this path, every read returns the caller's default, even an empty one, and
    // ReadStats gives all zeros.
    missing.Init((folder.Path() / "Gone.GAM").string());
    EXPECT_EQ(PlayerFile(missing).Name("None"), "None");
    EXPECT_EQ(PlayerFile(missing).Name(""), "");
    EXPECT_EQ(PlayerFile(missing).CurrentBalance(1000), 1000);
    const PlayerStats zeros = PlayerFile(missing).ReadStats();
    EXPECT_EQ(zeros.Hands + zeros.Wins + zeros.CurrentBalance + zeros.S7_WinAmount + zeros.OU_LossAmount, 0);
}

TEST(PlayerFile, MoneyThatIsNoNumberIsAnError) {
    test::TempFolder folder;
    CIniManager ini;
    // "rich" is no number and gives kTypeMismatch; 1e12 parses but does not fit, so it gives
    // kOverflow.
    ini.Init(folder.Write("Ann.GAM", "[Gambler]\r\nCurrentBalance=rich\r\nCurrentStake=1e12\r\n").string());
    try {
        PlayerFile(ini).CurrentBalance(1000);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.Number(), kTypeMismatch);
    }
    try {
        PlayerFile(ini).CurrentStake(100);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.Number(), kOverflow);
    }
}

TEST(PlayerFilePath, StaysInTheDataFolder) {
    test::TempFolder app;
    // The existing lower-case data/ann.gam is returned as found for "Ann", so the lookup ignores
    // case; a name with no file gets the name plus ".GAM".
    app.Write("data/ann.gam", "");
    const StoredPath paths(app.Path());
    EXPECT_EQ(PlayerFilePath(paths, "Ann"), app.Path() / "data" / "ann.gam");
    EXPECT_EQ(PlayerFilePath(paths, "Bob Smith"), app.Path() / "data" / "Bob Smith.GAM");
    EXPECT_EQ(PlayerFilePath(paths, "Ren\xE9"), app.Path() / "data" / "Ren\xE9.GAM");

    // Each name must raise kBadFileName: empty or blank names, parent references, path separators,
    // a drive prefix, characters that file names do not allow, control characters, an embedded NUL
    // (the length 5 keeps it in the string) and a double dot inside a name.
    const std::vector<std::string> refused = {
        "", "   ", "..", "..\\..\\etc\\passwd", "../evil", "a/b", "a\\b", "C:evil", "what?", "star*", "quote\"",
        "less<", "more>", "pipe|", "tab\tname", "line\nbreak", std::string("nul\0x", 5), "a..b",
    };
    for (const auto& name : refused) {
        try {
            PlayerFilePath(paths, name);
            ADD_FAILURE() << "accepted '" << name << "'";
        } catch (const AppError& e) {
            EXPECT_EQ(e.Number(), kBadFileName) << name;
        }
    }
}
