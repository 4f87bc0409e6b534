/*
 * Builds and draws one side-bet area, Super Sevens or Over/Under 13, as chosen once by the
 * constructor. The constructor lays out the amount label, the Winner and Lost lamps and, for
 * Over/Under only, the clickable mark. Each paint draws the plate, the title and the boxes. Mouse
 * releases on the panel go to TableGestures with the position from DesignScale::ToDesign and the
 * button code, and clicks on the amount label or the mark go to its side-bet label handler. With
 * no gestures set, all clicks are swallowed.
 */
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

// Sets an exact pixel size, so the height of the text does not follow the screen's DPI setting.
QFont TitleFont(int pixels) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// A bold narrow text centred in a rectangle, squeezed sideways where it is wider: the
// area's small boxes need their words tall enough to read more than they need them wide.
void DrawSqueezed(QPainter& p, const QRectF& area, const QString& text, int pixels) {
    QFont f = TitleFont(pixels);
    f.setFamily(QStringLiteral("Liberation Sans Narrow"));
    const double width = QFontMetricsF(f).horizontalAdvance(text);
    // The text is only ever narrowed. In a 56-wide area, text 70 wide gets a factor of 0.8, while
    // narrower text keeps 1.0 and is simply centred.
    const double squeeze = width > area.width() ? area.width() / width : 1.0;
    p.save();
    p.setFont(f);
    p.translate(area.center());
    p.scale(squeeze, 1.0);
    // The rectangle is the text's own width centred on the origin, so after scaling its centre
    // still lands on the area's centre.
    p.drawText(QRectF(-width / 2, -area.height() / 2, width, area.height()), Qt::AlignCenter, text);
    p.restore();
}

// The words of the Over/Under boxes: on the far side of each box from the other, so
// the mark (which fills the box's middle) leaves them readable.
constexpr double kWordHeight = 9;
constexpr int kWordPixels = 9;
constexpr double kWordMargin = 2.5;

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

    // The lamps are 6 narrower than the amount label, 46 for Super Sevens and 62 for Over/Under.
    // That keeps them left of each area's boxes, which start at 58 and 75.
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
        // m_gestures is null until setGestures is called.
        if (m_gestures) m_gestures->SideBetLabelMouseUp(MouseButtonCode(button));
    });

    if (!sevens) {
        m_mark = new ShadowLabel(QStringLiteral("lblOU_X"), QStringLiteral("X"), this);
        m_mark->setFontPixels(14, true);
        m_mark->setColour(kMarkGreen);
        m_mark->setCursor(Qt::PointingHandCursor);
        m_mark->setProperty("Tag", QStringLiteral("2"));
        // The mark starts on the under box, hidden.
        showMark(2, false);
        connect(m_mark, &ShadowLabel::clicked, this, [this](Qt::MouseButton button) {
            if (m_gestures) m_gestures->SideBetLabelMouseUp(MouseButtonCode(button));
        });
    }
    // The panel stays hidden until something shows it.
    hide();
}

void SideBetPanel::showMark(int choice, bool visible) {
    // Super Sevens has no mark, so the call does nothing there. Any choice other than 1 counts as
    // 2 (under), and the Tag property mirrors the choice as text.
    if (!m_mark) return;
    m_markChoice = choice == 1 ? 1 : 2;
    m_mark->setProperty("Tag", QString::number(m_markChoice));
    // For over, the 24-high mark spans 8 to 32 inside the over box (6 to 34); for under, it spans
    // 35 to 59 inside the under box (34 to 62).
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
    // The cursor follows the TableGestures hit test for this area.
    setCursor(pointerIsHand(DesignScale::ToDesign(this, event->position())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The area takes its own clicks; the felt beneath never sees them.
void SideBetPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SideBetPanel::mouseReleaseEvent(QMouseEvent* event) {
    // The event is accepted before the gesture check, so the click never falls through to the
    // felt, even with no handler bound.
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
    // Inset half a unit so the plate's outline is not clipped at the widget's edge.
    FeltArt::PaintPlate(p, QRectF(0.5, 0.5, design.width() - 1, design.height() - 1), 7);
    if (m_area == SideBetArea::SuperSevens) paintSuperSevens(p);
    else paintOverUnder(p);
}

void SideBetPanel::paintSuperSevens(QPainter& p) {
    p.setPen(kGold);
    DrawSqueezed(p, QRectF(2, 2, 56, 14), QStringLiteral("SUPER 7's"), 12);

    const QRectF box(58, 15, 36, 38);
    PaintBox(p, box);
    QFont seven(QStringLiteral("Liberation Serif"));
    seven.setPixelSize(34);
    seven.setBold(true);
    QPainterPath sign;
    const QFontMetricsF metrics(seven);
    const double w = metrics.horizontalAdvance(QStringLiteral("7"));
    // Drawn as a path so the 7 can be filled red and outlined dark. The x position centres it by
    // its advance, and the baseline sits half the ascent below the box's centre, raised by 4.
    sign.addText(QPointF(box.center().x() - w / 2, box.center().y() + metrics.ascent() / 2 - 4), seven, QStringLiteral("7"));
    p.setPen(QPen(QColor(0x5A, 0x08, 0x08), 0.8));
    p.setBrush(QColor(0xD3, 0x2F, 0x2F));
    p.drawPath(sign);
    p.setFont(TitleFont(10));
    p.setPen(QColor(0xF2, 0xEA, 0xD0));
    p.drawText(QRectF(56, 53, 40, 13), Qt::AlignCenter, QStringLiteral("$1"));
}

void SideBetPanel::paintOverUnder(QPainter& p) {
    p.setPen(kGold);
    DrawSqueezed(p, QRectF(3, 2, 69, 14), QStringLiteral("OVER/UNDER 13"), 12);

    const QRectF over(75, 6, 29, 28);
    const QRectF under(75, 34, 29, 28);
    PaintBox(p, over);
    PaintBox(p, under);
    // With a 2.5 margin each word gets 24 units of width and 9 of height. OVER spans 8.5 to 17.5
    // at the top of the over box and UNDER spans 50.5 to 59.5 at the bottom of the under box.
    const QRectF overWord(over.left() + kWordMargin, over.top() + kWordMargin, over.width() - 2 * kWordMargin,
                          kWordHeight);
    const QRectF underWord(under.left() + kWordMargin, under.bottom() - kWordMargin - kWordHeight,
                           under.width() - 2 * kWordMargin, kWordHeight);
    p.setPen(QColor(0xF2, 0xEA, 0xD0, 230));
    DrawSqueezed(p, overWord, QStringLiteral("OVER"), kWordPixels);
    DrawSqueezed(p, underWord, QStringLiteral("UNDER"), kWordPixels);
}

}  // namespace fw
