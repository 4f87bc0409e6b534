#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>

class QPainter;
class QRectF;

namespace fw {

// The table's own pictures, drawn in code: the felt with its betting circle and
// printed lines, the current-hand arrow, and the plates the panels sit on.
class FeltArt {
public:
    static constexpr int kFeltWidth = 637;
    static constexpr int kFeltHeight = 437;

    // The felt picture (made once).
    static const QImage& Felt();
    // The arrow that points down at the current hand, about 32 x 34 pixels.
    static QPixmap Arrow();
    // A dark plate with a thin gold rim for a panel laid on the felt.
    static void PaintPlate(QPainter& painter, const QRectF& area, double radius);
};

}  // namespace fw
