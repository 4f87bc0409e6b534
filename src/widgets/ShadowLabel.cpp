/*
 * A widget that paints its own text twice, the shadow first and then the text, in design pixels
 * through DesignScale. Each setter stores its value and asks for a repaint. Mouse presses and
 * releases are kept from the widgets beneath, and a release inside the label reports which button
 * was used.
 */
#include "widgets/ShadowLabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/DesignScale.h"

namespace fw {

const QColor ShadowLabel::kShadowColour(0x40, 0x40, 0x40);

ShadowLabel::ShadowLabel(const QString& objectName, const QString& text, QWidget* parent)
    : QWidget(parent), m_text(text), m_colour(Qt::yellow) {
    setObjectName(objectName);
    setFontPixels(11);
}

void ShadowLabel::setText(const QString& text) {
    // Setting the same text again does nothing. A new text is repainted at once rather than
    // queued.
    if (text == m_text) return;
    m_text = text;
    repaint();
}

void ShadowLabel::setColour(const QColor& colour) {
    m_colour = colour;
    update();
}

void ShadowLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void ShadowLabel::setFontPixels(int pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    setFont(f);
    update();
}

void ShadowLabel::setWordWrap(bool wrap) {
    m_wordWrap = wrap;
    update();
}

QSize ShadowLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    // One extra pixel each way leaves room for the shadow's one-pixel offset.
    return {metrics.horizontalAdvance(m_text) + 1, metrics.height() + 1};
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DesignScale::Apply(painter, this);
    painter.setFont(font());
    // Uses the design size, not the widget size, because the painter is already scaled. Shrinking
    // the area by one pixel keeps the shifted shadow copy inside the widget.
    const QRect area = QRect(QPoint(0, 0), DesignScale::DesignSize(this)).adjusted(0, 0, -1, -1);
    // The same flags go to both copies, so wrapping and alignment break the shadow exactly like
    // the text.
    const int flags = static_cast<int>(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : 0);
    painter.setPen(kShadowColour);
    painter.drawText(area.translated(1, 1), flags, m_text);
    painter.setPen(m_colour);
    painter.drawText(area, flags, m_text);
}

// A label takes its own clicks: what lies beneath it never sees them.
void ShadowLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ShadowLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // Every button is reported, so a caller can tell a left click from others. A release outside
    // the label emits nothing.
    if (rect().contains(event->position().toPoint())) emit clicked(event->button());
}

}  // namespace fw
