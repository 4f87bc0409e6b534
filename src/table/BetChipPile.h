#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>

#include "table/BetChipLayout.h"

namespace fw {

// One denomination's pile of small chips on the felt (imgChipS25,
// imgInsuranceChipS100, ...): its lowest chip centred on the pile's design place,
// each further chip three pixels higher.
class BetChipPile : public QWidget {
    Q_OBJECT
public:
    BetChipPile(BetSpot spot, std::int16_t denomination, QWidget* parent = nullptr);

    std::int16_t denomination() const { return m_denomination; }
    int count() const { return m_count; }
    // Shows the pile with that many chips; 0 hides it.
    void showChips(int count);

signals:
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BetSpot m_spot;
    std::int16_t m_denomination;
    int m_count = 0;
};

}  // namespace fw
