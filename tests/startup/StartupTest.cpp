/*
 * Tests full start-ups of the application on a temporary data folder, with scripted prompts and
 * recording boxes in place of real dialogs. The fixture builds an app that has not been started.
 * Each test writes the settings or player files first, calls Start, and then checks the settings
 * read in, the notices shown, the damage listings and that damaged files are left byte-for-byte
 * unchanged. Start must come before any use of the window, settings or engine.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "engine/RoundEngine.h"
#include "shell/FeltwiseApp.h"
#include "shell/frmMain.h"
#include "startup/RecordingBoxes.h"

namespace fw {
namespace {

class Startup : public testing::Test {
protected:
    // The app is returned unstarted, so callers must call Start. The display facts are passed in
    // as given rather than read from the screen.
    std::unique_ptr<FeltwiseApp> Build(std::optional<DisplayFacts> display = DisplayFacts{}) {
        StartOptions options;
        options.appFolder = folder.Path();
        options.prompts = &prompts;
        options.boxes = &boxes;
        options.installErrorReporter = false;
        options.showSplash = false;
        options.display = display;
        return std::make_unique<FeltwiseApp>(options);
    }

    std::vector<int> NoticesShown() const {
        std::vector<int> ids;
        for (const auto& said : prompts.said)
            if (said.kind == "notice") ids.push_back(said.messageId);
        return ids;
    }

    test::TempFolder folder;
    test::ErrorRecorder errors;
    test::ScriptedPrompts prompts;
    test::RecordingBoxes boxes;
};

TEST_F(Startup, WithNoDataFolderOpensTheTableOnDefaults) {
    auto app = Build();
    ASSERT_TRUE(app->Start());
    // The streamed message is only evaluated when the check fails, so front() is reached only when
    // there is at least one report.
    EXPECT_TRUE(errors.reports.empty()) << errors.Labels().front();
    EXPECT_TRUE(app->MainWindow().isVisible());
    const TableSettings& s = app->Settings();
    EXPECT_EQ(s.NumDecks, 1);
    EXPECT_EQ(s.TableMin, 5);
    EXPECT_EQ(s.TableMax, 1000);
    EXPECT_EQ(s.DeckBack, 6);
    EXPECT_EQ(s.DealDelayLong, 500);
    EXPECT_EQ(s.AgentChar, 1);
    EXPECT_FALSE(s.TrainingMode);
    // A fresh start invites to the tours, and only that.
    EXPECT_EQ(NoticesShown(), std::vector<int>{1});
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Startup, WithAnEmptySettingsFileOpensTheTableOnDefaults) {
    // An empty file must read as if no keys were present.
    folder.Write("Data/MRV.DAT", "");
    auto app = Build();
    ASSERT_TRUE(app->Start());
    EXPECT_TRUE(errors.reports.empty());
    EXPECT_EQ(app->Settings().NumSplits, 4);
    EXPECT_EQ(app->Settings().ShufflePointText, "1/3 Cards Remaining");
}

struct DamagedCase {
    const char* name;
    const char* content;
    // This tells whether a "could not be used" listing is expected. The two ints are the expected
    // values.
    bool reported;
    int hitSoft17;
    int dealDelayLong;
};

class DamagedSettings : public Startup, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettings, AreListedInOneMessageAndTheRestIsRead) {
    folder.Write("Data/MRV.DAT", GetParam().content);
    const std::string before = folder.Read("Data/MRV.DAT");
    auto app = Build();
    ASSERT_TRUE(app->Start());
    EXPECT_TRUE(app->MainWindow().isVisible());
    EXPECT_TRUE(errors.reports.empty());
    int listings = 0;
    for (const auto& said : prompts.said)
        if (said.text.find("could not be used") != std::string::npos) ++listings;
    EXPECT_EQ(listings, GetParam().reported ? 1 : 0);
    // Start reads the damaged file and never rewrites it.
    EXPECT_EQ(folder.Read("Data/MRV.DAT"), before);
    // Keys that were fine, and the defaults of keys that were missing.
    EXPECT_EQ(app->Settings().HitSoft17, GetParam().hitSoft17);
    EXPECT_EQ(app->Settings().DealDelayLong, GetParam().dealDelayLong);
    EXPECT_EQ(app->Settings().BetIncrement, 5);
    EXPECT_EQ(app->Settings().Insurance, 1);
}

// The bad values in NotNumbers and OutOfRange are listed once, while HitSoft17=1 and
// DealSpeed=Slow are still read, and Slow gives a long delay of 2000 instead of the default 500.
// Mixed line ends are not reported. When the options name files that do not exist, nothing is
// listed, yet HitSoft17 0 and a delay of 500 are expected rather than the values written in the
// file.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettings,
    testing::Values(
        DamagedCase{"NotNumbers",
                    "[Options]\r\nAgentChar=Merlin\r\nNumDecks=six\r\nDealSpeed=Slow\r\n"
                    "[House Rules]\r\nHitSoft17=1\r\n",
                    true, 1, 2000},
        DamagedCase{"OutOfRange", "[Options]\nNumDecks=99999\nTableMin=99999999999\nDealSpeed=Slow\n"
                                  "[House Rules]\nHitSoft17=1\nSplitBase=-40000\n",
                    true, 1, 2000},
        DamagedCase{"MixedLineEnds", "[Options]\r\nDealSpeed=Slow\n\r\n[House Rules]\nHitSoft17=1\r\n", false, 1, 2000},
        DamagedCase{"OptionsInAMissingFolder",
                    "[Options]\r\nGameOptions=\\Nowhere\\Table.OPT\r\nHouseRules=\\DATA\\Gone.HRL\r\n"
                    "DealSpeed=Slow\r\n[House Rules]\r\nHitSoft17=1\r\n",
                    false, 0, 500}),
    [](const auto& info) { return std::string(info.param.name); });

class DamagedPlayerFile : public Startup, public testing::WithParamInterface<const char*> {};

// The current player's file as the fixture holds it.
std::string PlayerFixture(const std::string& name) {
    // FELTWISE_FIXTURES is a path macro. Binary mode keeps the bytes, including any \r\n, exactly
    // as they are, so the comparison afterwards is exact.
    std::ifstream in(std::filesystem::path(FELTWISE_FIXTURES) / "players" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_P(DamagedPlayerFile, IsToldOnceAndTheTablePlaysWithoutTouchingIt) {
    folder.Write("Data/MRV.DAT", "[Gamblers]\r\nAnn=Ann\r\n[CurrentGambler]\r\nCurrentGambler=Ann\r\n");
    const std::string before = PlayerFixture(GetParam());
    folder.Write("Data/Ann.GAM", before);
    auto app = Build();
    ASSERT_TRUE(app->Start());
    // The app starts, plays a bet and begins a second game, so the damaged file is met more than
    // once, yet it must be reported only once.
    app->NewGame();
    EXPECT_TRUE(app->Engine().State().GameStarted);
    EXPECT_EQ(app->Engine().Bet().PlaceBet(), true);
    app->NewGame();

    int told = 0;
    for (const auto& said : prompts.said) {
        if (said.text.find("The file of the player Ann is damaged") == std::string::npos) continue;
        ++told;
        EXPECT_NE(said.text.find("Ann.GAM"), std::string::npos);
    }
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(errors.reports.empty()) << errors.Labels().front();
    // The damaged player file must not be rewritten.
    EXPECT_EQ(folder.Read("Data/Ann.GAM"), before);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedPlayerFile,
                         testing::Values("letters-in-balance.GAM", "empty.GAM", "no-gambler-section.GAM",
                                         "wrapped-balance.GAM"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in parameter
                             // names, so every other character becomes '_'. For example,
                             // "empty.GAM" becomes "empty_GAM".
                             std::string name;
                             for (char c : std::string(info.param))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace fw
