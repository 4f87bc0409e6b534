/*
 * Draws the menu pictures into 16 by 16 pixel icons with QPainter instead of loading image files.
 * Picture checks the number, prepares a transparent antialiased pixmap and hands the painter to
 * Draw, which picks one recipe per number. The helpers Card, Chip, Document and Circled hold the
 * shapes that several recipes share. Coordinates ending in .5 put one-pixel outlines on pixel
 * centres, so antialiased strokes stay sharp.
 */
#include "shell/MenuIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace fw {

namespace {
// Edge length in pixels of every picture; Circled centres its text in a square of this size.
constexpr int kSize = 16;

const QColor kInk(40, 40, 40);
const QColor kFelt(0, 128, 0);
const QColor kRed(200, 24, 24);
const QColor kGold(222, 176, 36);
const QColor kBlue(30, 90, 190);
const QColor kPaper(252, 252, 246);

// A card with a rounded outline and a diamond pip. The diamond spans 5 pixels across and 7 down
// around the card's centre, so on the 9 by 13 card of picture 0 it leaves 2 pixels on each side.
void Card(QPainter& p, QRectF r, const QColor& pip) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(pip);
    const QPointF c = r.center();
    QPainterPath diamond;
    diamond.moveTo(c.x(), c.y() - 3.5);
    diamond.lineTo(c.x() + 2.5, c.y());
    diamond.lineTo(c.x(), c.y() + 3.5);
    diamond.lineTo(c.x() - 2.5, c.y());
    diamond.closeSubpath();
    p.drawPath(diamond);
}

// A chip outline filled with colour, then a white dashed ring inset 2.5 on each side: for a 13 by
// 13 chip the ring is 8 by 8.
void Chip(QPainter& p, QRectF r, const QColor& colour) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(colour);
    p.drawEllipse(r);
    p.setPen(QPen(Qt::white, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(2.5, 2.5, -2.5, -2.5));
}

// A 9 by 13 sheet with a rule every 2 pixels from y 4 to 12, five lines in all, each drawn at y +
// 0.5 so it sits on a pixel row.
void Document(QPainter& p, const QColor& lines) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    p.setPen(QPen(lines, 1));
    for (int y = 4; y <= 12; y += 2) p.drawLine(QPointF(5, y + 0.5), QPointF(11, y + 0.5));
}

// A filled disc with a darker rim and bold white text centred over the whole picture.
void Circled(QPainter& p, const QColor& colour, const QString& text) {
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// Picks one drawing per number; a number without a case leaves the pixmap transparent.
void Draw(QPainter& p, int number) {
    switch (number) {
        case 0:  // a card: a new game and the plain items
            Card(p, QRectF(3.5, 1.5, 9, 13), kRed);
            break;
        case 1:  // the bank: a stack of chips
            Chip(p, QRectF(1.5, 7.5, 11, 7), kGold);
            // Three chips, each offset a little, drawn bottom first so the upper ones cover the
            // lower.
            Chip(p, QRectF(3.5, 4.5, 11, 7), kGold);
            Chip(p, QRectF(2.5, 1.5, 11, 7), kGold);
            break;
        case 2:  // leave: a door and an arrow
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(150, 100, 50));
            p.drawRect(QRectF(2.5, 1.5, 7, 13));
            p.setPen(QPen(kRed, 2));
            p.drawLine(QPointF(8, 8), QPointF(14, 8));
            p.drawLine(QPointF(12, 5), QPointF(14.5, 8));
            p.drawLine(QPointF(12, 11), QPointF(14.5, 8));
            break;
        case 3:  // game options: sliders
            p.setPen(QPen(kInk, 1));
            // Three tracks at y 3.5, 8 and 12.5, each given one knob below.
            for (int i = 0; i < 3; ++i) p.drawLine(QPointF(2, 3.5 + 4.5 * i), QPointF(14, 3.5 + 4.5 * i));
            p.setBrush(kBlue);
            p.drawRect(QRectF(9.5, 1.5, 3, 4));
            p.drawRect(QRectF(3.5, 6, 3, 4));
            p.drawRect(QRectF(7.5, 10.5, 3, 4));
            break;
        case 4:  // strategy: a chart of plays
            p.setPen(QPen(kInk, 1));
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) {
                    static const QColor cells[] = {kFelt, kRed, kGold};
                    // (row + col) % 3 shifts the colours one place per row, giving diagonal
                    // stripes: row 0 is felt, red, gold and row 1 is red, gold, felt.
                    p.setBrush(cells[(row + col) % 3]);
                    p.drawRect(QRectF(1.5 + 4.5 * col, 1.5 + 4.5 * row, 4, 4));
                }
            break;
        case 5:  // a red chip
            Chip(p, QRectF(1.5, 1.5, 13, 13), kRed);
            break;
        case 6: {  // the character: a speech bubble
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(255, 250, 200));
            p.drawRoundedRect(QRectF(1.5, 1.5, 13, 9), 3, 3);
            QPainterPath tail;
            tail.moveTo(4, 10);
            tail.lineTo(3, 14.5);
            tail.lineTo(8, 10);
            p.drawPath(tail);
            p.setPen(QPen(kInk, 1.5));
            for (int x = 5; x <= 11; x += 3) p.drawPoint(QPointF(x, 6));
            break;
        }
        case 7:  // the stake calculator
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(2.5, 0.5, 11, 15));
            p.setBrush(QColor(180, 230, 180));
            p.drawRect(QRectF(4.5, 2.5, 7, 3));
            p.setBrush(kInk);
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 3; ++col) p.drawRect(QRectF(4.5 + 2.5 * col, 7.5 + 2.5 * row, 1, 1));
            break;
        case 8:  // help contents: a book
            p.setPen(QPen(kInk, 1));
            p.setBrush(kBlue);
            p.drawRect(QRectF(2.5, 1.5, 10, 13));
            p.setBrush(kPaper);
            p.drawRect(QRectF(12.5, 2.5, 1.5, 11));
            p.setPen(QPen(kGold, 1));
            p.drawLine(QPointF(5, 5.5), QPointF(10, 5.5));
            break;
        case 9:  // a blue chip
            Chip(p, QRectF(1.5, 1.5, 13, 13), kBlue);
            break;
        case 10:  // about: information
            Circled(p, kBlue, "i");
            break;
        case 11:  // counting: plus one
            Circled(p, kFelt, "+1");
            break;
        case 12:  // screen colours: a palette
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(230, 200, 150));
            p.drawEllipse(QRectF(1.5, 2.5, 13, 11));
            // Three paint dots along the top, then a fourth one lower down.
            for (auto [x, c] : {std::pair{4.5, kRed}, {7.5, kBlue}, {10.5, kFelt}}) {
                p.setBrush(c);
                p.drawEllipse(QRectF(x - 1.5, 4, 3, 3));
            }
            p.setBrush(kGold);
            p.drawEllipse(QRectF(8, 8.5, 3, 3));
            break;
        case 13:  // play sets: fanned cards
            Card(p, QRectF(1.5, 3.5, 8, 11), kInk);
            Card(p, QRectF(6.5, 1.5, 8, 11), kRed);
            break;
        case 14:  // house rules: a written sheet
            Document(p, kInk);
            break;
        case 15:  // error log: a sheet with a red mark
            Document(p, QColor(150, 150, 150));
            p.setPen(QPen(kRed, 2));
            p.drawLine(QPointF(8, 9), QPointF(14, 15));
            p.drawLine(QPointF(14, 9), QPointF(8, 15));
            break;
        default:
            break;
    }
}
}  // namespace

QIcon MenuIcons::Picture(int number) {
    if (number < 0 || number >= kCount) return {};
    QPixmap pixmap(kSize, kSize);
    // Filled transparent first, so only the drawn shapes show over the menu's background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, number);
    // The painter is ended before the pixmap is wrapped, so the drawing is complete in the icon.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace fw
