/*
 * Looks up a card value's counting weight in CountValues, bounds-checked by at().
 */
#include "cards/CardCount.h"

namespace fw {

std::int16_t CardCount::ValueOf(std::int16_t cardValue) const {
    return CountValues.at(static_cast<std::size_t>(cardValue));
}

}  // namespace fw
