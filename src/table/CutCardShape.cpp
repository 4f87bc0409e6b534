/*
 * Shows the cut card as a child widget that ignores clicks and starts hidden, placed at a fixed
 * design rectangle; it paints a rounded red card with a diagonal gradient, scaled through
 * DesignScale.
 */
#include "table/CutCardShape.h"

#include <QLinearGradient>
#include <QPainter>

#include "widgets/DesignScale.h"

namespace fw {

CutCardShape::CutCardShape(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shpCutCard"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    DesignScale::Place(this, QRect(15, 35, 71, 96));
    hide();
}

void CutCardShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DesignScale::Apply(p, this);
    // The half-pixel inset keeps the one-pixel outline wholly inside the widget instead of clipped
    // at its edges.
    const QRectF card = QRectF(QPointF(0, 0), DesignScale::DesignSize(this)).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient red(card.topLeft(), card.bottomRight());
    red.setColorAt(0, QColor(0xE5, 0x2B, 0x2B));
    red.setColorAt(1, QColor(0xA3, 0x0F, 0x0F));
    p.setBrush(red);
    p.setPen(QPen(QColor(0x4A, 0x05, 0x05), 1));
    p.drawRoundedRect(card, 6, 6);
}

}  // namespace fw
