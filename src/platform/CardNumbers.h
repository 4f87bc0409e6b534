#pragma once
#include <optional>
#include <string>

namespace fw {

// A card number 1 to 52 taken apart: face 1 (ace) to 13 (king), suit 1 clubs,
// 2 diamonds, 3 hearts, 4 spades.
struct CardIdentity {
    int face;
    int suit;
};

// Nothing for a number outside the deck.
std::optional<CardIdentity> IdentifyCard(int card);

// The deck picture's element for a card number ("1_club" ... "king_spade");
// an empty text for a number outside the deck.
std::string CardElementId(int card);

}  // namespace fw
