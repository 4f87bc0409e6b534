#pragma once
#include <cstdint>
#include <vector>

#include "table/cChip.h"

namespace fw {

// Chips in the order they were added.
class cChips {
public:
    // Appends a chip of value 0 and returns it for the caller to set.
    cChip& Add();
    // Appends a chip of that value.
    void AddValue(std::int16_t value);
    // Removes the first chip, in insertion order, of that value; nothing when none.
    void Remove(std::int16_t value);
    // The chip at a one-based position; reports "cChips.Item" and gives none when out of range.
    const cChip* Item(std::int32_t index) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(chips_.size()); }
    std::int32_t TotalValue() const;
    // How many chips of that value the collection holds.
    std::int32_t CountOf(std::int16_t value) const;
    void Clear() { chips_.clear(); }

    // Breaks an amount greedily into 1000, 100, 25, 5 and 1 chips, appended in that order.
    void AddGreedy(std::int32_t amount);

    std::vector<cChip>::const_iterator begin() const { return chips_.begin(); }
    std::vector<cChip>::const_iterator end() const { return chips_.end(); }

private:
    std::vector<cChip> chips_;
};

}  // namespace fw
