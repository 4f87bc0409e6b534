#pragma once

namespace fw {

// The picture areas cards are drawn onto.
enum class CardSurface { Felt, ChipArea, FlashCards, Drills, Options };

// Card size in pixels; the chip-area overlap test depends on it.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// The card-image layer. Card numbers are 1 to 52: (suit - 1) x 13 + face value,
// suits in the order clubs, diamonds, hearts, spades.
class CardImages {
public:
    virtual ~CardImages() = default;
    virtual void InitializeDeck() = 0;
    // The next drawing of that card number shows its face (1) or the current back (0).
    virtual void SetCardStatus(int card, int faceUp) = 0;
    // Shows the card moving onto the surface; returns when it lies at (x, y).
    virtual void DealCard(CardSurface surface, int card, int x, int y) = 0;
    // Draws the card at (x, y) at once.
    virtual void DrawCard(CardSurface surface, int card, int x, int y) = 0;
    // Back designs 1 to 6: "Dots", "Blue", "Red", "Mountain", "Checks", "Piano".
    virtual void SetCurrentBack(int back) = 0;
    virtual void DrawBack(CardSurface surface, int back, int x, int y) = 0;
};

}  // namespace fw
