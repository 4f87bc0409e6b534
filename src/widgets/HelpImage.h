#pragma once
#include <QLabel>
#include <QPixmap>

namespace fw {

// The picture a dialog's help is asked through: a raised question mark that looks
// pressed while the mouse button is down, and clicks when it is released over it.
class HelpImage : public QLabel {
    Q_OBJECT
public:
    explicit HelpImage(QWidget* parent = nullptr);

    static QPixmap UpPicture();
    static QPixmap DownPicture();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace fw
