#pragma once
#include <QBrush>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace fw {

// A picture area whose drawings stay until cleared: everything is drawn into a
// buffer the size of the widget, and painting only copies the buffer to the
// screen, so covering and uncovering the window needs no redraw by its owner.
// A floating picture (a card on its way) can hover above the drawing without
// becoming part of it.
class CardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit CardCanvas(QWidget* parent = nullptr);

    // What clear() fills the area with: a colour or a texture brush.
    void setBackground(const QBrush& brush);
    QBrush background() const { return m_background; }

    void clear();
    void fill(const QRect& area, const QBrush& brush);
    void drawPixmap(const QPoint& topLeft, const QPixmap& pixmap);
    // Any other drawing: the painter works in the widget's own pixels.
    void draw(const std::function<void(QPainter&)>& drawing);

    void showFloating(const QPixmap& pixmap, const QPoint& topLeft);
    void hideFloating();

    // The drawing as it stands (without the floating picture).
    QImage snapshot() const { return m_buffer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureBuffer();
    QImage makeBuffer(const QSize& size) const;
    QRect floatingRect() const;

    QImage m_buffer;
    QBrush m_background;
    QPixmap m_floating;
    QPoint m_floatingAt;
};

}  // namespace fw
