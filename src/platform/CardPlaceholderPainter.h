#pragma once
#include <QRectF>

class QPainter;

namespace fw {

// Stands in for a card face the deck picture cannot give: a plain card with the
// rank and suit sign written on it, or a question mark for a number outside the deck.
class CardPlaceholderPainter {
public:
    static void Paint(QPainter& painter, int card, const QRectF& target);
};

}  // namespace fw
