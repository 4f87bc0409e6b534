/*
 * Keeps chips in a vector in insertion order, with a running total of their values. Every add,
 * set, remove and clear adjusts that total, so TotalValue needs no loop. SetValue and Item take
 * one-based positions. AddGreedy splits an amount over the denominations, largest first, and
 * appends each group through AddValues.
 */
#include "engine/cChips.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/AppError.h"
#include "core/Guarded.h"

namespace fw {

namespace {
const std::string kItemLabel = "cChips.Item";
}

std::int32_t cChips::Add() {
    chips_.emplace_back();
    return Count();
}

void cChips::SetValue(std::int32_t index, std::int16_t value) {
    // at() throws std::out_of_range for a position outside 1..Count().
    cChip& chip = chips_.at(static_cast<std::size_t>(index - 1));
    // The total moves by the difference: changing a 5 to a 25 adds 20.
    total_ += value - chip.Value;
    chip.Value = value;
}

void cChips::AddValue(std::int16_t value) {
    chips_.emplace_back(value);
    total_ += value;
}

void cChips::AddValues(std::int16_t value, std::int32_t count) {
    if (count <= 0) return;
    const std::size_t first = chips_.size();
    chips_.resize(first + static_cast<std::size_t>(count));
    for (std::size_t i = first; i < chips_.size(); ++i) chips_[i].Value = value;
    total_ += value * count;
}

void cChips::Remove(std::int16_t value) {
    auto it = std::find_if(chips_.begin(), chips_.end(), [value](const cChip& c) { return c.Value == value; });
    if (it == chips_.end()) return;
    total_ -= it->Value;
    chips_.erase(it);
}

const cChip* cChips::Item(std::int32_t index) const {
    return Guarded(kItemLabel, [&]() -> const cChip* {
        if (index < 1 || index > Count()) throw AppError(kSubscriptOutOfRange);
        return &chips_[static_cast<std::size_t>(index - 1)];
    });
}

std::int32_t cChips::CountOf(std::int16_t value) const {
    return static_cast<std::int32_t>(
        std::count_if(chips_.begin(), chips_.end(), [value](const cChip& c) { return c.Value == value; }));
}

void cChips::AddGreedy(std::int32_t amount) {
    if (amount <= 0) return;
    std::int32_t counts[std::size(kChipDenominations)];
    std::int32_t total = 0;
    for (std::size_t i = 0; i < std::size(kChipDenominations); ++i) {
        // Example: 1337 gives one 1000, three 100, one 25, two 5 and two 1 chips, nine in all.
        counts[i] = amount / kChipDenominations[i];
        amount %= kChipDenominations[i];
        total += counts[i];
    }
    // Counting first lets one reserve cover every append that follows.
    chips_.reserve(chips_.size() + static_cast<std::size_t>(total));
    for (std::size_t i = 0; i < std::size(kChipDenominations); ++i) AddValues(kChipDenominations[i], counts[i]);
}

}  // namespace fw
