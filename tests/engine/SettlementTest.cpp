/*
 * Checks blackjack settlement in two ways. One suite calls Settlement::For directly with a dealer
 * total, a hand total and four rule flags. The other plays whole rounds through EngineTable, using
 * a scripted shoe and button presses. Both suites are parameterised, one row per case, and each
 * row's name becomes the test name. The round suite checks the final status text, the table and
 * bank balances, the wins label and any stake kept on the circle. It also checks that exactly one
 * win, loss or push statistic was recorded.
 */
#include <gtest/gtest.h>

#include "engine/EngineTable.h"
#include "engine/Settlement.h"

namespace fw::test {
namespace {

// The comparison table itself, every row, including those the round start settles
// before the dealer plays.
struct PureRow {
    const char* name;
    int dealer, hand;
    // The flags are in the order Settlement::For takes them. The rows show that two plain 21s push
    // even with losesTie set, and that losesTie otherwise turns an equal total into a loss. They
    // also show that a natural facing a dealer blackjack pushes unless autoWin is set.
    bool dealerBlackjack, natural, losesTie, autoWin;
    SettlementKind kind;
    const char* status;
};

class SettlementTableTest : public ::testing::TestWithParam<PureRow> {};

TEST_P(SettlementTableTest, SettlesByTheTable) {
    const PureRow& row = GetParam();
    const Settlement s =
        Settlement::For(row.dealer, row.hand, row.dealerBlackjack, row.natural, row.losesTie, row.autoWin);
    EXPECT_EQ(s.Kind, row.kind);
    EXPECT_STREQ(s.Status, row.status);
}

using K = SettlementKind;
// The Dealer Busts rows give that status whatever the hand, with WinBlackjack when the hand is a
// natural (24 against 21).
INSTANTIATE_TEST_SUITE_P(
    Rows, SettlementTableTest,
    ::testing::Values(
        PureRow{"DealerBusts", 22, 18, false, false, false, false, K::Win, "Dealer Busts"},
        PureRow{"DealerBustsNatural", 24, 21, false, true, false, false, K::WinBlackjack, "Dealer Busts"},
        PureRow{"LowerLosesToDealerBlackjack", 21, 18, true, false, false, false, K::DealerBlackjack, "Dealer Wins"},
        PureRow{"LowerLoses", 19, 18, false, false, false, false, K::Lose, "Dealer Wins"},
        PureRow{"TieLostByRule", 18, 18, false, false, true, false, K::Lose, "Dealer Wins"},
        PureRow{"TiePushes", 18, 18, false, false, false, false, K::Push, "Push"},
        PureRow{"TwentyOneLosesToBlackjack", 21, 21, true, false, true, false, K::DealerBlackjack, "Dealer Wins"},
        PureRow{"NaturalWinsUnderAutoWin", 21, 21, true, true, false, true, K::WinBlackjack, "Player Wins"},
        PureRow{"NaturalPushesBlackjack", 21, 21, true, true, false, false, K::Push, "Push"},
        PureRow{"TwentyOnesPushEvenWhenTiesLose", 21, 21, false, false, true, false, K::Push, "Push"},
        PureRow{"NaturalBeatsThreeCard21", 21, 21, false, true, false, false, K::WinBlackjack, "Player Wins"},
        PureRow{"TwentyOneBeatsLower", 18, 21, false, false, false, false, K::Win, "Player Wins"},
        PureRow{"HigherWinsEvenMoney", 18, 20, false, false, false, false, K::Win, "Player Wins"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same table played through whole rounds: a bet of 10 from a table balance of 100.
struct RoundRow {
    const char* name;
    // peekRule is written straight into DealerPeeks; the rows named for an unpeeked dealer
    // blackjack use 0, the others 2.
    int peekRule, losesTie, autoWin;
    const char* shoe;     // player, up card, player, hole card | then the draws
    const char* actions;  // H hit, S stand
    const char* status;
    // With 100 on the table and a bet of 10, a loss leaves 90, an even-money win 110 and a
    // natural's win 115. A push also leaves 90, because the 10 stays on the circle (keptOnCircle)
    // as the next bet.
    int tableBalance, wins, losses, pushes;
    int keptOnCircle;     // the pushed stake that stays as the next bet
};

class SettlementRoundTest : public ::testing::TestWithParam<RoundRow> {};

TEST_P(SettlementRoundTest, PaysTheRoundByTheTable) {
    const RoundRow& row = GetParam();
    EngineTable table;
    table.settings.DealerPeeks = static_cast<std::int16_t>(row.peekRule);
    table.settings.PlayerLosesTie = static_cast<std::int16_t>(row.losesTie);
    table.settings.PlayerBlackJackAutoWin = static_cast<std::int16_t>(row.autoWin);
    table.Start();
    table.Deal(10, row.shoe);
    // H presses button 1 and any other letter presses button 2. With an empty string, as in the
    // natural rows, the deal alone must end the round, since the hand has to be over by the checks
    // below.
    for (const char* a = row.actions; *a; ++a) table.engine->ActionButtonUp(*a == 'H' ? 1 : 2, 0);

    EXPECT_FALSE(table.state().HandInPlay);
    EXPECT_EQ(table.view.status, row.status);
    EXPECT_EQ(table.TableBalance(), row.tableBalance);
    EXPECT_EQ(table.money.CurrentBalance, row.tableBalance - 100) << "the bank follows the table";
    EXPECT_EQ(table.view.wins, TableLabels::WinsText(row.wins, row.losses, row.pushes));
    EXPECT_EQ(table.OnCircle(), row.keptOnCircle);
    // Only a push leaves the stake on the circle, yet CurrentBet reads 10 after every outcome.
    EXPECT_EQ(table.state().CurrentBet, 10);
    EXPECT_EQ(table.stats.Count(kStatsWin) + table.stats.Count(kStatsLoss) + table.stats.Count(kStatsPush), 1)
        << "the hand is settled once";
    EXPECT_TRUE(table.errors.reports.empty());
}

// Example, DealerBusts: the player's T and 8 make 18 and the dealer shows 6 over a T for 16, then
// draws the T after the bar to 26 and busts, so the table goes 100 − 10 + 20 = 110.
// TwentyOnesPush: the player's 7 and 4 hit the K to 21, the dealer's T and 6 draw the 5 to 21, and
// it pushes despite losesTie.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettlementRoundTest,
    ::testing::Values(
        RoundRow{"DealerBusts", 2, 0, 0, "T 6 8 T | T", "S", "Dealer Busts", 110, 1, 0, 0, 0},
        RoundRow{"UnpeekedBlackjackTakesLowerTotal", 0, 0, 0, "T T 8 A", "S", "Dealer Wins", 90, 0, 1, 0, 0},
        RoundRow{"LowerTotalLoses", 2, 0, 0, "T T 7 8", "S", "Dealer Wins", 90, 0, 1, 0, 0},
        RoundRow{"TieLostByHouseRule", 2, 1, 0, "T T 8 8", "S", "Dealer Wins", 90, 0, 1, 0, 0},
        RoundRow{"TiePushes", 2, 0, 0, "T T 8 8", "S", "Push", 90, 0, 0, 1, 10},
        RoundRow{"TwentyOneLosesToUnpeekedBlackjack", 0, 0, 0, "7 A 4 T | T", "H", "Dealer Wins", 90, 0, 1, 0, 0},
        RoundRow{"NaturalBeatsPeekedBlackjackUnderAutoWin", 2, 0, 1, "A T K A", "", "Player Wins", 115, 1, 0, 0, 0},
        RoundRow{"NaturalPushesPeekedBlackjack", 2, 0, 0, "A T K A", "", "Push", 90, 0, 0, 1, 10},
        RoundRow{"TwentyOnesPush", 2, 1, 0, "7 T 4 6 | K 5", "H", "Push", 90, 0, 0, 1, 10},
        RoundRow{"TwentyOneBeatsLower", 2, 0, 0, "7 T 4 8 | K", "H", "Player Wins", 110, 1, 0, 0, 0},
        RoundRow{"HigherTotalWins", 2, 0, 0, "T T 9 8", "S", "Player Wins", 110, 1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::test
