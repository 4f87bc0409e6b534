/*
 * Paints the deck-status bar: a dark frame, a light inner area and a blue gradient fill whose
 * width drawStatus sets from a percentage through DeckStatusLayout, with the text centred and
 * drawn twice under clips. A hidden child marker line sits at the x given to setMarkerX and is
 * placed again on each resize, since its height follows the bar's inner height. All geometry is in
 * design pixels, scaled by DesignScale.
 */
#include "table/DeckStatusBar.h"

#include <QLinearGradient>
#include <QPainter>

#include "table/DeckStatusLayout.h"
#include "widgets/DesignScale.h"

namespace fw {

namespace {
const QColor kBarBlue(0x00, 0x00, 0xC0);  // the bar's foreground, &HC00000

// The shuffle-point marker: a thin bright line across the bar.
class MarkerLine : public QWidget {
public:
    explicit MarkerLine(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("SplitLine"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xFF, 0x45, 0x2E));
    }
};
}  // namespace

DeckStatusBar::DeckStatusBar(const QString& objectName, QWidget* parent)
    : QWidget(parent), m_marker(new MarkerLine(this)) {
    setObjectName(objectName);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    m_marker->hide();
}

void DeckStatusBar::drawStatus(double percent, const QString& text) {
    // The fill is worked out here from the inner width at the time, so a later resize keeps the
    // old pixel width until drawStatus runs again.
    m_filled = DeckStatusLayout::FillWidth(innerWidth(), percent);
    m_text = text;
    // repaint paints at once, so the new status is on screen before this returns.
    repaint();
}

void DeckStatusBar::setMarkerX(int x) {
    m_markerX = x;
    placeMarker();
}

void DeckStatusBar::setMarkerVisible(bool visible) { m_marker->setVisible(visible); }

void DeckStatusBar::resizeEvent(QResizeEvent*) { placeMarker(); }

// The line is two pixels wide, its left pixel on the marker's x.
void DeckStatusBar::placeMarker() { DesignScale::Place(m_marker, QRect(1 + m_markerX, 1, 2, innerHeight())); }

// Two less than the design size: one frame pixel on each side.
int DeckStatusBar::innerWidth() const { return DesignScale::DesignSize(this).width() - 2; }

int DeckStatusBar::innerHeight() const { return DesignScale::DesignSize(this).height() - 2; }

void DeckStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    DesignScale::Apply(p, this);
    const QRect inner(1, 1, innerWidth(), innerHeight());
    p.fillRect(QRect(QPoint(0, 0), DesignScale::DesignSize(this)), QColor(0x05, 0x0C, 0x08));
    p.fillRect(inner, QColor(0xDD, 0xE3, 0xEA));

    const QRect filled(inner.left(), inner.top(), m_filled, inner.height());
    QLinearGradient blue(filled.topLeft(), filled.bottomLeft());
    blue.setColorAt(0, kBarBlue.lighter(150));
    blue.setColorAt(1, kBarBlue);
    p.fillRect(filled, blue);

    if (m_text.isEmpty()) return;
    const QFontMetrics metrics(font());
    const QPoint at(inner.left() + DeckStatusLayout::CentredStart(inner.width(), metrics.horizontalAdvance(m_text)),
                    inner.top() + DeckStatusLayout::CentredStart(inner.height(), metrics.height()) + metrics.ascent());
    // Readable on both parts: blue on the empty part, white where the bar covers it.
    p.setClipRect(inner.adjusted(m_filled, 0, 0, 0));
    p.setPen(kBarBlue);
    p.drawText(at, m_text);
    p.setClipRect(filled);
    p.setPen(Qt::white);
    p.drawText(at, m_text);
}

}  // namespace fw
