#include "platform/CardCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "widgets/DesignScale.h"

namespace fw {

CardCanvas::CardCanvas(QWidget* parent) : QWidget(parent), m_background(Qt::white) {
    // The buffer covers every pixel, so Qt need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CardCanvas::setBackground(const QBrush& brush) { m_background = brush; }

// The buffer is made again when next needed, so a new size coming with the new
// background costs one redrawing, not two.
void CardCanvas::redrawOn(const QBrush& brush) {
    m_background = brush;
    m_backgroundChanged = true;
    update();
}

double CardCanvas::scale() const { return DesignScale::Factor(this); }

QPoint CardCanvas::shownPoint(const QPoint& design) const {
    const double factor = scale();
    return QPoint(static_cast<int>(std::lround(design.x() * factor)), static_cast<int>(std::lround(design.y() * factor)));
}

QImage CardCanvas::makeBuffer(const QSize& size) const {
    if (size.isEmpty()) return {};
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    const QRect area(QPoint(0, 0), size);
    if (m_background.style() == Qt::TexturePattern) painter.drawImage(QRectF(area), m_background.textureImage());
    else painter.fillRect(area, m_background);
    return image;
}

void CardCanvas::perform(QImage& target, const Drawing& drawing) const {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(m_bufferScale, m_bufferScale);
    drawing(painter);
}

// Draws again what was drawn since the last clear; when not all of it is known, the
// previous picture, brought to the new scale, stands in.
void CardCanvas::redraw(QImage& target, const QImage& previous, double previousScale) {
    if (target.isNull()) return;
    if (!m_drawingsComplete) {
        if (previous.isNull()) return;
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(m_bufferScale / previousScale, m_bufferScale / previousScale);
        painter.drawImage(QPointF(0, 0), previous);
        return;
    }
    for (const Drawing& drawing : m_drawings) perform(target, drawing);
}

// Keeps the buffer matched to the widget's size, scale and the screen's pixel ratio,
// carrying over what was drawn.
void CardCanvas::ensureBuffer() {
    const QSize wanted = (QSizeF(size()) * devicePixelRatioF()).toSize();
    const double factor = scale();
    if (!m_buffer.isNull() && m_buffer.size() == wanted && m_bufferScale == factor && !m_backgroundChanged) return;
    m_backgroundChanged = false;
    const QImage previous = m_buffer;
    const double previousScale = m_bufferScale;
    m_bufferScale = factor;
    m_buffer = makeBuffer(size());
    redraw(m_buffer, previous, previousScale);
}

void CardCanvas::clear() {
    m_backgroundChanged = false;
    m_drawings.clear();
    m_drawingsComplete = true;
    m_bufferScale = scale();
    m_buffer = makeBuffer(size());
    update();
}

void CardCanvas::record(Drawing drawing) {
    ensureBuffer();
    if (m_buffer.isNull()) return;  // nothing to draw on before the area has a size
    perform(m_buffer, drawing);
    if (m_drawingsComplete && m_drawings.size() < kRememberedDrawings) {
        m_drawings.push_back(std::move(drawing));
    } else {
        m_drawings.clear();
        m_drawingsComplete = false;
    }
    update();
}

void CardCanvas::draw(Drawing drawing) { record(std::move(drawing)); }

void CardCanvas::fill(const QRect& area, const QBrush& brush) {
    record([area, brush](QPainter& painter) { painter.fillRect(area, brush); });
}

void CardCanvas::drawPixmap(const QPoint& topLeft, const QPixmap& pixmap) {
    record([topLeft, pixmap](QPainter& painter) { painter.drawPixmap(topLeft, pixmap); });
}

// The picture is drawn pixel for pixel at its rounded shown place, never resampled.
void CardCanvas::drawPicture(const QPoint& topLeft, PictureSource source) {
    record([this, topLeft, source = std::move(source)](QPainter& painter) {
        const QPixmap picture = source(m_bufferScale, m_buffer.devicePixelRatio());
        painter.save();
        painter.resetTransform();
        painter.drawPixmap(shownPoint(topLeft), picture);
        painter.restore();
    });
}

QRect CardCanvas::floatingRect() const {
    if (m_floating.isNull()) return {};
    return QRect(shownPoint(m_floatingAt), m_floating.deviceIndependentSize().toSize());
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
    const QRect floating = floatingRect();
    if (!m_floating.isNull() && area.intersects(floating)) painter.drawPixmap(floating.topLeft(), m_floating);
}

void CardCanvas::resizeEvent(QResizeEvent* event) {
    ensureBuffer();
    QWidget::resizeEvent(event);
}

}  // namespace fw
