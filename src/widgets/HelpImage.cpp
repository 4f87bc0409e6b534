/*
 * Draws the question-mark button into a pixmap at run time rather than loading an image. It swaps
 * between the up and down pictures on left-button press and release. It emits clicked only when
 * the release lands inside the label.
 */
#include "widgets/HelpImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace fw {

namespace {
constexpr int kSize = 32;

QPixmap Picture(bool pressed) {
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc is inset so it still fits inside the square after the shadow is shifted 1.5 pixels
    // or the pressed picture is shifted 1.
    const QRectF disc(2.5, 2.5, kSize - 5, kSize - 5);
    // The pressed picture moves the disc one pixel down and right and drops the shadow, which
    // makes it look pushed in.
    const QPointF offset = pressed ? QPointF(1, 1) : QPointF(0, 0);
    if (!pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(disc.translated(1.5, 1.5));
    }
    // The highlight centre sits up and left of the disc's centre and follows the pressed offset,
    // so the shine moves with the disc.
    QRadialGradient shine(disc.center() + offset - QPointF(5, 6), kSize * 0.7);
    shine.setColorAt(0, pressed ? QColor(255, 236, 140) : QColor(255, 250, 200));
    shine.setColorAt(1, pressed ? QColor(190, 140, 0) : QColor(225, 170, 20));
    p.setPen(QPen(QColor(110, 80, 0), 1.2));
    p.setBrush(shine);
    p.drawEllipse(disc.translated(offset));
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 80, 0));
    p.drawText(disc.translated(offset), Qt::AlignCenter, "?");
    return picture;
}
}  // namespace

HelpImage::HelpImage(QWidget* parent) : QLabel(parent) {
    setObjectName("imgHelp");
    setFixedSize(kSize, kSize);
    setPixmap(UpPicture());
    setCursor(Qt::PointingHandCursor);
}

QPixmap HelpImage::UpPicture() { return Picture(false); }
QPixmap HelpImage::DownPicture() { return Picture(true); }

void HelpImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) setPixmap(DownPicture());
}

void HelpImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setPixmap(UpPicture());
    // A press dragged off the picture restores it without a click.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace fw
