/*
 * Draws a frameless, always-on-top balloon and reveals a sentence a few characters at a time.
 * Present sizes the window for the whole sentence and places it through Follow, which also cuts
 * the window's mask from Outline. Reveal then changes only how many characters ShownText returns,
 * and paintEvent draws the outline and that prefix inside TextArea. tailDown_, set by Follow,
 * decides which side the tail is on for both the shape and the text.
 */
#include "platform/SpeechBalloon.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QImage>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace fw {

namespace {
constexpr int kTextWidth = 220;
constexpr int kPadding = 8;
// kTail is the height the tail adds to the window, below the body or above it.
constexpr int kTail = 12;
}  // namespace

SpeechBalloon::SpeechBalloon()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("Balloon");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QFont("Liberation Sans", 10));
}

void SpeechBalloon::Present(const QString& sentence, const QRect& figure) {
    sentence_ = sentence;
    shown_ = 0;
    // The text is measured at the fixed wrap width in a very tall box, so the height follows the
    // wrapped lines; for a 30-pixel text block the window becomes 30 + 16 + 12 = 58 pixels high.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, kTextWidth, 10000), Qt::TextWordWrap, sentence);
    resize(kTextWidth + 2 * kPadding, text.height() + 2 * kPadding + kTail);
    Follow(figure);
    setAccessibleDescription(QString());
    update();
}

void SpeechBalloon::Follow(const QRect& figure) {
    const QScreen* screen = QGuiApplication::screenAt(figure.center());
    // Off every screen, the area is a one-pixel column at the figure's left edge with a huge
    // height, so x clamps to that edge and the balloon nearly always fits above.
    const QRect area = screen ? screen->availableGeometry() : QRect(figure.left(), -100000, 1, 200000);
    int x = figure.center().x() - width() / 2;
    // The min comes before the max, so a balloon wider than the area sticks to its left edge.
    x = std::max(area.left(), std::min(x, area.right() - width()));
    int y = figure.top() - height();
    // If the balloon would rise above the usable area, it drops below the figure and its tail
    // points up.
    tailDown_ = y >= area.top();
    if (!tailDown_) y = figure.bottom();
    move(x, y);
    // Shaped as well as see-through: without a compositor the clear corners would show black.
    QImage shape(size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawPath(Outline());
    painter.end();
    setMask(QBitmap::fromImage(shape.createAlphaMask(Qt::ThresholdAlphaDither)));
}

void SpeechBalloon::Reveal(int count) {
    // The count is clamped to 0 through the sentence length; an unchanged count skips the
    // accessible text and the repaint.
    count = std::max(0, std::min(count, static_cast<int>(sentence_.size())));
    if (count == shown_) return;
    shown_ = count;
    setAccessibleDescription(ShownText());
    update();
}

QRect SpeechBalloon::TextArea() const {
    const int top = tailDown_ ? 0 : kTail;
    return QRect(kPadding, top + kPadding, width() - 2 * kPadding, height() - kTail - 2 * kPadding);
}

QPainterPath SpeechBalloon::Outline() const {
    // The body leaves kTail of height free on the tail's side, and the half-pixel offsets line the
    // 1-pixel pen up with whole pixels.
    const QRectF body = tailDown_ ? QRectF(0.5, 0.5, width() - 1, height() - kTail - 1)
                                  : QRectF(0.5, kTail + 0.5, width() - 1, height() - kTail - 1);
    QPainterPath path;
    path.addRoundedRect(body, 10, 10);
    // The tail is a 16-pixel-wide triangle at the horizontal centre that reaches 1 pixel into the
    // body, so the union leaves no seam.
    const double cx = width() / 2.0;
    QPainterPath tail;
    if (tailDown_) {
        tail.moveTo(cx - 8, body.bottom() - 1);
        tail.lineTo(cx, height() - 1);
        tail.lineTo(cx + 8, body.bottom() - 1);
    } else {
        tail.moveTo(cx - 8, body.top() + 1);
        tail.lineTo(cx, 0.5);
        tail.lineTo(cx + 8, body.top() + 1);
    }
    return path.united(tail);
}

void SpeechBalloon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = Outline();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0xff, 0xff, 0xe8));
    painter.drawPath(path);
    painter.setPen(Qt::black);
    painter.drawText(TextArea(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, ShownText());
}

}  // namespace fw
