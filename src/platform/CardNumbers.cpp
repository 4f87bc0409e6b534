/*
 * Splits card numbers into a face and a suit, and builds the names of the deck picture's elements
 * from them.
 */
#include "platform/CardNumbers.h"

#include <array>

namespace fw {

std::optional<CardIdentity> IdentifyCard(int card) {
    if (card < 1 || card > 52) return std::nullopt;
    // Faces cycle every 13 numbers and the suit changes every 13. For example, 27 gives face 1 and
    // suit 3, the ace of hearts.
    return CardIdentity{(card - 1) % 13 + 1, (card - 1) / 13 + 1};
}

std::string CardElementId(int card) {
    const auto identity = IdentifyCard(card);
    if (!identity) return {};
    static const std::array<const char*, 4> suits{"club", "diamond", "heart", "spade"};
    static const std::array<const char*, 13> faces{"1", "2", "3", "4", "5", "6", "7",
                                                   "8", "9", "10", "jack", "queen", "king"};
    return std::string(faces[identity->face - 1]) + "_" + suits[identity->suit - 1];
}

}  // namespace fw
