#include "table/CutCardShape.h"

#include <QLinearGradient>
#include <QPainter>

namespace fw {

CutCardShape::CutCardShape(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shpCutCard"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(15, 35, 71, 96);
    hide();
}

void CutCardShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient red(card.topLeft(), card.bottomRight());
    red.setColorAt(0, QColor(0xE5, 0x2B, 0x2B));
    red.setColorAt(1, QColor(0xA3, 0x0F, 0x0F));
    p.setBrush(red);
    p.setPen(QPen(QColor(0x4A, 0x05, 0x05), 1));
    p.drawRoundedRect(card, 6, 6);
}

}  // namespace fw
