#pragma once
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

class QPainter;
class QPointF;
class QRectF;

namespace fw {

// The table's own pictures, drawn in code: the felt with its betting circle and
// printed lines, the current-hand arrow, and the plates the panels sit on.
class FeltArt {
public:
    static constexpr int kFeltWidth = 637;
    static constexpr int kFeltHeight = 437;

    // The felt picture at its design size (made once).
    static const QImage& Felt();
    // The felt picture drawn afresh for a size in pixels.
    static QImage FeltPicture(const QSize& pixels);
    // The arrow that points down at the current hand, in a 32 x 34 box whose
    // top-left corner is given.
    static void PaintArrow(QPainter& painter, const QPointF& topLeft);
    // A dark plate with a thin gold rim for a panel laid on the felt.
    static void PaintPlate(QPainter& painter, const QRectF& area, double radius);
};

}  // namespace fw
