/*
 * Paints a small rounded lamp with its caption centred on it. When lit it is green with white
 * text; otherwise it is dark red with pale text. Either way it is shaded from top to bottom.
 */
#include "table/ResultLamp.h"

#include <QLinearGradient>
#include <QPainter>

#include "widgets/DesignScale.h"

namespace fw {

ResultLamp::ResultLamp(const QString& objectName, const QString& text, QWidget* parent)
    : QWidget(parent), m_text(text) {
    setObjectName(objectName);
    // Clicks pass through to the widget beneath, so the side-bet panel's own handlers still
    // receive them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    setFont(f);
}

void ResultLamp::setLit(bool lit) {
    // An unchanged state skips painting. repaint() redraws at once rather than waiting for the
    // event loop.
    if (lit == m_lit) return;
    m_lit = lit;
    repaint();
}

void ResultLamp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DesignScale::Apply(p, this);
    const QRect area(QPoint(0, 0), DesignScale::DesignSize(this));
    const QColor base = m_lit ? QColor(0x1F, 0xB8, 0x4A) : QColor(0x9E, 0x1B, 0x1B);
    QLinearGradient shade(0, 0, 0, area.height());
    shade.setColorAt(0, base.lighter(m_lit ? 135 : 115));
    shade.setColorAt(1, base.darker(115));
    p.setBrush(shade);
    p.setPen(QPen(base.darker(170), 1));
    const QRectF r = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(m_lit ? Qt::white : QColor(0xF3, 0xD6, 0xD6));
    p.drawText(area, Qt::AlignCenter, m_text);
}

}  // namespace fw
