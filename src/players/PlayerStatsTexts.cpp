/*
 * Turns a player's stored statistics into the label texts of the bank panel, and supplies the
 * texts shown for a cleared or freshly reset player. Every percentage comes from one integer
 * rounding helper, so the shares shown never depend on floating point. kStatsLabels then lets the
 * dialog copy each text into the label with the same objectName.
 */
#include "players/PlayerStatsTexts.h"

#include <cstdlib>

#include "players/PlayerStats.h"

namespace fw {

// Each objectName here must match a value label created by the bank dialog, which looks every name
// up and skips any it does not find; the array size has to follow the entry count.
const std::array<StatsLabel, 19> kStatsLabels = {{
    {"lblName", &PlayerStatsTexts::Name},
    {"lblHands", &PlayerStatsTexts::Hands},
    {"lblWins", &PlayerStatsTexts::Wins},
    {"lblLosses", &PlayerStatsTexts::Losses},
    {"lblPushes", &PlayerStatsTexts::Pushes},
    {"lblSurrenders", &PlayerStatsTexts::Surrenders},
    {"lblBlackJacks", &PlayerStatsTexts::BlackJacks},
    {"lblCurrentBalance", &PlayerStatsTexts::CurrentBalance},
    {"lblCurrentStake", &PlayerStatsTexts::CurrentStake},
    {"lblBalanceHigh", &PlayerStatsTexts::BalanceHigh},
    {"lblBalanceLow", &PlayerStatsTexts::BalanceLow},
    {"lblS7_Wins", &PlayerStatsTexts::S7_Wins},
    {"lblS7_WinsP", &PlayerStatsTexts::S7_WinsP},
    {"lblS7_Losses", &PlayerStatsTexts::S7_Losses},
    {"lblS7_LossesP", &PlayerStatsTexts::S7_LossesP},
    {"lblOU_Wins", &PlayerStatsTexts::OU_Wins},
    {"lblOU_WinsP", &PlayerStatsTexts::OU_WinsP},
    {"lblOU_Losses", &PlayerStatsTexts::OU_Losses},
    {"lblOU_LossesP", &PlayerStatsTexts::OU_LossesP},
}};

namespace {
// count / total in units of 1 / scale, halves away from zero, without floating point.
std::int64_t ScaledRatio(std::int64_t count, std::int64_t total, std::int64_t scale) {
    // A zero total gives 0 rather than a division by zero, so a player with no hands shows 00.00%.
    if (total == 0) return 0;
    // Doubling both sides lets half the denominator be added as plain total, which rounds halves
    // up in magnitude: 1 of 8 at scale 100 gives (200 + 8) / 16 = 13.
    const std::int64_t numerator = count * scale * 2;
    const std::int64_t denominator = total * 2;
    // The sign is found apart and the division done on magnitudes, since integer division
    // truncates toward zero and would round negative halves the other way.
    const bool negative = (numerator < 0) != (denominator < 0);
    const std::int64_t magnitude = (std::llabs(numerator) + std::llabs(total)) / std::llabs(denominator);
    return negative ? -magnitude : magnitude;
}

// Pads only to two digits, so 100% comes out as "100.00%" and 5% as "05.00%".
std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string CountWithPercent(std::int32_t count, std::int64_t total, const Locale& locale) {
    // The share is of whatever total is passed; blackjacks and surrenders are also taken over wins
    // + losses + pushes.
    return std::to_string(count) + " (" + PercentWithDecimals(count, total, locale.DecimalSeparator) + ")";
}
}  // namespace

std::string PercentWithDecimals(std::int64_t count, std::int64_t total, std::string_view decimalSeparator) {
    // Hundredths of a percent: 5 of 8 gives 6250, printed as "62", the separator, "50" and "%".
    // The sign is printed on its own so both digit groups stay positive.
    const std::int64_t hundredths = ScaledRatio(count, total, 10000);
    const std::int64_t magnitude = std::llabs(hundredths);
    return std::string(hundredths < 0 ? "-" : "") + TwoDigits(magnitude / 100) + std::string(decimalSeparator) +
           TwoDigits(magnitude % 100) + "%";
}

std::string WholePercent(std::int64_t count, std::int64_t total) {
    return std::to_string(ScaledRatio(count, total, 100)) + "%";
}

PlayerStatsTexts PlayerStatsTexts::FromStats(const std::string& name, const PlayerStats& stats,
                                             const Locale& locale) {
    // Summed in 64 bits so three 32-bit counters cannot overflow the total.
    const std::int64_t hands = std::int64_t{stats.Wins} + stats.Losses + stats.Pushes;
    const std::int64_t s7Bets = std::int64_t{stats.S7Wins} + stats.S7Losses;
    const std::int64_t ouBets = std::int64_t{stats.OUWins} + stats.OULosses;

    PlayerStatsTexts texts;
    texts.Name = name;
    texts.Hands = std::to_string(hands);
    texts.Wins = CountWithPercent(stats.Wins, hands, locale);
    texts.Losses = CountWithPercent(stats.Losses, hands, locale);
    texts.Pushes = CountWithPercent(stats.Pushes, hands, locale);
    texts.BlackJacks = CountWithPercent(stats.BlackJacks, hands, locale);
    texts.Surrenders = CountWithPercent(stats.Surrenders, hands, locale);
    texts.CurrentBalance = FormatCurrency(locale, stats.CurrentBalance);
    texts.CurrentStake = FormatCurrency(locale, stats.CurrentStake);
    texts.BalanceHigh = FormatCurrency(locale, stats.BalanceHigh);
    texts.BalanceLow = FormatCurrency(locale, stats.BalanceLow);
    // Side-bet money is shown as a plain "$" and a whole number, not in the locale's currency
    // format used for the balances.
    texts.S7_Wins = "$" + std::to_string(stats.S7_WinAmount);
    texts.S7_Losses = "$" + std::to_string(stats.S7_LossAmount);
    texts.OU_Wins = "$" + std::to_string(stats.OU_WinAmount);
    texts.OU_Losses = "$" + std::to_string(stats.OU_LossAmount);
    // Side-bet shares are taken over that bet's own wins + losses, as whole percentages: 1 win of
    // 3 bets shows "33%".
    texts.S7_WinsP = WholePercent(stats.S7Wins, s7Bets);
    texts.S7_LossesP = WholePercent(stats.S7Losses, s7Bets);
    texts.OU_WinsP = WholePercent(stats.OUWins, ouBets);
    texts.OU_LossesP = WholePercent(stats.OULosses, ouBets);
    return texts;
}

void PlayerStatsTexts::Clear() {
    Name.clear();
    // Only the main counters are zeroed here; the side-bet fields keep their previous texts.
    for (std::string* text : {&Hands, &Wins, &Losses, &Pushes, &BlackJacks, &Surrenders, &CurrentBalance,
                              &CurrentStake, &BalanceHigh, &BalanceLow})
        *text = "0";
}

void PlayerStatsTexts::ShowReset(const std::string& name, const Locale& locale) {
    Clear();
    Name = name;
    // The same 1000 balance and 100 stake that the player entry dialog starts a new player with.
    CurrentBalance = BalanceHigh = BalanceLow = FormatCurrency(locale, 1000);
    CurrentStake = FormatCurrency(locale, 100);
    for (std::string* text : {&S7_Wins, &S7_WinsP, &S7_Losses, &S7_LossesP, &OU_Wins, &OU_WinsP, &OU_Losses,
                              &OU_LossesP})
        *text = "0";
}

}  // namespace fw
