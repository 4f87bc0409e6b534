#include "platform/CardPlaceholderPainter.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include "platform/CardNumbers.h"
#include "platform/CardShape.h"

namespace fw {

namespace {

QString RankText(int face) {
    switch (face) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(face);
    }
}

QString SuitSign(int suit) {
    // Suits 1 to 4 index these signs in this order; IsRedSuit paints suits 2 and 3 red.
    static const char16_t signs[] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
    return QString(QChar(signs[suit - 1]));
}

bool IsRedSuit(int suit) { return suit == 2 || suit == 3; }

}  // namespace

void CardPlaceholderPainter::Paint(QPainter& painter, int card, const QRectF& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    CardShape::MapOnto(painter, target);
    CardShape::PaintBlank(painter);
    // The 4-pixel inset and the 22-pixel font are in card pixels, because MapOnto has already
    // scaled the painter onto the target.
    const QRectF inner = CardShape::Bounds().adjusted(4, 4, -4, -4);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(22);
    painter.setFont(font);
    const auto identity = IdentifyCard(card);
    if (!identity) {
        painter.setPen(QColor(120, 120, 120));
        painter.drawText(inner, Qt::AlignCenter, QStringLiteral("?"));
    } else {
        painter.setPen(IsRedSuit(identity->suit) ? QColor(200, 20, 30) : QColor(20, 20, 20));
        painter.drawText(inner, Qt::AlignCenter,
                         RankText(identity->face) + QLatin1Char('\n') + SuitSign(identity->suit));
    }
    painter.restore();
}

}  // namespace fw
