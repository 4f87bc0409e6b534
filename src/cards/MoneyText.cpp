#include "cards/MoneyText.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <cstdio>
#include <string>

#include "core/Convert.h"

namespace fw {

namespace {
constexpr int kSignificantDigits = 15;
constexpr double kExactHalvesLimit = 1e14;

// The magnitude's digits rounded half away from zero at `decimals` places, the way the
// number formatting reads a double: first to 15 significant decimal digits, then rounded
// in decimal, so 2.675 reads as 2.675 and rounds to 2.68.
struct DecimalDigits {
    std::string integerPart;   // no leading zeros; empty for 0
    std::string fractionPart;  // exactly `decimals` digits
};

DecimalDigits RoundedDigits(double magnitude, int decimals) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
    const std::string text(buffer);
    const std::size_t ePos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    const int exponent = std::stoi(text.substr(ePos + 1));

    // digits d1 d2 ... stand for 0.d1d2... x 10^(exponent + 1).
    int integerDigits = exponent + 1;
    const int keep = integerDigits + decimals;
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++integerDigits;
            }
        }
    }
    // Line the digits up so that exactly integerDigits of them precede the point.
    if (integerDigits < 0) {
        digits.insert(0, static_cast<std::size_t>(-integerDigits), '0');
        integerDigits = 0;
    }
    const std::size_t wanted = static_cast<std::size_t>(integerDigits + decimals);
    if (digits.size() < wanted) digits.append(wanted - digits.size(), '0');
    digits.resize(wanted);

    DecimalDigits out;
    out.integerPart = digits.substr(0, static_cast<std::size_t>(integerDigits));
    out.fractionPart = digits.substr(static_cast<std::size_t>(integerDigits));
    const std::size_t firstNonZero = out.integerPart.find_first_not_of('0');
    out.integerPart.erase(0, firstNonZero == std::string::npos ? out.integerPart.size() : firstNonZero);
    return out;
}

bool AllZero(const std::string& text) { return text.find_first_not_of('0') == std::string::npos; }


// Whole amounts and halves (every settled bet) are exact in binary: they round
// directly, without going through the decimal digits.
std::optional<std::string> WholeAmountText(double value) {
    if (std::fabs(value) >= kExactHalvesLimit || std::floor(value * 2) != value * 2) return std::nullopt;
    const double rounded = RoundHalfAwayFromZero(value);
    if (rounded == 0) return "0";
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(rounded));
    return std::string(buffer, end);
}
}  // namespace

std::string FormatAmount(double value, std::int16_t decimals, std::string_view decimalSeparator) {
    if (value == 0) return "0";
    if (!std::isfinite(value)) return NumberText(value);
    if (decimals <= 0)
        if (auto text = WholeAmountText(value)) return *text;
    const int places = decimals > 0 ? decimals : 0;
    const DecimalDigits digits = RoundedDigits(std::fabs(value), places);
    std::string text;
    // A value that rounds to nothing carries no sign.
    if (value < 0 && !(digits.integerPart.empty() && AllZero(digits.fractionPart))) text = "-";
    text += digits.integerPart;
    if (places > 0) {
        text += decimalSeparator;
        text += digits.fractionPart;
    }
    text = Trim(text);
    if (text.empty()) return "0";
    return text;
}

double RoundTo(double value, std::int16_t places) {
    const double scale = std::pow(10.0, places);
    return std::floor(value * scale + 0.5) / scale;
}

}  // namespace fw
