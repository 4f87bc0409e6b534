#include "platform/CardCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace fw {

CardCanvas::CardCanvas(QWidget* parent) : QWidget(parent), m_background(Qt::white) {
    // The buffer covers every pixel, so Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CardCanvas::setBackground(const QBrush& brush) { m_background = brush; }

QImage CardCanvas::makeBuffer(const QSize& size) const {
    if (size.isEmpty()) return {};
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size), m_background);
    return image;
}

// Keeps the buffer matched to the widget's size and the screen's pixel ratio,
// carrying over what was drawn.
void CardCanvas::ensureBuffer() {
    const QSize wanted = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (!m_buffer.isNull() && m_buffer.size() == wanted) return;
    QImage fresh = makeBuffer(size());
    if (!m_buffer.isNull() && !fresh.isNull()) {
        QPainter painter(&fresh);
        painter.drawImage(QPoint(0, 0), m_buffer);
    }
    m_buffer = fresh;
}

void CardCanvas::clear() {
    m_buffer = makeBuffer(size());
    update();
}

void CardCanvas::draw(const std::function<void(QPainter&)>& drawing) {
    ensureBuffer();
    if (m_buffer.isNull()) return;  // nothing to draw on before the area has a size
    {
        QPainter painter(&m_buffer);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawing(painter);
    }
    update();
}

void CardCanvas::fill(const QRect& area, const QBrush& brush) {
    draw([&](QPainter& painter) { painter.fillRect(area, brush); });
}

void CardCanvas::drawPixmap(const QPoint& topLeft, const QPixmap& pixmap) {
    draw([&](QPainter& painter) { painter.drawPixmap(topLeft, pixmap); });
}

QRect CardCanvas::floatingRect() const {
    if (m_floating.isNull()) return {};
    return QRect(m_floatingAt, m_floating.deviceIndependentSize().toSize());
}

void CardCanvas::showFloating(const QPixmap& pixmap, const QPoint& topLeft) {
    const QRect before = floatingRect();
    m_floating = pixmap;
    m_floatingAt = topLeft;
    update(before.united(floatingRect()));
}

void CardCanvas::hideFloating() {
    const QRect before = floatingRect();
    m_floating = QPixmap();
    update(before);
}

void CardCanvas::paintEvent(QPaintEvent* event) {
    ensureBuffer();
    if (m_buffer.isNull()) return;
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = m_buffer.devicePixelRatio();
    const QRectF source(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
    painter.drawImage(QRectF(area), m_buffer, source);
    if (!m_floating.isNull() && area.intersects(floatingRect()))
        painter.drawPixmap(m_floatingAt, m_floating);
}

void CardCanvas::resizeEvent(QResizeEvent* event) {
    ensureBuffer();
    QWidget::resizeEvent(event);
}

}  // namespace fw
