#pragma once
#include <QWidget>

namespace fw {

// The picture shown while the table window loads: borderless, above other windows,
// centred on the screen. A click closes it.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(const QString& appTitle);

    // Shows the picture at once and then stops redrawing it while the table loads.
    void ShowAndFreeze();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString appTitle_;
};

}  // namespace fw
