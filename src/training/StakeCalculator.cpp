/*
 * Checks the trip-planning boxes and, once they pass, works out a stake and a ruin figure.
 * Validate and Calculate both read the boxes afresh through ValuesOf, which takes the leading
 * number of each text using the locale's decimal separator. Calculate relies on Validate having
 * accepted the same inputs, which keeps the count of maximum bets at 1 or more. RuinText and
 * FormatCurrency produce the strings shown.
 */
#include "training/StakeCalculator.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/Convert.h"

namespace fw {

namespace {
constexpr int kMaxHours = 24;
constexpr int kMaxDays = 365;
constexpr double kMaxPercentage = 100;
constexpr double kEdgeScale = 1.1;
constexpr const char* kLineBreak = "\r\n";

// The values of the boxes, in the types the calculation takes them in.
struct Values {
    double hours = 0;
    double days = 0;
    double maxBet = 0;
    float percentage = 0;
    double expectationTyped = 0;
    float expectation = 0;
};

// Hours, days and maximum bet are rounded half to even, so 2.5 hours counts as 2. The percentage
// stays fractional. The expectation is kept as typed for the 0 to 100 check, and divided by 100
// for the formula.
Values ValuesOf(const StakeCalculator::Inputs& inputs, const Locale& locale) {
    const std::string_view separator = locale.DecimalSeparator;
    Values values;
    values.hours = RoundHalfEven(StakeCalculator::LeadingNumber(inputs.Hours, separator));
    values.days = RoundHalfEven(StakeCalculator::LeadingNumber(inputs.Days, separator));
    values.maxBet = RoundHalfEven(StakeCalculator::LeadingNumber(inputs.MaxBet, separator));
    values.percentage = static_cast<float>(StakeCalculator::LeadingNumber(inputs.MaxBetPercentage, separator));
    values.expectationTyped = StakeCalculator::LeadingNumber(inputs.Expectation, separator);
    values.expectation = static_cast<float>(values.expectationTyped / 100);
    return values;
}

// Maximum bets over the trip: hours x days x percentage, halves to even.
double MaxBetsOverTrip(const Values& values) {
    // hours × days is formed in double and narrowed to float, then multiplied by the float
    // percentage. For example, 4 × 3 × 40 gives 480, while 1 × 1 × 0.5 rounds to 0.
    const float product = static_cast<float>(values.hours * values.days) * values.percentage;
    return RoundHalfEven(product);
}

using Refusal = StakeCalculator::Refusal;
using Box = StakeCalculator::Box;
}  // namespace

// Skips leading spaces or tabs, then reads an optional sign, digits, the locale separator and
// fraction digits, stopping at anything else. The separator becomes '.' for strtod. For example, "
// 12,5 h" with "," gives 12.5, and "-" or "abc" gives 0 because no digit was read.
double StakeCalculator::LeadingNumber(std::string_view text, std::string_view decimalSeparator) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::string number;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) number += text[at++];
    const std::size_t digitsStart = number.size();
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) number += text[at++];
    if (!decimalSeparator.empty() && text.substr(at, decimalSeparator.size()) == decimalSeparator) {
        number += '.';
        at += decimalSeparator.size();
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) number += text[at++];
    }
    const bool anyDigit = number.find_first_of("0123456789", digitsStart) != std::string::npos;
    return anyDigit ? std::strtod(number.c_str(), nullptr) : 0.0;
}

// Checks in a fixed order and returns the first refusal, naming the box to go back to; nullopt
// means Calculate may run.
std::optional<Refusal> StakeCalculator::Validate(const Inputs& inputs, const Locale& locale) {
    const Values v = ValuesOf(inputs, locale);
    // A sign is a key the number boxes take; less than nothing counts as nothing.
    if (v.hours <= 0) return Refusal{"You must enter a Value for Hours Per Day.", Box::Hours, v.hours < 0};
    if (v.hours > kMaxHours) return Refusal{"You can't play more than 24 Hours Per Day.", Box::Hours, true};
    if (v.days <= 0) return Refusal{"You must enter a Value for Number of Days.", Box::Days, v.days < 0};
    if (v.days > kMaxDays) return Refusal{"Please enter a value less than 365.", Box::Days, true};
    if (v.percentage < 0)
        return Refusal{std::string("Please enter your Percentage of Max Bets as follows...") + kLineBreak +
                           "e.g. 40 not .40",
                       Box::MaxBetPercentage, true};
    // The percentage is a float, so 0.4 passes here. It may then fail the trip check below: 1 hour
    // × 1 day × 0.4 rounds to 0.
    if (v.percentage == 0 || v.percentage > kMaxPercentage)
        return Refusal{std::string("Please enter a Percentage between 1 and 100.") + kLineBreak,
                       Box::MaxBetPercentage, true};
    if (v.expectationTyped < 0 || v.expectationTyped > kMaxPercentage)
        return Refusal{std::string("Please enter a value between 0 and 100.") + kLineBreak, Box::Expectation, true};
    if (v.maxBet <= 0) return Refusal{"You must enter a Maximum Bet.", Box::MaxBet, v.maxBet < 0};
    // The maximum bet is a 16-bit value.
    if (v.maxBet > kMaxBetLimit)
        return Refusal{"Please enter a Maximum Bet no higher than 32767.", Box::MaxBet, true};
    // No maximum bets over the whole trip leaves nothing to calculate with.
    if (MaxBetsOverTrip(v) < 1)
        return Refusal{"Hours Per Day times Number of Days times Max Bet Percentage must come to more than 0.5.",
                       Box::MaxBetPercentage, false};
    return std::nullopt;
}

// Let n be the number of maximum bets over the trip and d the expectation divided by 1.1. Ruin is
// ((1 − d)/(1 + d)) to the power n/1.1, and the stake is |expectation − 2.2/√n| × n × maxBet. For
// example, with expectation 1 (0.01), n = 100 and a max bet of 50: d ≈ 0.00909, Ruin ≈ 0.19, and
// 0.01 − 0.22 = −0.21. The stake is then 0.21 × 5000 = 1050.
StakeCalculator::Result StakeCalculator::Calculate(const Inputs& inputs, const Locale& locale) {
    const Values v = ValuesOf(inputs, locale);
    const double n = MaxBetsOverTrip(v);
    const double d = v.expectation / kEdgeScale;
    Result result;
    result.Ruin = static_cast<float>(std::pow((1 - d) / (1 + d), n / kEdgeScale));
    const double bankroll = n * v.maxBet;
    const float a = static_cast<float>(v.expectation - (kEdgeScale / std::sqrt(n)) * 2);
    result.Stake = RoundHalfEven(std::fabs(static_cast<double>(a)) * bankroll);
    result.StakeText = FormatCurrency(locale, result.Stake);
    result.RuinText = RuinText(result.Ruin, locale);
    return result;
}

// Zero shows as "0%". Any other value is scaled to a percentage with seven decimals and the point
// is swapped for the locale separator, so 0.25 with "," gives "25,0000000%".
std::string StakeCalculator::RuinText(float ruin, const Locale& locale) {
    if (ruin == 0) return "0%";
    char text[64];
    std::snprintf(text, sizeof text, "%.7f", static_cast<double>(ruin) * 100);
    std::string shown = text;
    const auto point = shown.find('.');
    if (point != std::string::npos) shown.replace(point, 1, locale.DecimalSeparator);
    return shown + "%";
}

}  // namespace fw
