/*
 * Reads and writes a counting system's start count and per-card values in a settings file's
 * [System] section. It also moves those values into the shared CardCount and copies each card
 * value's count onto the cards of a shoe. DeckSum checks whether the system balances over a deck.
 */
#include "training/CountingSystem.h"

#include <vector>

#include "cards/cDeck.h"
#include "core/AppError.h"
#include "core/Convert.h"
#include "settings/CIniManager.h"

namespace fw {

namespace {

constexpr const char* kSection = "System";
constexpr const char* kStartCountKey = "StartCount";
// A value a scroll bar cannot take.
constexpr std::int32_t kInvalidPropertyValue = 380;
constexpr int kCardsOfAValue = 4;
constexpr int kTenValueCards = 16;

// A missing key falls back to "0". The range test comes after conversion, so a stored 11 for a
// card value throws.
std::int16_t ReadValue(const CIniManager& file, const std::string& key, std::int16_t low, std::int16_t high) {
    const std::int16_t value = ToInt16(file.GetSetting(kSection, key, "0"));
    if (value < low || value > high) throw AppError(kInvalidPropertyValue, "Invalid property value");
    return value;
}

}  // namespace

void CountingSystem::Load(const CIniManager& file) {
    StartCount = ReadValue(file, kStartCountKey, kMinStartCount, kMaxStartCount);
    for (int value = 1; value <= 10; ++value)
        Values[static_cast<std::size_t>(value)] = ReadValue(file, std::to_string(value), kMinValue, kMaxValue);
}

void CountingSystem::Save(const CIniManager& file) const {
    // StartCount comes first, then "1" to "10", all in one SaveSettings call.
    std::vector<IniEntry> entries{{kStartCountKey, std::to_string(StartCount)}};
    for (int value = 1; value <= 10; ++value)
        entries.emplace_back(std::to_string(value), std::to_string(Values[static_cast<std::size_t>(value)]));
    file.SaveSettings(kSection, entries);
}

int CountingSystem::DeckSum() const {
    int sum = 0;
    // Ace to 9 have four cards each and the ten-value group has sixteen. With +1 on 2 to 6, 0 on 7
    // to 9 and -1 on ace and ten, the sum is 20 - 4 - 16 = 0.
    for (int value = 1; value <= 9; ++value) sum += kCardsOfAValue * Values[static_cast<std::size_t>(value)];
    return sum + kTenValueCards * Values[10];
}

void CountingSystem::PutToUse(CardCount& counting) const {
    counting.StartCount = StartCount;
    for (int value = 1; value <= 10; ++value)
        counting.CountValues[static_cast<std::size_t>(value)] = Values[static_cast<std::size_t>(value)];
    // The running count starts from the start count, not 0.
    counting.RunningCount = StartCount;
}

void CountingSystem::StopUsing(CardCount& counting) {
    counting.RunningCount = 0;
    counting.StartCount = 0;
    counting.CountValues.fill(0);
}

void CountingSystem::StampShoe(cDeck& shoe, const CardCount& counting) {
    // Cards whose value lies outside 1 to 10 keep the Count they had.
    for (cCard& card : shoe)
        if (card.Value >= 1 && card.Value <= 10) card.Count = counting.CountValues[static_cast<std::size_t>(card.Value)];
}

}  // namespace fw
