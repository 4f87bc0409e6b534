/*
 * Tests how player statistics become display strings. PercentWithDecimals and WholePercent format
 * shares. PlayerStatsTexts::FromStats builds every label text from a PlayerStats record and a
 * Locale. Clear and ShowReset overwrite those texts in place.
 */
#include <gtest/gtest.h>

#include "players/PlayerStats.h"
#include "players/PlayerStatsTexts.h"

using namespace fw;

namespace {
// A locale unlike the default one, so its marks are seen to be used.
Locale PlainLocale(std::string separator = ".") {
    // The argument is the decimal mark, and the grouping mark is the other of '.' and ','.
    // Locale's first field is the currency text that comes before the amount.
    return Locale{"EUR ", separator, separator == "," ? "." : ","};
}
}  // namespace

// The whole part is padded to two digits and rounded to two decimals, and a total of 0 gives
// 00.00% instead of dividing by zero. For example, 1/32 is 3.125%, which shows as 03.13%.
TEST(PlayerStatsTexts, PercentagesOfHandsPlayed) {
    const struct {
        std::int64_t count, total;
        const char* expected;
    } rows[] = {
        {3, 4, "75.00%"}, {1, 4, "25.00%"}, {0, 4, "00.00%"}, {5, 8, "62.50%"}, {0, 0, "00.00%"},
        {2, 3, "66.67%"}, {1, 32, "03.13%"},  // a half rounds away from zero
        {1, 1, "100.00%"}, {1, 3, "33.33%"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PercentWithDecimals(row.count, row.total, "."), row.expected) << row.count << "/" << row.total;
    EXPECT_EQ(PercentWithDecimals(5, 8, ","), "62,50%");
}

// No padding and no decimals; 1/8 is 12.5%, which rounds up to 13%.
TEST(PlayerStatsTexts, WholePercentagesOfSideBets) {
    const struct {
        std::int64_t count, total;
        const char* expected;
    } rows[] = {{0, 0, "0%"}, {1, 3, "33%"}, {2, 3, "67%"}, {1, 8, "13%"}, {3, 3, "100%"}};
    for (const auto& row : rows) EXPECT_EQ(WholePercent(row.count, row.total), row.expected);
}

// The hand count is Wins+Losses+Pushes, here 3+1+0 = 4, and every share, blackjacks included, is
// taken of that 4. A negative balance is shown in parentheses without a minus sign. Side-bet
// amounts are whole dollars with "$" whatever the locale. Their shares come from the win and loss
// counts: 1 of 1+2 is 33%.
TEST(PlayerStatsTexts, ShowsCountsWithTheirShareOfWinsLossesAndPushes) {
    PlayerStats stats;
    stats.Hands = 99;  // the stored count is not what is shown
    stats.Wins = 3;
    stats.Losses = 1;
    stats.BlackJacks = 1;
    stats.CurrentBalance = 1250;
    stats.CurrentStake = 100;
    stats.BalanceHigh = 1300;
    stats.BalanceLow = -5;
    stats.S7Wins = 1;
    stats.S7Losses = 2;
    stats.S7_WinAmount = 500;
    stats.S7_LossAmount = 10;
    const PlayerStatsTexts texts = PlayerStatsTexts::FromStats("Ann", stats, PlainLocale(","));
    EXPECT_EQ(texts.Name, "Ann");
    EXPECT_EQ(texts.Hands, "4");
    EXPECT_EQ(texts.Wins, "3 (75,00%)");
    EXPECT_EQ(texts.Losses, "1 (25,00%)");
    EXPECT_EQ(texts.Pushes, "0 (00,00%)");
    EXPECT_EQ(texts.BlackJacks, "1 (25,00%)");
    EXPECT_EQ(texts.Surrenders, "0 (00,00%)");
    EXPECT_EQ(texts.CurrentBalance, "EUR 1.250,00");
    EXPECT_EQ(texts.BalanceLow, "(EUR 5,00)");
    EXPECT_EQ(texts.S7_Wins, "$500");
    EXPECT_EQ(texts.S7_WinsP, "33%");
    EXPECT_EQ(texts.S7_Losses, "$10");
    EXPECT_EQ(texts.S7_LossesP, "67%");
    // No side bets of the other kind: dollars and percent are 0.
    EXPECT_EQ(texts.OU_Wins, "$0");
    EXPECT_EQ(texts.OU_WinsP, "0%");
    EXPECT_EQ(texts.OU_Losses, "$0");
    EXPECT_EQ(texts.OU_LossesP, "0%");
}

// Clear sets the name to empty and the main counts and money to "0", but leaves the side-bet texts
// as they were. ShowReset shows a fresh player, 1000 balance and 100 stake in the locale's format,
// and side-bet texts of plain "0" without "$".
TEST(PlayerStatsTexts, ClearingKeepsTheSideBetColumnsAndResetShowsAFreshPlayer) {
    PlayerStats stats;
    stats.Wins = 2;
    stats.OU_WinAmount = 40;
    PlayerStatsTexts texts = PlayerStatsTexts::FromStats("Ann", stats, PlainLocale());
    texts.Clear();
    EXPECT_EQ(texts.Name, "");
    EXPECT_EQ(texts.Wins, "0");
    EXPECT_EQ(texts.CurrentBalance, "0");
    EXPECT_EQ(texts.OU_Wins, "$40");

    texts.ShowReset("Ann", PlainLocale());
    EXPECT_EQ(texts.Name, "Ann");
    EXPECT_EQ(texts.CurrentBalance, "EUR 1,000.00");
    EXPECT_EQ(texts.BalanceHigh, "EUR 1,000.00");
    EXPECT_EQ(texts.BalanceLow, "EUR 1,000.00");
    EXPECT_EQ(texts.CurrentStake, "EUR 100.00");
    EXPECT_EQ(texts.Hands, "0");
    EXPECT_EQ(texts.OU_Wins, "0");
    EXPECT_EQ(texts.S7_LossesP, "0");
}
