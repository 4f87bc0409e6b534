/*
 * Money-limit helpers that do their arithmetic in 64 bits so no intermediate sum wraps.
 */
#include "core/MoneyLimit.h"

#include <algorithm>
#include <limits>

namespace fw {

std::string MaxBalanceText() {
    const std::string digits = std::to_string(kMaxBalance);
    std::string text = "$";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Commas go where a multiple of three digits remains: 1000000 gives $1,000,000.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::int32_t SaturatingAdd(std::int32_t total, std::int32_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

std::int32_t CreditWithinLimit(std::int32_t highest, std::int32_t amount) {
    // With highest at 999,950, a credit of 100 is cut to the 50 left; a balance already over the
    // limit leaves room 0.
    const std::int64_t room = std::max<std::int64_t>(0, static_cast<std::int64_t>(kMaxBalance) - highest);
    return static_cast<std::int32_t>(std::min<std::int64_t>(amount, room));
}

}  // namespace fw
