/*
 * Reads the position and height of the attached window's outer frame. While no window is attached,
 * or once it has been destroyed, it gives zeros through an empty rectangle.
 */
#include "shell/QtWindowGeometry.h"

namespace fw {

QtWindowGeometry::QtWindowGeometry(QWidget* window) : window_(window) {}

void QtWindowGeometry::SetWindow(QWidget* window) { window_ = window; }

QRect QtWindowGeometry::Frame() const { return window_ ? window_->frameGeometry() : QRect(); }

int QtWindowGeometry::LeftPixels() const { return Frame().left(); }

int QtWindowGeometry::TopPixels() const { return Frame().top(); }

int QtWindowGeometry::HeightPixels() const { return Frame().height(); }

}  // namespace fw
