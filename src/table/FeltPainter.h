#pragma once

namespace fw {

class CardImages;
class FeltSurface;
struct TableCardsContext;

// Redraws the felt from the hands on the table: every player card (also on the chip
// area where it reaches under it), the dealer's cards, the cut card and the
// current-hand arrow. Holds no state of its own.
class FeltPainter {
public:
    // Top-left corner of the chip area on the felt.
    static constexpr int kChipAreaX = 356;
    static constexpr int kChipAreaY = 279;

    FeltPainter(CardImages& images, FeltSurface& felt) : images_(images), felt_(felt) {}

    // Any failure ends the repaint silently, leaving the picture as far as it got.
    void Repaint(TableCardsContext& table, bool arrowShown);

    // Where the arrow goes for a hand whose first card lies at (cardX, cardY).
    static int ArrowX(int cardX);
    static int ArrowY(int cardY);

private:
    void DrawPlayerCards(TableCardsContext& table);
    void DrawDealerCards(const TableCardsContext& table);
    void ShowCutCard(const TableCardsContext& table);
    void DrawArrow(const TableCardsContext& table);

    CardImages& images_;
    FeltSurface& felt_;
};

}  // namespace fw
