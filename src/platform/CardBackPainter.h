#pragma once
#include <QColor>
#include <QRectF>

class QPainter;

namespace fw {

// Our six card-back designs, drawn in code: 1 "Dots", 2 "Blue", 3 "Red",
// 4 "Mountain", 5 "Checks", 6 "Piano".
class CardBackPainter {
public:
    static constexpr int kFirstDesign = 1;
    static constexpr int kLastDesign = 6;
    static bool IsDesign(int design) { return design >= kFirstDesign && design <= kLastDesign; }

    // Paints a design onto the target rectangle; false for an unknown design number.
    static bool Paint(QPainter& painter, int design, const QRectF& target);

private:
    static void PaintDots(QPainter& painter);
    static void PaintLattice(QPainter& painter, const QColor& base, const QColor& lines);
    static void PaintMountain(QPainter& painter);
    static void PaintChecks(QPainter& painter);
    static void PaintPiano(QPainter& painter);
    static void PaintInnerFrame(QPainter& painter, const QColor& colour);
};

}  // namespace fw
