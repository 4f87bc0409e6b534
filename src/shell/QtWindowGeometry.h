#pragma once
#include <QPointer>
#include <QWidget>

#include "shell/TableWindowGeometry.h"

namespace fw {

// The outer frame of a window on the screen; all zero while no window is attached.
class QtWindowGeometry : public TableWindowGeometry {
public:
    explicit QtWindowGeometry(QWidget* window = nullptr);
    void SetWindow(QWidget* window);

    int LeftPixels() const override;
    int TopPixels() const override;
    int HeightPixels() const override;

private:
    QRect Frame() const;
    QPointer<QWidget> window_;
};

}  // namespace fw
