#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "cards/CardCount.h"

namespace fw {

class CIniManager;
class cDeck;

// A card-counting system: a start count and one count value per card value, Ace (1) to
// ten (10), as kept in a ".SBC" file's [System] section.
class CountingSystem {
public:
    static constexpr std::int16_t kMinValue = -10;
    static constexpr std::int16_t kMaxValue = 10;
    static constexpr std::int16_t kMinStartCount = -99;
    static constexpr std::int16_t kMaxStartCount = 99;

    // Index = card value 1 (Ace) to 10; index 0 is unused.
    std::array<std::int16_t, 11> Values{};
    std::int16_t StartCount = 0;

    // Reads "StartCount", then "1" to "10"; a missing key reads as 0. A value that is no
    // whole number, or lies outside its range, stops the load at that key with an
    // AppError (the keys before it keep their new values).
    void Load(const CIniManager& file);
    // Writes "StartCount" and "1" to "10" as plain decimal integers.
    void Save(const CIniManager& file) const;

    // The sum of the values over one 52-card deck (0 for a balanced system).
    int DeckSum() const;

    // Puts the system to use: the count values and start count, and the running count
    // back to the start.
    void PutToUse(CardCount& counting) const;
    // No system in use: every value, the start count and the running count 0.
    static void StopUsing(CardCount& counting);
    // Gives every undealt card of the shoe the count value of its card value.
    static void StampShoe(cDeck& shoe, const CardCount& counting);
};

}  // namespace fw
