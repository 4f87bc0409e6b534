/*
 * Keeps cChip values in insertion order, with one-based lookup, a total, counts by value, and a
 * greedy split of an amount over kChipDenominations.
 */
#include "table/cChips.h"

#include <algorithm>
#include <string>

#include "core/AppError.h"
#include "core/Guarded.h"

namespace fw {

namespace {
const std::string kItemLabel = "cChips.Item";
}

cChip& cChips::Add() {
    chips_.emplace_back();
    return chips_.back();
}

void cChips::AddValue(std::int16_t value) { chips_.emplace_back(value); }

void cChips::Remove(std::int16_t value) {
    auto it = std::find_if(chips_.begin(), chips_.end(), [value](const cChip& c) { return c.Value == value; });
    if (it != chips_.end()) chips_.erase(it);
}

const cChip* cChips::Item(std::int32_t index) const {
    return Guarded(kItemLabel, [&]() -> const cChip* {
        // Index 1 is chips_[0]; on an empty collection every index is out of range.
        if (index < 1 || index > Count()) throw AppError(kSubscriptOutOfRange);
        return &chips_[static_cast<std::size_t>(index - 1)];
    });
}

std::int32_t cChips::TotalValue() const {
    std::int32_t total = 0;
    for (const cChip& c : chips_) total += c.Value;
    return total;
}

std::int32_t cChips::CountOf(std::int16_t value) const {
    return static_cast<std::int32_t>(
        std::count_if(chips_.begin(), chips_.end(), [value](const cChip& c) { return c.Value == value; }));
}

void cChips::AddGreedy(std::int32_t amount) {
    for (std::int16_t denomination : kChipDenominations) {
        // For 137: one 100 leaves 37, one 25 leaves 12, two 5s leave 2, then two 1s. Zero or
        // negative amounts add no chips.
        for (std::int32_t n = amount / denomination; n > 0; --n) chips_.emplace_back(denomination);
        amount %= denomination;
    }
}

}  // namespace fw
