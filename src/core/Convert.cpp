#include "core/Convert.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "core/AppError.h"

namespace fw {

double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundHalfUp(double value) { return std::floor(value + 0.5); }

double RoundHalfAwayFromZero(double value) { return std::round(value); }

double RoundHalfEvenTo(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::nearbyint(value * scale) / scale;
}

std::string Trim(std::string_view text) {
    // NUL counts as a blank alongside spaces, tabs and line ends.
    auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
    size_t first = 0;
    while (first < text.size() && blank(static_cast<unsigned char>(text[first]))) ++first;
    size_t last = text.size();
    while (last > first && blank(static_cast<unsigned char>(text[last - 1]))) --last;
    return std::string(text.substr(first, last - first));
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

double ToDouble(std::string_view text) {
    const std::string trimmed = Trim(text);
    // True gives -1, so ToBool("True") is true and ToInt16("True") is -1.
    if (EqualsIgnoreCase(trimmed, "True")) return -1;
    if (EqualsIgnoreCase(trimmed, "False")) return 0;
    std::string_view digits = trimmed;
    // from_chars takes no leading plus, so one is dropped here: "+2.5" parses as 2.5.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Trailing characters fail the whole text: "12abc" stops at 'a' and throws type mismatch
    // rather than giving 12.
    if (digits.empty() || ec == std::errc::invalid_argument || end != digits.data() + digits.size())
        throw AppError(kTypeMismatch);
    if (ec == std::errc::result_out_of_range) throw AppError(kOverflow);
    // from_chars accepts "inf" and "nan"; those are refused as text that is not a number.
    if (!std::isfinite(value)) throw AppError(kTypeMismatch);
    return value;
}

namespace {
template <class Int>
Int ToWhole(double value) {
    // NaN fails every comparison below, so it is caught here as overflow.
    if (std::isnan(value)) throw AppError(kOverflow);
    // Rounding comes before the range test: 32767.4 rounds to 32767 and fits an int16, while
    // 32767.6 rounds to 32768 and overflows.
    const double rounded = RoundHalfEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        throw AppError(kOverflow);
    return static_cast<Int>(rounded);
}
}  // namespace

std::int16_t ToInt16(double value) { return ToWhole<std::int16_t>(value); }
std::int32_t ToInt32(double value) { return ToWhole<std::int32_t>(value); }
std::int16_t ToInt16(std::string_view text) { return ToInt16(ToDouble(text)); }
std::int32_t ToInt32(std::string_view text) { return ToInt32(ToDouble(text)); }

bool ToBool(std::string_view text) { return ToDouble(text) != 0; }

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string NumberText(double value) {
    // Whole numbers under 1e15 print as bare digits (3.0 gives "3"); others print with 15
    // significant digits, so 2.5 gives "2.5".
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

}  // namespace fw
