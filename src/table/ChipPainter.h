#pragma once
#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <cstdint>

class QPainter;

namespace fw {

// The two chip pictures: full size for the player's stacks, small for the bets on
// the felt.
enum class ChipSize { Full, Small };

// Casino chips drawn in code, one colour per denomination (1 white, 5 red, 25 green,
// 100 black, 1000 purple), seen from above at a slant: a top face with edge spots, an
// inlay with the value and the chip's edge below it. The edge is as thick as the step
// between stacked chips, so a stack shows every chip's edge.
class ChipPainter {
public:
    static QSize SizeOf(ChipSize size);
    // The edge thickness: how far apart stacked chips lie.
    static int EdgeOf(ChipSize size);

    // The picture of a chip, made once per denomination, size and pixel ratio.
    static QPixmap Picture(std::int16_t denomination, ChipSize size, qreal pixelRatio = 1.0);
    // Paints a chip onto any rectangle.
    static void Paint(QPainter& painter, const QRectF& target, std::int16_t denomination, ChipSize size);

    static QColor BodyColour(std::int16_t denomination);
    static QColor SpotColour(std::int16_t denomination);
};

}  // namespace fw
