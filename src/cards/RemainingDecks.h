#pragma once
#include <cstdint>

namespace fw {

class cDeck;

// Decks left in a shoe as a player estimates them by eye: quarters under two decks
// (never a whole number, never 0), halves from two to six, whole decks from six up
// (nearest deck, halves up). 0 after a reported failure ("theGame.RemainingDecks"),
// for instance when there is no shoe.
double RemainingDecks(const cDeck* shoe);
double RemainingDecks(const cDeck& shoe);

// The same estimate for a number of cards left.
double RemainingDecksFor(std::int32_t cardsRemaining);

}  // namespace fw
