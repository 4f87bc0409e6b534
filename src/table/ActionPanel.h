#pragma once
#include <QImage>
#include <QWidget>

namespace fw {

class TableGestures;

// The action buttons' box (picAction): five buttons drawn on one plate, shown in the
// normal look with at most a lit or pressed one, as the gestures' button graphics
// say. Mouse events go to the gestures.
class ActionPanel : public QWidget {
    Q_OBJECT
public:
    explicit ActionPanel(QWidget* parent = nullptr);

    void setGestures(TableGestures* gestures) { m_gestures = gestures; }

    // The box's size in design pixels.
    static constexpr QSize kDesignSize{190, 123};

    // The box with every button in one look (the normal face, or the lit buffer),
    // its device-independent size the design size.
    static QImage ButtonsPicture(bool lit, qreal pixelRatio = 1.0);
    static QString Caption(int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ensurePictures(qreal pixelRatio);

    TableGestures* m_gestures = nullptr;
    QImage m_normal;
    QImage m_lit;
};

}  // namespace fw
