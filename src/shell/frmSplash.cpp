/*
 * Paints a frameless splash screen centred on the primary screen: green felt, two cards, two
 * chips, the title with a drop shadow, a subtitle and the version. ShowAndFreeze puts it on screen
 * and then stops repainting it while start-up runs. A mouse click closes it, and closing deletes
 * it.
 */
#include "shell/frmSplash.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "shell/ProductInfo.h"

namespace fw {

namespace {
constexpr int kWidth = 456;  // 6840 x 4245 twips
constexpr int kHeight = 283;
const QColor kGreen(0, 128, 0);

void DrawCard(QPainter& p, QPointF at, qreal angle, const QString& rank, const QString& suit, bool red) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    const QRectF card(-35.5, -48, 71, 96);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(252, 252, 246));
    p.drawRoundedRect(card, 5, 5);
    p.setPen(red ? QColor(200, 24, 24) : QColor(20, 20, 20));
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    p.drawText(QRectF(card.left() + 4, card.top() + 3, 20, 17), Qt::AlignCenter, rank);
    p.drawText(QRectF(card.left() + 4, card.top() + 18, 20, 17), Qt::AlignCenter, suit);
    font.setPixelSize(40);
    p.setFont(font);
    p.drawText(card.adjusted(8, 12, 0, 0), Qt::AlignCenter, suit);
    p.restore();
}

void DrawChip(QPainter& p, QPointF centre, const QColor& colour) {
    const QRectF chip(centre.x() - 20, centre.y() - 20, 40, 40);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(colour);
    p.drawEllipse(chip);
    p.setPen(QPen(Qt::white, 4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(chip.adjusted(5, 5, -5, -5));
}
}  // namespace

frmSplash::frmSplash(const QString& appTitle) : appTitle_(appTitle) {
    setObjectName("frmSplash");
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Closing deletes the splash, so it must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent fills every pixel itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kWidth, kHeight);
    // Centring uses the screen's full geometry. With no primary screen, the window stays where Qt
    // puts it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(kWidth / 2, kHeight / 2));
}

void frmSplash::ShowAndFreeze() {
    show();
    // repaint draws at once, and the events are then handled so the window reaches the screen.
    // User input is left for later, so clicks made now do not act yet.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // With updates off, the painted splash stays as it is, and the window gets no further
    // repaints.
    setUpdatesEnabled(false);
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kGreen);
    p.setPen(QPen(QColor(0, 90, 0), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(8, 8, -8, -8), 14, 14);

    // Each card is drawn about its centre and turned by the angle, so the two cards fan in
    // opposite directions.
    DrawCard(p, {82, 146}, -12, "A", QString::fromUtf8("\u2660"), false);
    DrawCard(p, {146, 150}, 9, "K", QString::fromUtf8("\u2665"), true);
    DrawChip(p, {88, 236}, QColor(200, 24, 24));
    DrawChip(p, {136, 242}, QColor(30, 90, 190));

    QFont title("Liberation Sans");
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    const QRectF titleBox(200, 70, 240, 70);
    p.setPen(QColor(64, 64, 64));
    // The title is drawn first in dark grey, 2 pixels right and down, then in yellow on top, which
    // gives the drop shadow.
    p.drawText(titleBox.translated(2, 2), Qt::AlignCenter, appTitle_);
    p.setPen(QColor(255, 255, 0));
    p.drawText(titleBox, Qt::AlignCenter, appTitle_);

    QFont small("Liberation Sans");
    small.setPixelSize(15);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QRectF(200, 140, 240, 24), Qt::AlignCenter, "Blackjack Trainer");
    small.setPixelSize(12);
    p.setFont(small);
    p.drawText(QRectF(200, 225, 240, 20), Qt::AlignCenter,
               "Version " + QString::fromStdString(ProductVersion()));
}

// Any mouse button closes the splash, and WA_DeleteOnClose then deletes it.
void frmSplash::mousePressEvent(QMouseEvent*) { close(); }

}  // namespace fw
