/*
 * Maps ranks 1 to 13 to card names and blackjack values, reads a rank back from a full name or
 * one-letter short form, and builds one shoe card from rank, suit and build position. Make relies
 * on the two rank lookups, so an out-of-range rank throws before any field is filled.
 */
#include "cards/cCard.h"

#include <array>
#include <charconv>

#include "core/AppError.h"

namespace fw {

namespace {
// Indexed by rank directly, so slot 0 is a placeholder that CheckRank keeps out of reach and
// FaceValueNamed skips.
constexpr std::array<const char*, 14> kNames = {"",  "Ace", "2", "3",    "4",     "5",    "6",
                                                "7", "8",   "9", "10",   "Jack",  "Queen", "King"};

void CheckRank(std::int16_t faceValue) {
    if (faceValue < 1 || faceValue > 13) throw AppError(kSubscriptOutOfRange);
}
}  // namespace

const char* CardNameOf(std::int16_t faceValue) {
    CheckRank(faceValue);
    return kNames[static_cast<std::size_t>(faceValue)];
}

std::int16_t CardValueOf(std::int16_t faceValue) {
    CheckRank(faceValue);
    // Jack, Queen and King (11 to 13) all count 10; an ace stays 1 here, and cHand adds the soft
    // total.
    return faceValue > 10 ? std::int16_t{10} : faceValue;
}

std::int16_t FaceValueNamed(std::string_view name) {
    // Full names are tried first, so "10" matches here, while "T" only matches through the short
    // forms below.
    for (std::size_t rank = 1; rank < kNames.size(); ++rank)
        if (name == kNames[rank]) return static_cast<std::int16_t>(rank);
    if (name.size() == 1) {
        switch (name[0]) {
            case 'A': return 1;
            case 'T': return 10;
            case 'J': return 11;
            case 'Q': return 12;
            case 'K': return 13;
            default: break;
        }
    }
    return 0;
}

cCard cCard::Make(std::int16_t faceValue, std::int16_t suit, std::int32_t buildPosition) {
    cCard card;
    card.Name = CardNameOf(faceValue);
    card.Suit = suit;
    card.FaceValue = faceValue;
    card.Value = CardValueOf(faceValue);
    // Example: the Queen (12) of hearts (suit 3) gives (3 - 1) x 13 + 12 = 38.
    card.Absolute = static_cast<std::int16_t>((suit - 1) * 13 + faceValue);
    char key[CardText::kCapacity + 1];
    // The digits are limited to kCapacity bytes, leaving the one spare byte for the 'C', so
    // position 104 becomes "104C".
    char* end = std::to_chars(key, key + CardText::kCapacity, buildPosition).ptr;
    *end++ = 'C';
    card.AbsoluteIndex = std::string_view(key, static_cast<std::size_t>(end - key));
    return card;
}

}  // namespace fw
