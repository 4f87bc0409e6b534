// The trainer at the table: the engine asks the coach before every play, as the
// program wires it.
#include <gtest/gtest.h>

#include "engine/EngineTable.h"
#include "settings/CIniManager.h"
#include "training/CoachPlayCheck.h"
#include "training/ErrorLog.h"
#include "training/StrategyTable.h"
#include "training/TrainingCoach.h"

namespace fw::test {
namespace {

class CoachingTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the table, strategy and log exist before coach
    // takes references to them, and check is built on coach.
    EngineTable table;
    StrategyTable strategy;
    ErrorLog log;
    std::vector<std::string> flashes;
    TrainingCoach coach{strategy, table.settings, table.prompts, log, table.effects,
                        [this](const std::string& play) { flashes.push_back(play); }};
    CoachPlayCheck check{coach};

    void SetUp() override {
        CIniManager file;
        // Loads the single-deck strategy from the built assets; BasicStrategy names the same file
        // by its path in the app.
        file.Init(std::string(FELTWISE_ASSETS) + "/Data/Single Deck.SBS");
        strategy.Load(file);
        table.settings.TrainingMode = true;
        table.settings.BasicStrategy = "/app/Data/Single Deck.SBS";
        // playCheck must be set before Start, because Context reads it when the engine is built;
        // Bind then attaches the check to that engine.
        table.playCheck = &check;
        table.Start();
        check.Bind(*table.engine);
    }
};

TEST_F(CoachingTest, AWrongHitIsRefusedWithTheInstructionAndTheHandStays) {
    table.Deal(10, "T 7 7 9 | 5 5");
    // A hit on hard 17 against a 7 is refused with the instruction, and the hand keeps its two
    // cards.
    table.engine->ActionButtonUp(1, 0);
    ASSERT_FALSE(table.Messages().empty());
    EXPECT_EQ(table.Messages().back().rfind("You must stand on a Hard 17 with a 7 showing.", 0), 0u);
    EXPECT_EQ(table.Hand(1).Count(), 2);
    EXPECT_FALSE(table.engine->FirstChoiceBlocked());
}

TEST_F(CoachingTest, HoldingShiftLetsTheWrongPlayThroughOnce) {
    table.Deal(10, "T 7 7 9 | 2 5");
    // With the second argument at 1, the wrong hit goes through to a third card and no You must
    // message is added.
    table.engine->ActionButtonUp(1, 1);
    EXPECT_EQ(table.Hand(1).Count(), 3);
    EXPECT_TRUE(table.Messages().empty() || table.Messages().back().find("You must") == std::string::npos);
}

TEST_F(CoachingTest, LoggingLetsThePlayGoWritesTheLineAndFlashesTheRightPlay) {
    // In logging mode the wrong play is allowed, a line is written to the error log, and the
    // correct play is flashed.
    table.settings.LoggingMode = true;
    table.Deal(10, "T 7 7 9 | 2 5");
    table.engine->ActionButtonUp(1, 0);
    EXPECT_EQ(table.Hand(1).Count(), 3);
    EXPECT_NE(log.ErrorLogText().find("vs Dealer's 7     You Hit when you should have Stood."), std::string::npos)
        << log.ErrorLogText();
    EXPECT_EQ(flashes, std::vector<std::string>{"Stand"});
}

TEST_F(CoachingTest, TheRightPlayGoesThroughWithoutAWord) {
    table.Deal(10, "T 7 6 9 | 2 5");
    // The correct play leaves the error log empty.
    table.engine->ActionButtonUp(1, 0);  // hit 16 against a 7
    EXPECT_EQ(table.Hand(1).Count(), 3);
    EXPECT_TRUE(log.ErrorLogText().empty());
}

}  // namespace
}  // namespace fw::test
