/*
 * Draws the six card backs with QPainter in card design units. Paint saves the painter, maps the
 * card shape onto the target, paints the blank card and clips to the pattern area, then hands over
 * to one design routine. Each routine fills the pattern area's bounding box, and the clip trims
 * that fill to the shape. Each routine ends with PaintInnerFrame, which outlines the pattern area.
 * The closing restore undoes the mapping, the clip and the hints, so the caller's painter comes
 * back unchanged.
 */
#include "platform/CardBackPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/CardShape.h"

namespace fw {

bool CardBackPainter::Paint(QPainter& painter, int design, const QRectF& target) {
    // An unknown number returns before save(), so nothing is drawn and the caller can paint a
    // fallback instead.
    if (!IsDesign(design)) return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    CardShape::MapOnto(painter, target);
    CardShape::PaintBlank(painter);
    painter.setClipPath(CardShape::PatternArea());
    switch (design) {
    case 1: PaintDots(painter); break;
    case 2: PaintLattice(painter, QColor(28, 74, 160), QColor(150, 185, 240)); break;
    case 3: PaintLattice(painter, QColor(176, 28, 38), QColor(245, 160, 150)); break;
    case 4: PaintMountain(painter); break;
    case 5: PaintChecks(painter); break;
    case 6: PaintPiano(painter); break;
    }
    painter.restore();
    return true;
}

// Staggered light dots on deep teal, like a polka-dot cloth.
void CardBackPainter::PaintDots(QPainter& painter) {
    const QRectF area = CardShape::PatternArea().boundingRect();
    painter.fillRect(area, QColor(18, 96, 100));
    painter.setPen(Qt::NoPen);
    const qreal step = 7.0;
    int row = 0;
    // Rows advance by half a step, and every other row shifts half a step right, which staggers
    // the grid. Both loops run one step past the edges, so dots cut by the border still appear,
    // trimmed by the clip.
    for (qreal y = area.top() + 2.5; y < area.bottom() + step; y += step * 0.5, ++row) {
        const qreal shift = (row % 2) ? step * 0.5 : 0.0;
        for (qreal x = area.left() + 2.0 + shift; x < area.right() + step; x += step) {
            // The gradient centre sits slightly up and to the left of the dot, so each dot shows a
            // highlight.
            QRadialGradient shine(QPointF(x - 0.6, y - 0.6), 2.2);
            shine.setColorAt(0.0, QColor(255, 255, 255));
            shine.setColorAt(1.0, QColor(190, 230, 225));
            painter.setBrush(shine);
            painter.drawEllipse(QPointF(x, y), 1.6, 1.6);
        }
    }
    PaintInnerFrame(painter, QColor(230, 245, 240));
}

// A solid colour crossed by a fine diagonal lattice, with a small diamond in
// the middle.
void CardBackPainter::PaintLattice(QPainter& painter, const QColor& base, const QColor& lines) {
    const QRectF area = CardShape::PatternArea().boundingRect();
    painter.fillRect(area, base);
    QColor line = lines;
    line.setAlpha(170);
    painter.setPen(QPen(line, 0.7));
    const qreal step = 5.0;
    // Offsets run from minus to plus width plus height, so the lines cover the whole area even
    // where they start or end outside it. Each line moves area.height() across over the full
    // height, a 45-degree slope, and the second set mirrors it from the right edge.
    const qreal span = area.width() + area.height();
    for (qreal d = -span; d < span; d += step) {
        painter.drawLine(QPointF(area.left() + d, area.top()),
                         QPointF(area.left() + d + area.height(), area.bottom()));
        painter.drawLine(QPointF(area.right() - d, area.top()),
                         QPointF(area.right() - d - area.height(), area.bottom()));
    }
    const QPointF centre = area.center();
    QPainterPath diamond;
    // The diamond is 20 units wide and 28 tall around the centre, filled with a darker shade of
    // the base colour.
    diamond.moveTo(centre.x(), centre.y() - 14);
    diamond.lineTo(centre.x() + 10, centre.y());
    diamond.lineTo(centre.x(), centre.y() + 14);
    diamond.lineTo(centre.x() - 10, centre.y());
    diamond.closeSubpath();
    painter.setPen(QPen(lines.lighter(115), 1.2));
    painter.setBrush(base.darker(125));
    painter.drawPath(diamond);
    PaintInnerFrame(painter, lines);
}

// A sky fading to the horizon, a low sun, snow-capped peaks and a lake.
void CardBackPainter::PaintMountain(QPainter& painter) {
    const QRectF area = CardShape::PatternArea().boundingRect();
    // The gradient spans the top 55 units and pads its end colour beyond them, so the lower sky
    // keeps the horizon colour until the mountains cover it.
    QLinearGradient sky(area.topLeft(), QPointF(area.left(), area.top() + 55));
    sky.setColorAt(0.0, QColor(52, 110, 190));
    sky.setColorAt(1.0, QColor(250, 205, 150));
    painter.fillRect(area, sky);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 170));
    painter.drawEllipse(QPointF(area.left() + 46, area.top() + 30), 6.5, 6.5);

    // All the scenery is placed from this baseline, 64 units below the top. The mountains rise
    // above it, and the lake fills from it to the bottom.
    const qreal base = area.top() + 64;
    QPainterPath far;
    far.moveTo(area.left(), base);
    far.lineTo(area.left(), base - 18);
    far.lineTo(area.left() + 14, base - 30);
    far.lineTo(area.left() + 26, base - 22);
    far.lineTo(area.left() + 44, base - 38);
    far.lineTo(area.right(), base - 20);
    far.lineTo(area.right(), base);
    far.closeSubpath();
    painter.setBrush(QColor(112, 120, 165));
    painter.drawPath(far);

    QPainterPath near;
    near.moveTo(area.left(), base);
    near.lineTo(area.left() + 4, base - 26);
    near.lineTo(area.left() + 22, base - 46);
    near.lineTo(area.left() + 36, base - 28);
    near.lineTo(area.left() + 44, base - 34);
    near.lineTo(area.right(), base - 8);
    near.lineTo(area.right(), base);
    near.closeSubpath();
    QLinearGradient rock(QPointF(area.left(), base - 46), QPointF(area.left(), base));
    rock.setColorAt(0.0, QColor(92, 84, 110));
    rock.setColorAt(1.0, QColor(48, 62, 70));
    painter.setBrush(rock);
    painter.drawPath(near);

    // Two caps are closed separately in one path. They start at the near range's peaks at offsets
    // 22 and 44, so they sit on its summits.
    QPainterPath snow;
    snow.moveTo(area.left() + 22, base - 46);
    snow.lineTo(area.left() + 29.5, base - 37);
    snow.lineTo(area.left() + 26, base - 38.5);
    snow.lineTo(area.left() + 23, base - 35.5);
    snow.lineTo(area.left() + 19.5, base - 38.5);
    snow.lineTo(area.left() + 15, base - 38);
    snow.closeSubpath();
    snow.moveTo(area.left() + 44, base - 34);
    snow.lineTo(area.left() + 49, base - 31.2);
    snow.lineTo(area.left() + 45.5, base - 30.5);
    snow.lineTo(area.left() + 42, base - 31.5);
    snow.closeSubpath();
    painter.setBrush(QColor(250, 250, 255));
    painter.drawPath(snow);

    QLinearGradient lake(QPointF(area.left(), base), area.bottomLeft());
    lake.setColorAt(0.0, QColor(70, 130, 170));
    lake.setColorAt(1.0, QColor(20, 60, 95));
    painter.fillRect(QRectF(area.left(), base, area.width(), area.bottom() - base), lake);
    painter.setPen(QPen(QColor(200, 225, 240, 150), 0.8));
    // Four ripple lines, 5 units apart, alternate their left indent between 8 and 22 and grow 3
    // units longer each time. For example, i = 1 starts at left + 22, at y = base + 9, and is 21
    // long.
    for (int i = 0; i < 4; ++i) {
        const qreal y = base + 4 + i * 5;
        const qreal x = area.left() + 8 + (i % 2) * 14;
        painter.drawLine(QPointF(x, y), QPointF(x + 18 + i * 3, y));
    }
    PaintInnerFrame(painter, QColor(40, 50, 80));
}

// Small squares in two colours, like a chequered tablecloth.
void CardBackPainter::PaintChecks(QPainter& painter) {
    const QRectF area = CardShape::PatternArea().boundingRect();
    const QColor dark(24, 92, 52);
    const QColor light(236, 226, 196);
    const qreal square = 5.25;
    painter.fillRect(area, light);
    // Squares whose row plus column is even are dark, so neighbours alternate. A square is drawn
    // only if it starts inside the area, and the clip trims the last ones.
    for (int row = 0; area.top() + row * square < area.bottom(); ++row)
        for (int col = 0; area.left() + col * square < area.right(); ++col)
            if ((row + col) % 2 == 0)
                painter.fillRect(QRectF(area.left() + col * square, area.top() + row * square,
                                        square, square), dark);
    PaintInnerFrame(painter, dark.darker(140));
}

// An octave of piano keys under a black lacquered lid with a gold line.
void CardBackPainter::PaintPiano(QPainter& painter) {
    const QRectF area = CardShape::PatternArea().boundingRect();
    const qreal lid = 20.0;
    QLinearGradient lacquer(area.topLeft(), QPointF(area.left(), area.top() + lid));
    lacquer.setColorAt(0.0, QColor(60, 60, 66));
    lacquer.setColorAt(1.0, QColor(12, 12, 16));
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), lid), lacquer);
    // The gold band sits inside the lid, 2 units above where the keys begin.
    painter.fillRect(QRectF(area.left(), area.top() + lid - 2, area.width(), 1.2), QColor(200, 160, 60));

    const QRectF keys(area.left(), area.top() + lid, area.width(), area.height() - lid);
    const int whiteKeys = 9;
    // Nine white keys share the width evenly, and eight divider lines are drawn between them.
    const qreal keyWidth = keys.width() / whiteKeys;
    painter.fillRect(keys, QColor(250, 250, 245));
    painter.setPen(QPen(QColor(120, 120, 120), 0.6));
    for (int i = 1; i < whiteKeys; ++i)
        painter.drawLine(QPointF(keys.left() + i * keyWidth, keys.top()),
                         QPointF(keys.left() + i * keyWidth, keys.bottom()));
    // Black keys follow the octave: after C, D, F, G and A, not after E and B.
    static const bool blackAfter[7] = {true, true, false, true, true, true, false};
    painter.setPen(Qt::NoPen);
    const qreal blackWidth = keyWidth * 0.62;
    const qreal blackHeight = keys.height() * 0.58;
    // Gap i lies between white keys i and i+1, and blackAfter[i % 7] decides whether a black key
    // straddles its divider. The gaps run i = 0..7, so the pattern wraps at i = 7 back to index 0,
    // giving six black keys.
    for (int i = 0; i < whiteKeys - 1; ++i) {
        if (!blackAfter[i % 7]) continue;
        const QRectF black(keys.left() + (i + 1) * keyWidth - blackWidth / 2, keys.top(),
                           blackWidth, blackHeight);
        QLinearGradient ebony(black.topLeft(), black.bottomLeft());
        ebony.setColorAt(0.0, QColor(10, 10, 10));
        ebony.setColorAt(1.0, QColor(70, 70, 75));
        painter.setBrush(ebony);
        painter.drawRoundedRect(black, 0.8, 0.8);
    }
    // The red strip is drawn after the black keys, so it lies over their upper ends.
    painter.fillRect(QRectF(keys.left(), keys.top(), keys.width(), 1.5), QColor(150, 20, 30));
    PaintInnerFrame(painter, QColor(20, 20, 24));
}

void CardBackPainter::PaintInnerFrame(QPainter& painter, const QColor& colour) {
    painter.save();
    // The outline runs along the clip path itself, where the clip would cut away the outer half of
    // the pen, so clipping is switched off just for this stroke.
    painter.setClipping(false);
    painter.setPen(QPen(colour, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CardShape::PatternArea());
    painter.restore();
}

}  // namespace fw
