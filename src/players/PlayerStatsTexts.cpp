#include "players/PlayerStatsTexts.h"

#include <cstdlib>

#include "core/Convert.h"
#include "players/GamblerSections.h"
#include "settings/CIniManager.h"

namespace fw {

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
    if (total == 0) return 0;
    const std::int64_t numerator = count * scale * 2;
    const std::int64_t denominator = total * 2;
    const bool negative = (numerator < 0) != (denominator < 0);
    const std::int64_t magnitude = (std::llabs(numerator) + std::llabs(total)) / std::llabs(denominator);
    return negative ? -magnitude : magnitude;
}

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::int32_t ReadCount(const CIniManager& file, const char* key) {
    return ToInt32(file.GetSetting(kGamblerSection, key, "0"));
}

std::string CountWithPercent(std::int32_t count, std::int64_t total, const LocaleTexts& locale) {
    return std::to_string(count) + " (" + PercentWithDecimals(count, total, locale.decimalSeparator) + ")";
}
}  // namespace

std::string PercentWithDecimals(std::int64_t count, std::int64_t total, std::string_view decimalSeparator) {
    const std::int64_t hundredths = ScaledRatio(count, total, 10000);
    const std::int64_t magnitude = std::llabs(hundredths);
    return std::string(hundredths < 0 ? "-" : "") + TwoDigits(magnitude / 100) + std::string(decimalSeparator) +
           TwoDigits(magnitude % 100) + "%";
}

std::string WholePercent(std::int64_t count, std::int64_t total) {
    return std::to_string(ScaledRatio(count, total, 100)) + "%";
}

PlayerStatsTexts PlayerStatsTexts::FromPlayerFile(const CIniManager& file, const LocaleTexts& locale) {
    const std::int32_t wins = ReadCount(file, "Wins");
    const std::int32_t losses = ReadCount(file, "Losses");
    const std::int32_t pushes = ReadCount(file, "Pushes");
    const std::int64_t hands = std::int64_t{wins} + losses + pushes;
    const std::int32_t s7Wins = ReadCount(file, "S7Wins");
    const std::int32_t s7Losses = ReadCount(file, "S7Losses");
    const std::int32_t ouWins = ReadCount(file, "OUWins");
    const std::int32_t ouLosses = ReadCount(file, "OULosses");

    PlayerStatsTexts texts;
    texts.Name = file.GetSetting(kGamblerSection, "Name");
    texts.Hands = std::to_string(hands);
    texts.Wins = CountWithPercent(wins, hands, locale);
    texts.Losses = CountWithPercent(losses, hands, locale);
    texts.Pushes = CountWithPercent(pushes, hands, locale);
    texts.BlackJacks = CountWithPercent(ReadCount(file, "BlackJacks"), hands, locale);
    texts.Surrenders = CountWithPercent(ReadCount(file, "Surrenders"), hands, locale);
    texts.CurrentBalance = locale.currency(ReadCount(file, "CurrentBalance"));
    texts.CurrentStake = locale.currency(ReadCount(file, "CurrentStake"));
    texts.BalanceHigh = locale.currency(ReadCount(file, "BalanceHigh"));
    texts.BalanceLow = locale.currency(ReadCount(file, "BalanceLow"));
    texts.S7_Wins = "$" + std::to_string(ReadCount(file, "S7_WinAmount"));
    texts.S7_Losses = "$" + std::to_string(ReadCount(file, "S7_LossAmount"));
    texts.OU_Wins = "$" + std::to_string(ReadCount(file, "OU_WinAmount"));
    texts.OU_Losses = "$" + std::to_string(ReadCount(file, "OU_LossAmount"));
    const std::int64_t s7Bets = std::int64_t{s7Wins} + s7Losses;
    const std::int64_t ouBets = std::int64_t{ouWins} + ouLosses;
    texts.S7_WinsP = WholePercent(s7Wins, s7Bets);
    texts.S7_LossesP = WholePercent(s7Losses, s7Bets);
    texts.OU_WinsP = WholePercent(ouWins, ouBets);
    texts.OU_LossesP = WholePercent(ouLosses, ouBets);
    return texts;
}

void PlayerStatsTexts::Clear() {
    Name.clear();
    for (std::string* text : {&Hands, &Wins, &Losses, &Pushes, &BlackJacks, &Surrenders, &CurrentBalance,
                              &CurrentStake, &BalanceHigh, &BalanceLow})
        *text = "0";
}

void PlayerStatsTexts::ShowReset(const std::string& name, const LocaleTexts& locale) {
    Clear();
    Name = name;
    CurrentBalance = BalanceHigh = BalanceLow = locale.currency(1000);
    CurrentStake = locale.currency(100);
    for (std::string* text : {&S7_Wins, &S7_WinsP, &S7_Losses, &S7_LossesP, &OU_Wins, &OU_WinsP, &OU_Losses,
                              &OU_LossesP})
        *text = "0";
}

}  // namespace fw
