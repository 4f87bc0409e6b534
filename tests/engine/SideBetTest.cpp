/*
 * Plays rounds with a side bet placed before the deal and checks how each side bet pays. The
 * results are read from the statistics events recorded, the table and bank balances, the chip
 * view's result label and any message said. Super Sevens is turned on with Sidebet 2 and
 * Over/Under 13 with Sidebet 3, and the bet is raised through SideBets() before Deal. Every test
 * starts from a table balance of 100 and a bet of 10.
 */
#include <gtest/gtest.h>

#include "engine/EngineTable.h"

namespace fw::test {
namespace {

// Super Sevens: a side bet of 1 and a bet of 10 from 100; the player stands (or hits
// once for a third card) against the dealer's 18.
struct SevensRow {
    const char* name;
    const char* shoe;
    const char* plays;
    std::vector<int> prizes;  // statistics event 9 amounts, in order
    int lostAtDeal;           // event 10 reports (amount 1 each)
    // Worked from 100: the side bet of 1 and the bet of 10 leave 89. A lost hand adds nothing and
    // a won hand adds 20, then each prize is added. For example, two sevens losing to 18 give 89 +
    // 50 = 139, and three suited sevens winning with 21 give 89 + 20 + 100 + 5000 = 5209.
    int tableBalance;
    SideBetOutcome shown;     // the Super Sevens result labels after the deal
    const char* message;      // nullptr: none
};

class SuperSevensTest : public ::testing::TestWithParam<SevensRow> {};

TEST_P(SuperSevensTest, PaysEachPrizeOnce) {
    const SevensRow& row = GetParam();
    EngineTable table;
    table.settings.Sidebet = 2;
    table.Start();
    table.engine->SideBets().RaiseSideBet();
    // The second raise is there to show that the amount cannot go past 1.
    table.engine->SideBets().RaiseSideBet();
    EXPECT_EQ(table.state().SideBetAmount, 1) << "the bet is 0 or 1";
    // The side bet leaves the table as soon as it is raised, before any card is dealt.
    EXPECT_EQ(table.TableBalance(), 99);
    table.Deal(10, row.shoe);
    EXPECT_EQ(table.chipView.outcome[SideBetArea::SuperSevens], row.shown);
    for (const char* p = row.plays; *p; ++p) table.engine->ActionButtonUp(*p == 'H' ? 1 : 2, 0);
    // Rows whose plays leave the hand open, such as the empty one, are finished by standing, so
    // every row reaches settlement.
    if (table.state().HandInPlay) table.engine->Stand();
    EXPECT_EQ(table.stats.Amounts(kStatsSuperSevensWin), row.prizes);
    EXPECT_EQ(table.stats.Amounts(kStatsSuperSevensLoss), std::vector<int>(row.lostAtDeal, 1));
    EXPECT_EQ(table.TableBalance(), row.tableBalance);
    EXPECT_EQ(table.money.CurrentBalance, row.tableBalance - 100) << "side-bet money reaches the bank too";
    if (row.message) {
        EXPECT_TRUE(table.Said(row.message));
    }
    EXPECT_EQ(table.state().SideBetAmount, 0);
    EXPECT_EQ(table.chipView.sideBetAmount[SideBetArea::SuperSevens], "$0") << "cleared for the next round";
}

// Prizes add up along the hand. A pair of sevens pays at the deal and a third seven drawn by the
// hit pays again, so both amounts appear in order. A third card that is not a seven leaves only
// the first prize.
INSTANTIATE_TEST_SUITE_P(
    Rows, SuperSevensTest,
    ::testing::Values(
        SevensRow{"SevenThenOtherPaysThree", "7 T 5 8", "S", {3}, 0, 92, SideBetOutcome::Won, nullptr},
        SevensRow{"TwoSevensPayFifty", "7C T 7D 8", "S", {50}, 0, 139, SideBetOutcome::Won, nullptr},
        SevensRow{"TwoSuitedSevensPayAHundred", "7C T 7C 8", "S", {100}, 0, 189, SideBetOutcome::Won, nullptr},
        SevensRow{"ThreeSevensPayFiveHundredMore", "7C T 7D 8 | 7H", "H", {50, 500}, 0, 659, SideBetOutcome::Won,
                  "$500 Super Sevens Winner!"},
        SevensRow{"ThreeSuitedSevensPayFiveThousandMore", "7C T 7C 8 | 7C", "H", {100, 5000}, 0, 5209,
                  SideBetOutcome::Won, "$5000 Super Sevens Winner!"},
        SevensRow{"FirstCardNotASevenLosesAtTheDeal", "8 T 7 8", "", {}, 1, 89, SideBetOutcome::Lost, nullptr},
        SevensRow{"ThirdCardNotASevenPaysOnlyTheFirst", "7 T 5 8 | 2", "H", {3}, 0, 92, SideBetOutcome::Won,
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// DealToPlayer deals the 2 as a third card; 7, 5 and 2 make 14, so the hand stays open, yet the
// label already reads Lost while no loss event is recorded.
TEST(SuperSevensTest, AThirdCardOtherThanASevenShowsTheBetLost) {
    EngineTable table;
    table.settings.Sidebet = 2;
    table.Start();
    table.engine->SideBets().RaiseSideBet();
    table.Deal(10, "7 T 5 8 | 2");
    table.engine->DealToPlayer();
    ASSERT_TRUE(table.state().HandInPlay);
    EXPECT_EQ(table.chipView.outcome[SideBetArea::SuperSevens], SideBetOutcome::Lost);
    EXPECT_EQ(table.stats.Count(kStatsSuperSevensLoss), 0) << "shown, not recorded";
}

// Over/Under 13: a side bet of 5 and a bet of 10 from 100, the player standing
// against the dealer's 18 (and losing).
struct OverUnderRow {
    const char* name;
    // 1 picks Over and 2 picks Under, as the row names show, so 3 − choice gives the other side.
    int choice;
    const char* shoe;
    const char* plays;
    bool wins;
    int tableBalance;
};

class OverUnderTest : public ::testing::TestWithParam<OverUnderRow> {};

TEST_P(OverUnderTest, SettlesOnTheFirstTwoCards) {
    const OverUnderRow& row = GetParam();
    EngineTable table;
    table.settings.Sidebet = 3;
    table.Start();
    // The side is chosen while no cards are out, which ChooseOverUnder accepts, unlike the change
    // tried after the deal.
    ASSERT_TRUE(table.engine->SideBets().ChooseOverUnder(row.choice));
    table.engine->SideBets().RaiseSideBet();
    ASSERT_EQ(table.state().SideBetAmount, 5);
    table.Deal(10, row.shoe);
    EXPECT_FALSE(table.engine->SideBets().ChooseOverUnder(3 - row.choice)) << "no change once the cards are out";
    // 'P' presses button 4 and anything else presses button 2; the split row uses PSS to split the
    // sevens and stand on each hand.
    for (const char* p = row.plays; *p; ++p) table.engine->ActionButtonUp(*p == 'P' ? 4 : 2, 0);
    ASSERT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.stats.Amounts(row.wins ? kStatsOverUnderWin : kStatsOverUnderLoss), std::vector<int>{5});
    EXPECT_EQ(table.stats.Count(row.wins ? kStatsOverUnderLoss : kStatsOverUnderWin), 0);
    // A winning Over/Under bet of 5 returns 10, so a lost main hand leaves 100 − 5 − 10 + 10 = 95,
    // and with a lost side bet 85. In the split row both hands (7 + 2 and 7 + T) lose to 18,
    // costing 20, while the side bet still wins: 100 − 5 − 20 + 10 = 85.
    EXPECT_EQ(table.TableBalance(), row.tableBalance);
    EXPECT_EQ(table.money.CurrentBalance, row.tableBalance - 100);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OverUnderTest,
    ::testing::Values(OverUnderRow{"OverWinsOnFourteen", 1, "7 T 7 8", "S", true, 95},
                      OverUnderRow{"OverLosesOnThirteen", 1, "6 T 7 8", "S", false, 85},
                      OverUnderRow{"UnderWinsOnTwelve", 2, "5 T 7 8", "S", true, 95},
                      OverUnderRow{"UnderLosesOnThirteen", 2, "6 T 7 8", "S", false, 85},
                      OverUnderRow{"AcesCountOne", 2, "A T A 8", "S", true, 95},
                      // 7, 7 is 14: the split hands' new cards do not change the bet's cards.
                      OverUnderRow{"ASplitKeepsTheDealtCards", 1, "7 T 7 8 | 2 T", "PSS", true, 85}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OverUnderTest, NoSideBetRecordsNothing) {
    EngineTable table;
    table.settings.Sidebet = 3;
    table.Start();
    // The player's 16 hits the K and busts, which ends the round with no side bet placed.
    table.Deal(10, "T T 6 8 | K");
    table.engine->DealToPlayer();
    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.stats.Count(kStatsOverUnderLoss) + table.stats.Count(kStatsOverUnderWin), 0);
}

TEST(OverUnderTest, ASurrenderStillSettlesTheSideBet) {
    EngineTable table;
    table.settings.Sidebet = 3;
    table.Start();
    table.engine->SideBets().ChooseOverUnder(1);
    table.engine->SideBets().RaiseSideBet();
    table.Deal(10, "T T 6 8");
    // It is the player's 16 against 18. Surrender gives back half the bet (5) and the Over bet on
    // 16 wins 10, so 100 − 5 − 10 + 5 + 10 = 100.
    table.engine->Surrender();
    EXPECT_EQ(table.stats.Amounts(kStatsOverUnderWin), std::vector<int>{5});
    EXPECT_EQ(table.TableBalance(), 100);
}

}  // namespace
}  // namespace fw::test
