/*
 * Tests the chip logic in two layers. ChipStacks breaks a balance into the player's chip stacks,
 * and the EngineTable fixture drives a full round engine to check the bet circle, bet adjustment
 * and side-bet stakes. Values flattens a cChips collection into its chip values in order, so whole
 * stacks can be compared with vectors built by Repeat and Join. The table tests read state(),
 * chipView, TableBalance and the player file to see where the money went.
 */
#include <gtest/gtest.h>

#include "engine/EngineTable.h"
#include "engine/ChipStacks.h"

namespace fw::test {
namespace {

std::vector<int> Values(const cChips& chips) {
    std::vector<int> out;
    for (const cChip& chip : chips) out.push_back(chip.Value);
    return out;
}

std::vector<int> Repeat(int value, int times) { return std::vector<int>(static_cast<std::size_t>(times), value); }

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(PlayersChipsTest, BreaksTheBalanceWithChange) {
    // Every balance from 100 up starts with the same change: five 1s, nine 5s and two 25s, which
    // is 5 + 45 + 50 = 100.
    const std::vector<int> change = Join({Repeat(1, 5), Repeat(5, 9), Repeat(25, 2)});
    const std::vector<std::pair<int, std::vector<int>>> rows = {
        {0, {}},
        {5, Repeat(1, 5)},
        {6, Repeat(1, 6)},
        {50, Join({Repeat(1, 5), {25}, Repeat(5, 4)})},
        {99, Join({Repeat(1, 5), Repeat(25, 2), Repeat(5, 8), Repeat(1, 4)})},
        {100, change},
        {101, Join({change, {1}})},
        {1234, Join({change, {1000, 100, 25, 5}, Repeat(1, 4)})},
    };
    for (const auto& [balance, chips] : rows) {
        cChips stacks;
        ChipStacks::BreakIntoPlayersChips(balance, stacks);
        EXPECT_EQ(Values(stacks), chips) << balance;
        EXPECT_EQ(stacks.TotalValue(), balance);
    }
}

TEST(BetChipsTest, TheCircleIsBrokenGreedily) {
    EngineTable table;
    table.settings.TableMax = 2000;
    // The gambler file holds a 5000 balance, of which 2000 is staked at the table.
    table.UsePlayerFile("Ann", 5000, 2000);
    table.Start();
    table.Bet(1234);
    // The 1234 on the circle is broken largest chip first: 1000 + 100 + 100 + 25 + 5 + 4 × 1.
    EXPECT_EQ(table.chipView.betChipValues, (std::vector<int>{1000, 100, 100, 25, 5, 1, 1, 1, 1}));
    EXPECT_TRUE(table.state().BetCommitted);
    EXPECT_TRUE(table.state().ChipsOnCircle);
    // The table balance falls from the 2000 stake to 766, and the file balance is 5000 − 1234 =
    // 3766.
    EXPECT_EQ(table.TableBalance(), 766);
    EXPECT_EQ(table.money.CurrentBalance, 3766);
    EXPECT_EQ(table.PlayerKey("CurrentBalance"), "3766");
}

TEST(BetChipsTest, TheStacksAddAndTakeChipsWithinTheLimits) {
    EngineTable table;
    table.UsePlayerFile("Ann", 5000, 800);
    table.settings.TableMax = 2000;
    table.Start();
    TableBet& chips = table.engine->Bet();
    chips.EnsureBetChips();
    // A first argument of 1 adds and 2 removes, as EngineTable::Bet uses them. Adding 1000 against
    // an 800 stake is refused, which leaves the bet at the fixture's TableMin of 5.
    chips.AdjustPlayersBet(1, 1000);
    EXPECT_EQ(table.state().CurrentBet, 5) << "more than the table balance";
    chips.AdjustPlayersBet(2, 1);
    EXPECT_EQ(table.state().CurrentBet, 5) << "below the minimum";
    chips.AdjustPlayersBet(1, 25);
    chips.AdjustPlayersBet(1, 25);
    chips.AdjustPlayersBet(2, 25);
    // 5 + 25 + 25 − 25 = 30, while the circle lists a single 25 chip.
    EXPECT_EQ(table.state().CurrentBet, 30);
    EXPECT_EQ(Values(chips.BetChips()), std::vector<int>{25});
    EXPECT_EQ(table.view.bet, "Bet: $30");
}

TEST(BetChipsTest, TheLastRoundsChipsMustBeTakenBackBeforeANewBet) {
    EngineTable table;
    table.settings.LetItRide = 1;
    table.Start();
    table.Deal(10, "T T 9 8");
    // With LetItRide on, the player stands and wins, and 20 stays on the circle; until it is taken
    // back no new bet can be placed, and the table balance stays at 90.
    table.engine->Stand();
    ASSERT_EQ(table.OnCircle(), 20);
    EXPECT_FALSE(table.engine->Bet().CanPlaceBet());
    EXPECT_FALSE(table.engine->Bet().PlaceBet());
    EXPECT_EQ(table.TableBalance(), 90);
}

TEST(SideBetStepTest, OverUnderStepsByTheIncrementAndBack) {
    EngineTable table;
    table.settings.Sidebet = 3;
    table.Start();
    SideBetStakes& chips = table.engine->SideBets();
    // Sidebet 3 is the Over/Under area; two raises of the 5 increment make 10, which is taken from
    // the table balance of 100.
    chips.RaiseSideBet();
    chips.RaiseSideBet();
    EXPECT_EQ(table.state().SideBetAmount, 10);
    EXPECT_EQ(table.chipView.sideBetAmount[SideBetArea::OverUnder], "$10");
    EXPECT_TRUE(table.chipView.markVisible);
    EXPECT_EQ(table.TableBalance(), 90);
    chips.LowerSideBet();
    chips.LowerSideBet();
    EXPECT_EQ(table.state().SideBetAmount, 0);
    EXPECT_FALSE(table.chipView.markVisible);
    EXPECT_EQ(table.TableBalance(), 100);
    EXPECT_EQ(table.money.CurrentBalance, 0);
}

TEST(SideBetStepTest, ACommittedBetLimitsTheOverUnderBet) {
    EngineTable table;
    table.settings.Sidebet = 3;
    table.Start();
    // With 5 committed as the main bet, the side bet stops at 5, and the second raise only gives a
    // prompt.
    table.Bet(5);
    table.engine->SideBets().RaiseSideBet();
    EXPECT_EQ(table.state().SideBetAmount, 5);
    table.engine->SideBets().RaiseSideBet();
    EXPECT_EQ(table.state().SideBetAmount, 5);
    EXPECT_EQ(table.prompts.said.back().text, "Your side bet can't be greater than your regular bet.");
}

TEST(SideBetStepTest, NoStepsWhileARoundIsInPlay) {
    EngineTable table;
    table.settings.Sidebet = 2;
    table.Start();
    // Raises are ignored during a dealt round; the 90 reflects only the main bet of 10.
    table.Deal(10, "T T 9 8");
    table.engine->SideBets().RaiseSideBet();
    EXPECT_EQ(table.state().SideBetAmount, 0);
    EXPECT_EQ(table.TableBalance(), 90);
}

}  // namespace
}  // namespace fw::test
