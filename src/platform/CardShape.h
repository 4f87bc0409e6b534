#pragma once
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace fw {

// The outline every card picture of ours shares, in card pixels (71 x 96):
// a white card with rounded corners and a thin dark edge.
class CardShape {
public:
    static QRectF Bounds();
    static QPainterPath Outline();
    // The area inside the white border that a back's pattern fills.
    static QPainterPath PatternArea();
    static void PaintBlank(QPainter& painter);
    // Maps the painter so that card pixels land on the target rectangle.
    static void MapOnto(QPainter& painter, const QRectF& target);
};

}  // namespace fw
