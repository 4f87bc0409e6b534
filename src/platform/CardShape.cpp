/*
 * Defines the card outline in card pixels and how to paint it: MapOnto scales a painter so the
 * design fills any target, and Outline, PatternArea and PaintBlank then draw in card pixels.
 */
#include "platform/CardShape.h"

#include <QPainter>

#include "core/CardImages.h"

namespace fw {

namespace {
// The deck picture's corners, so our backs and faces share one outline.
constexpr qreal kCornerRadius = 3.0;
constexpr qreal kBorder = 4.0;
}  // namespace

QRectF CardShape::Bounds() { return QRectF(0, 0, kCardWidth, kCardHeight); }

QPainterPath CardShape::Outline() {
    QPainterPath path;
    // The half-pixel inset centres the 1-pixel edge pen on pixels and keeps the whole stroke
    // inside Bounds.
    path.addRoundedRect(Bounds().adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    return path;
}

QPainterPath CardShape::PatternArea() {
    QPainterPath path;
    path.addRoundedRect(Bounds().adjusted(kBorder, kBorder, -kBorder, -kBorder), 2.0, 2.0);
    return path;
}

void CardShape::PaintBlank(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(Outline());
    painter.restore();
}

void CardShape::MapOnto(QPainter& painter, const QRectF& target) {
    painter.translate(target.topLeft());
    // A 142 x 192 target gives a scale of 2 on each axis.
    painter.scale(target.width() / kCardWidth, target.height() / kCardHeight);
}

}  // namespace fw
