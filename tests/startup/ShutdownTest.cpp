/*
 * Tests what closing the main window does to a started game, using the real application started on
 * a temporary data folder. The fixture writes a settings file that names Ann as the current
 * player, writes her player file, starts the app with scripted prompts and recording boxes, and
 * begins a new game. A separate settings reader on Ann's file lets each test check what reached
 * the disk. Some tests deal until a hand stays in play and then script the answer to the
 * finish-the-hand question. Another places a bet between rounds and checks the saved balance.
 */
#include <gtest/gtest.h>

#include "core/Convert.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/TempFolder.h"
#include "engine/RoundEngine.h"
#include "settings/CIniManager.h"
#include "shell/FeltwiseApp.h"
#include "shell/frmMain.h"
#include "startup/RecordingBoxes.h"

namespace fw {
namespace {

const char* const kFinishQuestion =
    "Do you want to finish this hand?\r\nIf you don't finish playing this hand you will lose all bets on the table.";

// A table with Ann as the current player, her game started.
class ClosingTheTable : public testing::Test {
protected:
    ClosingTheTable() {
        // Ann's file starts with a balance of 1000 and no Wins, Losses or Pushes keys.
        folder.Write("Data/MRV.DAT", "[CurrentGambler]\r\nCurrentGambler=Ann\r\n[Gamblers]\r\nAnn=\r\n");
        folder.Write("Data/Ann.GAM",
                     "[Gambler]\r\nName=Ann\r\nCurrentBalance=1000\r\nCurrentStake=100\r\nHands=7\r\n");
        StartOptions options;
        options.appFolder = folder.Path();
        options.prompts = &prompts;
        options.boxes = &boxes;
        options.installErrorReporter = false;
        options.showSplash = false;
        options.display = DisplayFacts{};
        app = std::make_unique<FeltwiseApp>(options);
        EXPECT_TRUE(app->Start());
        app->NewGame();
        // This reader is separate from the app, so Saved reads what the app wrote to the file
        // rather than what it holds in memory.
        player.Init((folder.Path() / "Data" / "Ann.GAM").string());
    }

    // Deals until a round is left in play (a natural settles at once).
    void DealARoundInPlay() {
        RoundEngine& engine = app->Engine();
        // A deal can settle at once, which leaves HandInPlay false, so the loop places a fresh bet
        // when none is committed and deals again. The cap of 50 stops the loop from running
        // forever, and the assert after it fails the test if no hand ever stayed in play.
        for (int tries = 0; tries < 50 && !engine.State().HandInPlay; ++tries) {
            if (!engine.State().BetCommitted) {
                ASSERT_TRUE(engine.Bet().PlaceBet());
            }
            engine.NewHand();
        }
        ASSERT_TRUE(engine.State().HandInPlay);
    }

    // A key missing from the Gambler section reads as "0" before it is converted.
    std::int32_t Saved(const char* key) const { return ToInt32(player.GetSetting("Gambler", key, "0")); }

    // The finish-the-hand questions asked (the deal may have asked about insurance).
    size_t Questions() const {
        size_t n = 0;
        for (const auto& said : prompts.said)
            if (said.kind == "question" && said.text == kFinishQuestion) {
                // Each finish-the-hand question must carry "Attention" in its extra field.
                EXPECT_EQ(said.extra, "Attention");
                ++n;
            }
        return n;
    }

    test::TempFolder folder;
    test::ErrorRecorder errors;
    test::ScriptedPrompts prompts;
    test::RecordingBoxes boxes;
    std::unique_ptr<FeltwiseApp> app;
    CIniManager player;
};

TEST_F(ClosingTheTable, InMidHandAsksAndYesKeepsTheTable) {
    DealARoundInPlay();
    // The answers are scripted only after the deal, so this Yes goes to the finish question and
    // not to any insurance question asked during the deal.
    prompts.answers = {true};
    // close() returns false when the close is refused, and the window and the hand in play both
    // survive.
    EXPECT_FALSE(app->MainWindow().close());
    EXPECT_TRUE(app->MainWindow().isVisible());
    EXPECT_EQ(Questions(), 1u);
    EXPECT_TRUE(app->Engine().State().HandInPlay);
}

// The player file counts settled hands only, so an abandoned hand leaves the count
// as it was: still the sum of the wins, losses and pushes.
TEST_F(ClosingTheTable, InMidHandNoClosesAndKeepsTheHandCountTheSumOfTheOutcomes) {
    DealARoundInPlay();
    const std::int32_t handsBefore = Saved("Hands");
    prompts.answers = {false};
    // With No the window closes, and the abandoned hand is never counted as settled.
    EXPECT_TRUE(app->MainWindow().close());
    EXPECT_EQ(Questions(), 1u);
    EXPECT_EQ(Saved("Hands"), handsBefore);
    EXPECT_EQ(Saved("Hands"), Saved("Wins") + Saved("Losses") + Saved("Pushes"));
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(ClosingTheTable, BetweenRoundsReturnsTheBetOnTheCircleWithoutAsking) {
    ASSERT_TRUE(app->Engine().Bet().PlaceBet());
    // Placing the bet takes 5 from the saved 1000 at once.
    ASSERT_EQ(Saved("CurrentBalance"), 995);
    EXPECT_TRUE(app->MainWindow().close());
    EXPECT_EQ(Questions(), 0u);
    // Closing between rounds puts the 5 on the circle back, so the file shows 1000 again.
    EXPECT_EQ(Saved("CurrentBalance"), 1000);
}

TEST_F(ClosingTheTable, WithAnUnreadableHandCountStillCloses) {
    DealARoundInPlay();
    // An unreadable Hands value must not stop the close.
    player.SaveSetting("Gambler", "Hands", "many");
    prompts.answers = {false};
    EXPECT_TRUE(app->MainWindow().close());
}

}  // namespace
}  // namespace fw
