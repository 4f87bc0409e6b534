#pragma once
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

class QPainter;
class QWidget;

namespace fw {

// Lays out a window drawn in fixed design pixels at any size. A root widget carries
// the factor and where its design area starts; every widget placed with Place keeps
// its rectangle in its parent's design pixels and is laid out again whenever the
// factor changes. Such widgets paint through a painter scaled to the factor and read
// the mouse in design pixels, so their drawing code and hit areas stay in design
// pixels. Outside any root the factor is 1 and a placed widget lies where it says.
class DesignScale {
public:
    // Makes the widget the root of a scaled layout: its placed children lie at
    // offset + design x factor, and every placed widget below it is laid out again.
    static void SetRoot(QWidget* root, double factor, const QPoint& offset);
    // The factor of the nearest root at or above the widget; 1 outside any.
    static double Factor(const QWidget* widget);

    // Remembers the widget's design rectangle and gives it its shown geometry.
    static void Place(QWidget* widget, const QRect& design);
    // The rectangle given to Place; the widget's own geometry when never placed.
    static QRect DesignRect(const QWidget* widget);
    static QSize DesignSize(const QWidget* widget) { return DesignRect(widget).size(); }

    // A design rectangle at a factor: each edge rounded on its own, so neighbouring
    // rectangles stay neighbours.
    static QRect Scaled(const QRect& design, double factor);
    // Scales the painter so the widget paints in design pixels.
    static void Apply(QPainter& painter, const QWidget* widget);
    // A point in the widget's pixels as design pixels.
    static QPoint ToDesign(const QWidget* widget, const QPointF& at);

private:
    static QRect Shown(const QWidget* widget, const QRect& design);
};

}  // namespace fw
