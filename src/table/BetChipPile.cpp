#include "table/BetChipPile.h"

#include <QMouseEvent>
#include <QPainter>

#include "table/ChipPainter.h"

namespace fw {

namespace {
QString PileName(BetSpot spot, std::int16_t denomination) {
    return (spot == BetSpot::Circle ? QStringLiteral("imgChipS") : QStringLiteral("imgInsuranceChipS")) +
           QString::number(denomination);
}
}  // namespace

BetChipPile::BetChipPile(BetSpot spot, std::int16_t denomination, QWidget* parent)
    : QWidget(parent), m_spot(spot), m_denomination(denomination) {
    setObjectName(PileName(spot, denomination));
    hide();
}

void BetChipPile::showChips(int count) {
    m_count = count;
    if (count <= 0) {
        hide();
        return;
    }
    const QSize chip = ChipPainter::SizeOf(ChipSize::Small);
    const int rise = BetChipLayout::kChipSpacing * (count - 1);
    setGeometry(BetChipLayout::PileX(m_spot, m_denomination), BetChipLayout::PileY(m_spot, m_denomination) - rise,
                chip.width(), chip.height() + rise);
    raise();
    show();
    repaint();
}

void BetChipPile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap chip = ChipPainter::Picture(m_denomination, ChipSize::Small, devicePixelRatioF());
    const int lowest = height() - ChipPainter::SizeOf(ChipSize::Small).height();
    for (int i = 0; i < m_count; ++i) p.drawPixmap(0, lowest - BetChipLayout::kChipSpacing * i, chip);
}

// A chip takes its own clicks, as a picture on the felt does.
void BetChipPile::mousePressEvent(QMouseEvent* event) { event->accept(); }

void BetChipPile::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(event->button());
}

}  // namespace fw
