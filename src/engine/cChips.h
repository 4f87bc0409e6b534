#pragma once
#include <cstdint>
#include <vector>

#include "engine/cChip.h"

namespace fw {

// Chips in the order they were added.
class cChips {
public:
    // Appends a chip of value 0 and returns its one-based position, for SetValue.
    std::int32_t Add();
    // Sets the value of the chip at a one-based position.
    void SetValue(std::int32_t index, std::int16_t value);
    // Appends a chip of that value.
    void AddValue(std::int16_t value);
    // Appends that many chips of that value (none for a count of 0 or less).
    void AddValues(std::int16_t value, std::int32_t count);
    // Removes the first chip, in insertion order, of that value; nothing when none.
    void Remove(std::int16_t value);
    // The chip at a one-based position; reports "cChips.Item" and gives none when out of range.
    const cChip* Item(std::int32_t index) const;
    std::int32_t Count() const { return static_cast<std::int32_t>(chips_.size()); }
    std::int32_t TotalValue() const { return total_; }
    // How many chips of that value the collection holds.
    std::int32_t CountOf(std::int16_t value) const;
    void Clear() {
        chips_.clear();
        total_ = 0;
    }

    // Breaks an amount greedily into 1000, 100, 25, 5 and 1 chips, appended in that order.
    void AddGreedy(std::int32_t amount);

    std::vector<cChip>::const_iterator begin() const { return chips_.begin(); }
    std::vector<cChip>::const_iterator end() const { return chips_.end(); }

private:
    std::vector<cChip> chips_;
    std::int32_t total_ = 0;  // kept with every change: the table asks for it often
};

}  // namespace fw
