/*
 * Keeps each placed widget's design rectangle, and a root's factor and offset, in dynamic
 * properties on the widgets, so the whole layout can be redone from design rectangles. Shown turns
 * a design rectangle into parent pixels using the nearest root at or above the parent. Apply and
 * ToDesign use the same factor for painting and for the mouse. Widgets placed before SetRoot are
 * laid out again when it runs, because it walks every descendant.
 */
#include "widgets/DesignScale.h"

#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace fw {

namespace {
const char* const kDesignRect = "fwDesignRect";
const char* const kFactor = "fwDesignFactor";
const char* const kOffset = "fwDesignOffset";

int Round(double value) { return static_cast<int>(std::lround(value)); }

// Stops at the first widget that carries a factor, and never climbs past a window, so a dialog
// parented to a scaled window stays at factor 1 unless it is a root itself.
const QWidget* RootOf(const QWidget* widget) {
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        if (at->property(kFactor).isValid()) return at;
        if (at->isWindow()) break;
    }
    return nullptr;
}
}  // namespace

void DesignScale::SetRoot(QWidget* root, double factor, const QPoint& offset) {
    root->setProperty(kFactor, factor);
    root->setProperty(kOffset, offset);
    // findChildren searches recursively, so grandchildren are laid out again too. Each one scales
    // against its own parent through the properties just set.
    for (QWidget* child : root->findChildren<QWidget*>()) {
        const QVariant design = child->property(kDesignRect);
        if (design.isValid()) child->setGeometry(Shown(child, design.toRect()));
    }
}

double DesignScale::Factor(const QWidget* widget) {
    const QWidget* root = RootOf(widget);
    return root ? root->property(kFactor).toDouble() : 1.0;
}

void DesignScale::Place(QWidget* widget, const QRect& design) {
    widget->setProperty(kDesignRect, design);
    widget->setGeometry(Shown(widget, design));
}

QRect DesignScale::DesignRect(const QWidget* widget) {
    const QVariant design = widget->property(kDesignRect);
    return design.isValid() ? design.toRect() : widget->geometry();
}

QRect DesignScale::Scaled(const QRect& design, double factor) {
    // Edges are rounded, not sizes. At factor 1.5, a rectangle at x 1 with width 1 gets left 2 and
    // right 3, and a neighbour at x 2 also starts at 3, so no gap opens.
    const int left = Round(design.x() * factor);
    const int top = Round(design.y() * factor);
    const int right = Round((design.x() + design.width()) * factor);
    const int bottom = Round((design.y() + design.height()) * factor);
    return {left, top, right - left, bottom - top};
}

QRect DesignScale::Shown(const QWidget* widget, const QRect& design) {
    const QWidget* parent = widget->parentWidget();
    // A widget without a parent has nothing to scale against and keeps its design rectangle.
    if (!parent) return design;
    const QRect shown = Scaled(design, Factor(parent));
    // Only a root carries an offset, so only the root's direct children are shifted. Deeper
    // widgets sit inside parents that are already shifted.
    const QVariant offset = parent->property(kOffset);
    return offset.isValid() ? shown.translated(offset.toPoint()) : shown;
}

void DesignScale::Apply(QPainter& painter, const QWidget* widget) {
    const double factor = Factor(widget);
    if (factor != 1.0) painter.scale(factor, factor);
}

QPoint DesignScale::ToDesign(const QWidget* widget, const QPointF& at) {
    const double factor = Factor(widget);
    // Uses floor, not rounding, so each shown pixel maps to the design pixel covering it: at
    // factor 2, x 3.9 gives 1.
    return QPoint(static_cast<int>(std::floor(at.x() / factor)), static_cast<int>(std::floor(at.y() / factor)));
}

}  // namespace fw
