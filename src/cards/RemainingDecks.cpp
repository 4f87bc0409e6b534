/*
 * Turns a count of cards left into a deck estimate by eye, with a coarser step as the shoe grows.
 */
#include "cards/RemainingDecks.h"

#include <cmath>

#include "cards/cDeck.h"
#include "core/AppError.h"
#include "core/Convert.h"
#include "core/Guarded.h"

namespace fw {

namespace {
constexpr double kCardsPerDeck = 52.0;
}

double RemainingDecksFor(std::int32_t cardsRemaining) {
    const double decks = cardsRemaining / kCardsPerDeck;
    // From six decks up a player judges whole decks: the nearest, halves up.
    if (decks >= 6) return RoundHalfUp(decks);
    const double whole = std::floor(decks);
    // The fraction is read in hundredths so the thresholds below work like percentages of a deck;
    // 130 cards is 2.5 decks, 50 hundredths, giving 2.5.
    const int hundredths = static_cast<int>(RoundHalfEven((decks - whole) * 100));
    if (decks >= 2) {
        if (hundredths >= 66) return whole + 1;
        if (hundredths >= 34) return whole + 0.5;
        return whole;
    }
    if (hundredths >= 89) return whole + 1;
    if (hundredths >= 63) return whole + 0.75;
    if (hundredths >= 37) return whole + 0.5;
    // Below two decks the lowest step is a quarter: 0 cards gives 0.25, and 60 cards (1.15 decks)
    // gives 1.25.
    return whole + 0.25;
}

double RemainingDecks(const cDeck* shoe) {
    return Guarded("theGame.RemainingDecks", [&]() -> double {
        // A missing shoe throws inside Guarded, which reports it under the given name.
        if (!shoe) throw AppError(kObjectNotSet);
        return RemainingDecksFor(shoe->CardsRemaining());
    });
}

double RemainingDecks(const cDeck& shoe) { return RemainingDecks(&shoe); }

}  // namespace fw
