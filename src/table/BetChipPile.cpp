#include "table/BetChipPile.h"

#include <QMouseEvent>
#include <QPainter>

#include "table/ChipPainter.h"
#include "widgets/DesignScale.h"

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
    // The chips are drawn larger than the design's images, centred where those lie,
    // so they can be told apart and read.
    const QSize chip = ChipPainter::SizeOf(ChipSize::Small);
    const int left = BetChipLayout::PileX(m_spot, m_denomination) + (BetChipLayout::kImageWidth - chip.width()) / 2;
    const int top = BetChipLayout::PileY(m_spot, m_denomination) + (BetChipLayout::kImageHeight - chip.height()) / 2;
    const int rise = BetChipLayout::kChipSpacing * (count - 1);
    DesignScale::Place(this, QRect(left, top - rise, chip.width(), chip.height() + rise));
    raise();
    show();
    repaint();
}

void BetChipPile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DesignScale::Apply(p, this);
    const QSize chip = ChipPainter::SizeOf(ChipSize::Small);
    const int lowest = DesignScale::DesignSize(this).height() - chip.height();
    for (int i = 0; i < m_count; ++i) {
        const QRectF place(QPointF(0, lowest - BetChipLayout::kChipSpacing * i), QSizeF(chip));
        ChipPainter::Paint(p, place, m_denomination, ChipSize::Small);
    }
}

// A chip takes its own clicks, as a picture on the felt does.
void BetChipPile::mousePressEvent(QMouseEvent* event) { event->accept(); }

void BetChipPile::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released(event->button());
}

}  // namespace fw
