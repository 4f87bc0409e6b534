/*
 * Repaints the felt from a TableCardsContext: it clears the felt and, when the first player hand
 * holds cards, draws each player card, the dealer's cards, sets the cut card's visibility and, if
 * asked, the arrow. Player cards reaching the chip area are drawn there too and the context is
 * flagged.
 */
#include "table/FeltPainter.h"

#include "cards/TableCardsContext.h"
#include "cards/cDeck.h"
#include "cards/cHands.h"
#include "core/CardImages.h"
#include "core/Convert.h"
#include "core/Guarded.h"
#include "table/FeltSurface.h"

namespace fw {

namespace {
bool ReachesUnderChipArea(const cCard& card) {
    // Overlap is judged only by the card passing the area's top-left corner; the area's right and
    // bottom are not checked.
    return card.CurX + kCardWidth > FeltPainter::kChipAreaX && card.CurY + kCardHeight > FeltPainter::kChipAreaY;
}

int StatusOf(const cCard& card) { return card.FACEUP != 0 ? 1 : 0; }
}  // namespace

// For cardX 100 this gives 100 + 35.5 - 16 = 119.5, which rounds half to even to 120.
int FeltPainter::ArrowX(int cardX) { return static_cast<int>(RoundHalfEven(cardX + 35.5 - 16)); }

int FeltPainter::ArrowY(int cardY) { return cardY - 32; }

void FeltPainter::Repaint(TableCardsContext& table, bool arrowShown) {
    IgnoringErrors([&] {
        felt_.ClearFelt();
        const cHand* opening = table.PlayerHands ? table.PlayerHands->Item(1) : nullptr;
        // With no cards in the first hand the felt stays cleared, skipping the dealer cards and
        // cut card as well.
        if (!opening || opening->Count() == 0) return;
        DrawPlayerCards(table);
        DrawDealerCards(table);
        ShowCutCard(table);
        if (arrowShown) DrawArrow(table);
    });
}

void FeltPainter::DrawPlayerCards(TableCardsContext& table) {
    for (const cHand& hand : *table.PlayerHands) {
        for (const cCard& card : hand) {
            images_.SetCardStatus(card.Absolute, StatusOf(card));
            images_.DrawCard(CardSurface::Felt, card.Absolute, card.CurX, card.CurY);
            if (ReachesUnderChipArea(card)) {
                images_.DrawCard(CardSurface::ChipArea, card.Absolute, card.CurX - kChipAreaX, card.CurY - kChipAreaY);
                // The flag is set here and never cleared by this class.
                table.ChipAreaHasCards = true;
            }
        }
    }
}

void FeltPainter::DrawDealerCards(const TableCardsContext& table) {
    if (!table.DealerHand) return;
    for (const cCard& card : *table.DealerHand) {
        images_.SetCardStatus(card.Absolute, StatusOf(card));
        images_.DrawCard(CardSurface::Felt, card.Absolute, card.CurX, card.CurY);
    }
}

void FeltPainter::ShowCutCard(const TableCardsContext& table) {
    if (!table.TableShoe) return;
    // Shown once the cards remaining fall to the shuffle point or below.
    felt_.SetCutCardVisible(table.TableShoe->ShufflePoint() >= table.TableShoe->CardsRemaining());
}

void FeltPainter::DrawArrow(const TableCardsContext& table) {
    const cHand* current = table.PlayerHands->Item(table.CurrentHand);
    if (!current || current->Count() == 0) return;
    const cCard* first = current->Item(1);
    felt_.DrawArrow(ArrowX(first->CurX), ArrowY(first->CurY));
}

}  // namespace fw
