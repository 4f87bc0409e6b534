#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "cards/CardText.h"

namespace fw {

// One physical card of the shoe. A plain value that copies as bytes: hands and the shoe
// hold copies, so a card on the table stays valid whatever happens to the shoe afterwards.
struct cCard {
    CardText Name;                 // "Ace", "2" ... "10", "Jack", "Queen", "King"
    std::int16_t Suit = 0;         // 1 clubs, 2 diamonds, 3 hearts, 4 spades
    std::int16_t FaceValue = 0;    // rank 1 (ace) to 13 (king)
    std::int16_t Value = 0;        // blackjack value: ace 1, pictures 10
    std::int16_t Absolute = 0;     // card number within its deck, 1 to 52 (the image number)
    CardText AbsoluteIndex;        // unique key in the shoe: build position + "C" ("1C", "104C")
    std::int16_t Count = 0;        // counting value stamped when the shoe was built
    std::int16_t FACEUP = 0;       // -1 face up, 0 face down
    bool Played = false;
    std::int32_t CurX = 0;         // top-left corner on the table, in pixels
    std::int32_t CurY = 0;

    // A fresh card of the given rank and suit, as the shoe builds it. buildPosition
    // gives the AbsoluteIndex; Count is left 0.
    static cCard Make(std::int16_t faceValue, std::int16_t suit, std::int32_t buildPosition);
};

static_assert(std::is_trivially_copyable_v<cCard>, "cards are copied as plain bytes");

// The name and blackjack value of a rank 1 to 13 ("Ace"/1 ... "King"/10). Throws
// AppError subscript out of range for any other rank.
const char* CardNameOf(std::int16_t faceValue);
std::int16_t CardValueOf(std::int16_t faceValue);

// The rank named by a card name ("Ace" -> 1, "Queen" -> 12), also accepting the short
// forms "A", "T", "J", "Q", "K"; 0 for a text that names no rank.
std::int16_t FaceValueNamed(std::string_view name);

}  // namespace fw
