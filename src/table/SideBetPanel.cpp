#include "table/SideBetPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/DesignScale.h"
#include <QPainterPath>

#include "table/FeltArt.h"
#include "table/QtInputCodes.h"
#include "table/ResultLamp.h"
#include "widgets/ShadowLabel.h"
#include "table/TableGestures.h"

namespace fw {

namespace {
const QColor kGold(0xD9, 0xB8, 0x5C);
const QColor kMarkGreen(0x00, 0xE0, 0x00);

QFont TitleFont(int pixels) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// The largest bold font up to a size in which the text fits a width.
QFont FittedFont(const QString& text, double width, int largestPixels) {
    QFont f = TitleFont(largestPixels);
    for (int pixels = largestPixels; pixels > 6; --pixels) {
        f.setPixelSize(pixels);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width) break;
    }
    return f;
}

// The words of the Over/Under boxes: on the far side of each box from the other, so
// the mark (which fills the box's middle) leaves them readable.
constexpr double kWordHeight = 10;

// A bet box: a framed square on the plate.
void PaintBox(QPainter& p, const QRectF& box) {
    p.setBrush(QColor(0x0E, 0x5A, 0x2C, 230));
    p.setPen(QPen(QColor(0xF2, 0xEA, 0xD0, 200), 1.2));
    p.drawRoundedRect(box, 3, 3);
}

QString Suffix(SideBetArea area) { return area == SideBetArea::SuperSevens ? QStringLiteral("S7") : QStringLiteral("OU"); }
}  // namespace

SideBetPanel::SideBetPanel(SideBetArea area, QWidget* parent) : QWidget(parent), m_area(area) {
    const bool sevens = area == SideBetArea::SuperSevens;
    setObjectName(sevens ? QStringLiteral("picS7") : QStringLiteral("PicOU"));
    DesignScale::Place(this, QRect(sevens ? 185 : 184, 362, 114, 68));
    setMouseTracking(true);

    const int labelsWidth = sevens ? 52 : 68;
    m_amount = new ShadowLabel(QStringLiteral("lblBetAmount_") + Suffix(area), QStringLiteral("$0"), this);
    m_amount->setFontPixels(13, true);
    m_amount->setColour(Qt::white);
    m_amount->setAlignment(Qt::AlignCenter);
    DesignScale::Place(m_amount, QRect(4, 17, labelsWidth, 16));
    m_winner = new ResultLamp(QStringLiteral("lblWinner_") + Suffix(area), QStringLiteral("Winner!"), this);
    DesignScale::Place(m_winner, QRect(7, 35, labelsWidth - 6, 13));
    m_lost = new ResultLamp(QStringLiteral("lblLost_") + Suffix(area), QStringLiteral("Lost"), this);
    DesignScale::Place(m_lost, QRect(7, 50, labelsWidth - 6, 13));
    connect(m_amount, &ShadowLabel::clicked, this, [this](Qt::MouseButton button) {
        if (m_gestures) m_gestures->SideBetLabelMouseUp(MouseButtonCode(button));
    });

    if (!sevens) {
        m_mark = new ShadowLabel(QStringLiteral("lblOU_X"), QStringLiteral("X"), this);
        m_mark->setFontPixels(16, true);
        m_mark->setColour(kMarkGreen);
        m_mark->setCursor(Qt::PointingHandCursor);
        m_mark->setProperty("Tag", QStringLiteral("2"));
        showMark(2, false);
        connect(m_mark, &ShadowLabel::clicked, this, [this](Qt::MouseButton button) {
            if (m_gestures) m_gestures->SideBetLabelMouseUp(MouseButtonCode(button));
        });
    }
    hide();
}

void SideBetPanel::showMark(int choice, bool visible) {
    if (!m_mark) return;
    m_markChoice = choice == 1 ? 1 : 2;
    m_mark->setProperty("Tag", QString::number(m_markChoice));
    DesignScale::Place(m_mark, QRect(82, m_markChoice == 1 ? 8 : 35, 16, 24));
    // Clear of the box's word, which lies above the mark on the over box and below it
    // on the under box.
    m_mark->setAlignment(Qt::AlignHCenter | (m_markChoice == 1 ? Qt::AlignBottom : Qt::AlignTop));
    m_mark->setVisible(visible);
}

bool SideBetPanel::pointerIsHand(const QPoint& at) const {
    return m_area == SideBetArea::SuperSevens ? TableGestures::SuperSevensPointerIsHand(at.x(), at.y())
                                             : TableGestures::OverUnderPointerIsHand(at.x(), at.y());
}

void SideBetPanel::mouseMoveEvent(QMouseEvent* event) {
    setCursor(pointerIsHand(DesignScale::ToDesign(this, event->position())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The area takes its own clicks; the felt beneath never sees them.
void SideBetPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SideBetPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!m_gestures) return;
    const QPoint at = DesignScale::ToDesign(this, event->position());
    const int button = MouseButtonCode(event->button());
    if (m_area == SideBetArea::SuperSevens) m_gestures->SuperSevensMouseUp(at.x(), at.y(), button);
    else m_gestures->OverUnderMouseUp(at.x(), at.y(), button);
}

void SideBetPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DesignScale::Apply(p, this);
    const QSize design = DesignScale::DesignSize(this);
    FeltArt::PaintPlate(p, QRectF(0.5, 0.5, design.width() - 1, design.height() - 1), 7);
    if (m_area == SideBetArea::SuperSevens) paintSuperSevens(p);
    else paintOverUnder(p);
}

void SideBetPanel::paintSuperSevens(QPainter& p) {
    const QRectF title(2, 2, 56, 14);
    p.setFont(FittedFont(QStringLiteral("SUPER 7's"), title.width(), 11));
    p.setPen(kGold);
    p.drawText(title, Qt::AlignCenter, QStringLiteral("SUPER 7's"));

    const QRectF box(58, 15, 36, 38);
    PaintBox(p, box);
    QFont seven(QStringLiteral("Liberation Serif"));
    seven.setPixelSize(34);
    seven.setBold(true);
    QPainterPath sign;
    const QFontMetricsF metrics(seven);
    const double w = metrics.horizontalAdvance(QStringLiteral("7"));
    sign.addText(QPointF(box.center().x() - w / 2, box.center().y() + metrics.ascent() / 2 - 4), seven, QStringLiteral("7"));
    p.setPen(QPen(QColor(0x5A, 0x08, 0x08), 0.8));
    p.setBrush(QColor(0xD3, 0x2F, 0x2F));
    p.drawPath(sign);
    p.setFont(TitleFont(10));
    p.setPen(QColor(0xF2, 0xEA, 0xD0));
    p.drawText(QRectF(56, 53, 40, 13), Qt::AlignCenter, QStringLiteral("$1"));
}

void SideBetPanel::paintOverUnder(QPainter& p) {
    const QRectF title(2, 2, 72, 14);
    p.setFont(FittedFont(QStringLiteral("OVER/UNDER 13"), title.width(), 10));
    p.setPen(kGold);
    p.drawText(title, Qt::AlignCenter, QStringLiteral("OVER/UNDER 13"));

    const QRectF over(75, 6, 29, 28);
    const QRectF under(75, 34, 29, 28);
    PaintBox(p, over);
    PaintBox(p, under);
    const QRectF overWord(over.left() + 1, over.top() + 0.5, over.width() - 2, kWordHeight);
    const QRectF underWord(under.left() + 1, under.bottom() - 1 - kWordHeight, under.width() - 2, kWordHeight);
    p.setFont(FittedFont(QStringLiteral("UNDER"), underWord.width() - 1, 9));
    p.setPen(QColor(0xF2, 0xEA, 0xD0, 220));
    p.drawText(overWord, Qt::AlignCenter, QStringLiteral("OVER"));
    p.drawText(underWord, Qt::AlignCenter, QStringLiteral("UNDER"));
}

}  // namespace fw
