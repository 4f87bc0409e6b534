#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/Locale.h"

namespace fw {

struct PlayerStats;

// The texts of the bank's statistics labels, one field per label.
struct PlayerStatsTexts {
    std::string Name, Hands, Wins, Losses, Pushes, Surrenders, BlackJacks;
    std::string CurrentBalance, CurrentStake, BalanceHigh, BalanceLow;
    std::string S7_Wins = "$0", S7_WinsP = "0%", S7_Losses = "$0", S7_LossesP = "0%";
    std::string OU_Wins = "$0", OU_WinsP = "0%", OU_Losses = "$0", OU_LossesP = "0%";

    // What a player's statistics show: counts with their share of the hands played
    // (wins + losses + pushes), balances as currency, side bets in dollars and percent.
    static PlayerStatsTexts FromStats(const std::string& name, const PlayerStats& stats, const Locale& locale);

    // Empty name and "0" for every count and amount of the player; the side-bet
    // columns keep what they showed.
    void Clear();

    // What a freshly reset player shows.
    void ShowReset(const std::string& name, const Locale& locale);
};

// Each label's objectName with the field that holds its text.
using StatsLabel = std::pair<std::string_view, std::string PlayerStatsTexts::*>;
extern const std::array<StatsLabel, 19> kStatsLabels;

// count / total as a percentage with two decimals and at least two integer digits
// ("62.50%", "00.00%"); 0 when total is 0. Halves round away from zero.
std::string PercentWithDecimals(std::int64_t count, std::int64_t total, std::string_view decimalSeparator);
// count / total as a whole percentage ("33%"); 0 when total is 0.
std::string WholePercent(std::int64_t count, std::int64_t total);

}  // namespace fw
