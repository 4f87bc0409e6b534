/*
 * Each test builds its own EngineTable, sets the house options it needs, and reads the result from
 * the recording and scripted doubles: what the checker was asked, how the guide was placed or
 * waited on, the music commands, the count refreshes and the felt calls. Several settings, such as
 * TrainingMode and Music, are changed after Start, which shows the engine reads them when a play
 * or a new game happens, not only when it is built. The refused-play test runs once per action
 * button and expects the hand to come back unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineTable.h"

// What the play checker, the tours, the guide and the music see of the round engine.
namespace fw::test {
namespace {

// T, 2 hits the 5 for 17 without asking the checker; once training mode is on, the stand is put to
// the checker as "S" before it happens.
TEST(PlayCheckTest, IsAskedBeforeEachPlayOnlyInTrainingMode) {
    EngineTable table;
    table.settings.Surrender = 2;
    table.Start();
    table.Deal(10, "T 9 2 8 | 5");
    table.engine->ActionButtonUp(kButtonHit, 0);
    EXPECT_TRUE(table.checker.asked.empty()) << "not in training mode";

    table.settings.TrainingMode = true;
    table.engine->ActionButtonUp(kButtonStand, 0);
    EXPECT_EQ(table.checker.asked, std::vector<std::string>{"S"});
}

// One row per refused play: its test name, the button pressed, and the letter the checker should
// be asked with.
struct CheckRow {
    const char* name;
    ActionButton button;
    const char* play;
};

class RefusedPlay : public ::testing::TestWithParam<CheckRow> {};

// 8, 8 against a 9 allows every play, so each refusal comes from the checker's false answer alone.
// One two-card hand must remain, with its 10 staked and 90 on the table.
TEST_P(RefusedPlay, IsAbandonedWithTheHandAsItWas) {
    const CheckRow& row = GetParam();
    EngineTable table;
    table.settings.TrainingMode = true;
    table.Start();
    table.Deal(10, "8 9 8 7 | 5 5");
    table.checker.answers = {false};
    table.engine->ActionButtonUp(row.button, 0);
    EXPECT_EQ(table.checker.asked, std::vector<std::string>{row.play});
    EXPECT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.engine->PlayerHands().Count(), 1);
    EXPECT_EQ(table.Hand(1).Count(), 2);
    EXPECT_EQ(table.Hand(1).Bet(), 10);
    EXPECT_EQ(table.TableBalance(), 90);
}

INSTANTIATE_TEST_SUITE_P(Plays, RefusedPlay,
    ::testing::Values(CheckRow{"Hit", kButtonHit, "H"}, CheckRow{"Stand", kButtonStand, "S"},
                      CheckRow{"DoubleDown", kButtonDoubleDown, "D"}, CheckRow{"Split", kButtonSplit, "P"},
                      CheckRow{"Surrender", kButtonSurrender, "R"}),
    [](const auto& info) { return std::string(info.param.name); });

// Modifier 1 sets the flag. Consume returns it once and clears it, so a second call returns false
// until SetSkipNextCheck raises it again.
TEST(SkipNextCheckTest, AModifierSetsItAndAskingClearsIt) {
    EngineTable table;
    table.Start();
    table.Deal(10, "T 9 2 8 | 5");
    table.engine->ActionButtonUp(kButtonHit, 1);
    EXPECT_TRUE(table.state().SkipNextCheck);
    EXPECT_TRUE(table.engine->ConsumeSkipNextCheck());
    EXPECT_FALSE(table.engine->ConsumeSkipNextCheck());
    table.engine->SetSkipNextCheck(true);
    EXPECT_TRUE(table.engine->ConsumeSkipNextCheck());
}

// A play the house does not offer is refused and sets the flag, which stays set until
// ClearFirstChoiceBlocked.
TEST(FirstChoiceBlockedTest, ARefusedPlaySetsItUntilCleared) {
    EngineTable table;
    table.settings.Surrender = 1;  // none
    table.Start();
    table.Deal(10, "T 9 7 8");
    table.engine->Surrender();
    EXPECT_TRUE(table.engine->FirstChoiceBlocked());
    table.engine->ClearFirstChoiceBlocked();
    EXPECT_FALSE(table.engine->FirstChoiceBlocked());
}

// Both pointers are null before a deal. The up card is the dealer's first card, here the 9; the
// hand is the player's T, 7.
TEST(CheckerViewTest, SeesTheCurrentHandAndTheDealersUpCard) {
    EngineTable table;
    table.Start();
    EXPECT_EQ(table.engine->DealerUpCard(), nullptr);
    EXPECT_EQ(table.engine->CurrentPlayerHand(), nullptr);
    table.Deal(10, "T 9 7 8");
    ASSERT_NE(table.engine->DealerUpCard(), nullptr);
    EXPECT_EQ(table.engine->DealerUpCard()->Value, 9);
    ASSERT_NE(table.engine->CurrentPlayerHand(), nullptr);
    EXPECT_EQ(table.engine->CurrentPlayerHand()->Total(), 17);
}

// ClearFelt calls are counted before and after the abandon. The 10 bet is neither settled nor
// returned.
TEST(AbandonRoundTest, EndsTheRoundUnsettledAndClearsTheFelt) {
    EngineTable table;
    table.Start();
    table.Deal(10, "T 9 7 8");
    auto clears = [&] { return std::count(table.view.calls.begin(), table.view.calls.end(), "ClearFelt()"); };
    const auto draws = clears();
    table.engine->AbandonRound();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_FALSE(table.state().BetCommitted);
    EXPECT_TRUE(table.engine->LastRound().Hands.empty()) << "nothing settled";
    EXPECT_EQ(table.OnCircle(), 0);
    EXPECT_EQ(table.TableBalance(), 90) << "the bet is lost with the round";
    EXPECT_GT(clears(), draws);
    EXPECT_EQ(table.view.status, "Bets Please...");
    EXPECT_EQ(table.engine->PlayerHands().Count(), 0);

    table.Deal(10, "T 9 7 8");
    EXPECT_TRUE(table.state().HandInPlay) << "the next round deals as usual";
}

// A busy guide makes the Hit button, which deals here, do nothing; once it is free the same press
// deals.
TEST(GuideTest, NewGamePlacesTheCharacterAndABusyCharacterBlocksTheButtons) {
    EngineTable table;
    table.Start();
    EXPECT_EQ(table.guide.placements, 1);
    table.Bet(10);
    table.guide.busy = true;
    table.engine->ActionButtonUp(kButtonHit, 0);
    EXPECT_FALSE(table.state().HandInPlay);
    table.guide.busy = false;
    table.engine->ActionButtonUp(kButtonHit, 0);
    EXPECT_TRUE(table.state().HandInPlay);
}

// Dealer A up and K in the hole with no peek: the blackjack shows only after the stand, and the
// engine waits on the guide once before saying so.
TEST(GuideTest, TheUnpeekedDealerBlackjackWaitsForTheCharacter) {
    EngineTable table;
    table.settings.DealerPeeks = 0;
    table.Start();
    table.Deal(10, "T A 7 K");
    EXPECT_EQ(table.guide.waits, 0);
    table.engine->Stand();
    EXPECT_EQ(table.guide.waits, 1);
    EXPECT_TRUE(table.Said("Dealer has BlackJack."));
}

// Start ran with music off; NewGame reads the option again and starts it.
TEST(MusicTest, ANewGameStartsTheMusicOnlyWithTheOption) {
    EngineTable table;
    table.Start();
    EXPECT_TRUE(table.music.commands.empty());
    table.settings.Music = 1;
    table.engine->NewGame();
    EXPECT_EQ(table.music.commands, std::vector<std::string>{"start"});
}

// The count starts at -2. The face-up T, 5 and 2 move it by their listed values, -1, +1 and +1,
// while the hole 6 waits. On the stand the 6 turns (+1) and the dealer's 11 draws the T (-1).
TEST(CountDisplayTest, ANewGameShowsTheStartCountAndTurnedCardsRefreshIt) {
    EngineTable table;
    table.settings.CountingMode = true;
    table.counting.CountValues = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1};
    table.counting.StartCount = -2;
    table.Start();
    ASSERT_FALSE(table.countDisplay.updates.empty());
    EXPECT_EQ(table.countDisplay.updates.back(), std::optional<std::string>("-2"));
    table.countDisplay.updates.clear();
    table.Deal(10, "T 5 2 6 | T");
    EXPECT_EQ(table.countDisplay.Refreshes(), 3) << "three face-up cards";
    EXPECT_EQ(table.counting.RunningCount, -2 - 1 + 1 + 1);
    table.engine->Stand();  // the hole 6 turns, the dealer draws the T
    EXPECT_EQ(table.countDisplay.Refreshes(), 5);
    EXPECT_EQ(table.counting.RunningCount, -1 + 1 - 1);
}

}  // namespace
}  // namespace fw::test
