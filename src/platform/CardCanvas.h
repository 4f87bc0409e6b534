#pragma once
#include <QBrush>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

namespace fw {

// A picture area whose drawings stay until cleared: everything is drawn into a
// buffer the size of the widget, and painting only copies the buffer to the
// screen, so covering and uncovering the window needs no redraw by its owner.
// A floating picture (a card on its way) can hover above the drawing without
// becoming part of it.
//
// Drawings are given in design pixels (see DesignScale). The area remembers what
// was drawn since it was last cleared, so when its size changes it draws it all
// again at the new size instead of stretching the old picture.
class CardCanvas : public QWidget {
    Q_OBJECT
public:
    using Drawing = std::function<void(QPainter&)>;
    // A picture made for a scale and a pixel ratio, its device-independent size the
    // shown size (a card face rendered at the size it shows).
    using PictureSource = std::function<QPixmap(double scale, qreal pixelRatio)>;

    // How many drawings are remembered between clears; beyond that a new size
    // stretches the picture as it stands.
    static constexpr std::size_t kRememberedDrawings = 512;

    explicit CardCanvas(QWidget* parent = nullptr);

    // What clear() (and a new size) fills the area with, in the widget's own pixels: a
    // colour, or a texture whose picture is stretched over the whole area.
    void setBackground(const QBrush& brush);
    QBrush background() const { return m_background; }
    // Sets the background and lays what was drawn since the last clear on it.
    void redrawOn(const QBrush& brush);

    void clear();
    void fill(const QRect& area, const QBrush& brush);
    // A fixed picture whose device-independent size is its size in design pixels.
    void drawPixmap(const QPoint& topLeft, const QPixmap& pixmap);
    // A picture made afresh for every size the area takes, so it stays crisp.
    void drawPicture(const QPoint& topLeft, PictureSource source);
    // Any other drawing: the painter works in design pixels. The drawing is kept to
    // be done again at another size, so it must own everything it uses.
    void draw(Drawing drawing);

    // The factor from design pixels to the widget's pixels.
    double scale() const;
    // Where a design point shows in the widget's pixels.
    QPoint shownPoint(const QPoint& design) const;

    // A picture made at the shown size (see PictureSource), its top-left corner in
    // design pixels.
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
    void redraw(QImage& target, const QImage& previous, double previousScale);
    void perform(QImage& target, const Drawing& drawing) const;
    void record(Drawing drawing);
    QRect floatingRect() const;

    QImage m_buffer;
    double m_bufferScale = 1.0;
    QBrush m_background;
    bool m_backgroundChanged = false;
    std::vector<Drawing> m_drawings;
    bool m_drawingsComplete = true;
    QPixmap m_floating;
    QPoint m_floatingAt;
};

}  // namespace fw
