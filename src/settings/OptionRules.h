#pragma once
#include <cstdint>

namespace fw {

struct TableSettings;

// The shoe sizes the table offers are 1, 2, 4, 6 and 8 decks; an odd count in a file
// (3, 5, 7) becomes the size below it.
std::int16_t SupportedDeckCount(std::int16_t numDecks);

// Sets the three deal pauses from DealSpeed ("Slow", "Normal", "Fast", case included);
// any other text leaves them as they are.
void SetDealPauses(TableSettings& settings);

}  // namespace fw
