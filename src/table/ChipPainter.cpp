/*
 * Paints a casino chip with painter paths at a fixed natural size for each ChipSize and scales it
 * onto any target. Paint picks the denomination's colours and scales the painter so natural units
 * fill the target. It then draws the edge band first and the top face over it; the face ellipse
 * sits at the top and the edge shows below its front half. Picture renders a chip once into a
 * transparent image for each denomination, size and pixel ratio, and keeps it in a function-static
 * hash.
 */
#include "table/ChipPainter.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace fw {

namespace {

// Six spots centred at 30, 90, 150, 210, 270 and 330 degrees, each 22 degrees wide.
constexpr int kSpots = 6;
constexpr double kSpotHalfAngle = 11.0;  // degrees each side of a spot's middle

struct Palette {
    std::int16_t denomination;
    QRgb body;
    QRgb spot;
    QRgb inlay;
    QRgb text;
};

constexpr Palette kPalettes[] = {
    {1, 0xF3EFE4, 0x2457A6, 0xFFFFFF, 0x1D3F7A},
    {5, 0xC62828, 0xFFFFFF, 0xF6EEE2, 0xA31515},
    {25, 0x1B7D3A, 0xFFFFFF, 0xF3F0E2, 0x135C2A},
    {100, 0x1E1E1E, 0xFFFFFF, 0xEDE7D8, 0x111111},
    {1000, 0x5B2C8A, 0xF4C430, 0xFBF3D4, 0x4A1F73},
};

const Palette& PaletteOf(std::int16_t denomination) {
    for (const Palette& p : kPalettes) {
        if (p.denomination == denomination) return p;
    }
    // An unknown denomination falls back to the first palette, the 1's.
    return kPalettes[0];
}

QString ValueText(std::int16_t denomination) { return QString::number(denomination); }

// A point on an ellipse at an angle (0 at the right, 90 at the front).
QPointF OnEllipse(const QRectF& e, double degrees, double scale = 1.0) {
    const double a = qDegreesToRadians(degrees);
    return {e.center().x() + e.width() / 2 * scale * qCos(a), e.center().y() + e.height() / 2 * scale * qSin(a)};
}

// The band of the chip's edge between the top face and the bottom, from one angle
// to another along the front.
QPainterPath EdgeBand(const QRectF& top, double thickness, double from, double to) {
    // The band follows the front arc in 12 steps, comes back along the same arc moved down by the
    // thickness, and closes into a strip that is thickness high.
    QPainterPath band;
    const int steps = 12;
    band.moveTo(OnEllipse(top, from));
    for (int i = 1; i <= steps; ++i) band.lineTo(OnEllipse(top, from + (to - from) * i / steps));
    for (int i = steps; i >= 0; --i) band.lineTo(OnEllipse(top, from + (to - from) * i / steps) + QPointF(0, thickness));
    band.closeSubpath();
    return band;
}

// A wedge of the top face's rim between two radii.
QPainterPath RimWedge(const QRectF& top, double middle, double inner) {
    // The wedge runs from the inner radius out to the rim, along the rim arc, and back along the
    // inner arc. With 0.74 it covers the outer quarter of the face.
    QPainterPath wedge;
    const int steps = 6;
    const double from = middle - kSpotHalfAngle, to = middle + kSpotHalfAngle;
    wedge.moveTo(OnEllipse(top, from, inner));
    for (int i = 0; i <= steps; ++i) wedge.lineTo(OnEllipse(top, from + (to - from) * i / steps));
    for (int i = steps; i >= 0; --i) wedge.lineTo(OnEllipse(top, from + (to - from) * i / steps, inner));
    wedge.closeSubpath();
    return wedge;
}

void PaintEdge(QPainter& p, const QRectF& top, double thickness, const Palette& colours) {
    const QColor body(colours.body);
    // Pale bodies (lightness above 200) are darkened by less, 125 rather than 140, so the side
    // does not turn muddy.
    const QColor side = body.darker(body.lightness() > 200 ? 125 : 140);
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    p.drawPath(EdgeBand(top, thickness, 0, 180));
    p.setBrush(QColor(colours.spot).darker(110));
    for (int k = 0; k < kSpots; ++k) {
        const double middle = 30.0 + 60.0 * k;
        // Only the spots at 30, 90 and 150 lie on the front, between 0 and 180. Those at 210, 270
        // and 330 are behind the chip and skipped.
        if (middle <= 0 || middle >= 180) continue;
        p.drawPath(EdgeBand(top, thickness, middle - kSpotHalfAngle, middle + kSpotHalfAngle));
    }
    // A thin shadow line where the edge meets the chip below.
    QColor line(0, 0, 0, 90);
    p.setPen(QPen(line, 0.6));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counted counter-clockwise from the right.
    // Starting at 180 and spanning 180 traces the lower half of the ellipse moved down by the
    // thickness.
    p.drawArc(top.translated(0, thickness), 180 * 16, 180 * 16);
}

void PaintValue(QPainter& p, const QRectF& inlay, const Palette& colours) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    const QString text = ValueText(colours.denomination);
    // The four-digit 1000 gets a 7-pixel font and tighter spacing so it fits the inlay; shorter
    // values get 8 pixels.
    font.setPixelSize(text.size() >= 4 ? 7 : 8);
    font.setLetterSpacing(QFont::AbsoluteSpacing, text.size() >= 4 ? -0.4 : 0);
    p.setFont(font);
    p.setPen(QColor(colours.text));
    p.drawText(inlay.adjusted(-2, -2, 2, 2), Qt::AlignCenter, text);
}

void PaintTopFace(QPainter& p, const QRectF& top, const Palette& colours) {
    const QColor body(colours.body);
    // The gradient's centre sits up and to the left of the face's centre. Pale bodies are
    // lightened only slightly so they do not wash out to white.
    QRadialGradient sheen(top.center() - QPointF(top.width() * 0.18, top.height() * 0.25), top.width() * 0.7);
    sheen.setColorAt(0.0, body.lighter(body.lightness() > 200 ? 104 : 135));
    sheen.setColorAt(1.0, body);
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(top);

    p.setBrush(QColor(colours.spot));
    // The rim wedges are painted after the face, so all six show on top.
    for (int k = 0; k < kSpots; ++k) p.drawPath(RimWedge(top, 30.0 + 60.0 * k, 0.74));

    const double inlayScale = 0.6;
    // The inlay is the face's ellipse shrunk to 60 percent about the same centre.
    const QRectF inlay(top.center().x() - top.width() / 2 * inlayScale, top.center().y() - top.height() / 2 * inlayScale,
                       top.width() * inlayScale, top.height() * inlayScale);
    p.setBrush(QColor(colours.inlay));
    p.setPen(QPen(QColor(colours.spot).darker(105), top.width() > 20 ? 0.8 : 0.5));
    p.drawEllipse(inlay);

    PaintValue(p, inlay, colours);

    // The dark outline comes last so it lies over the wedges' outer ends.
    p.setPen(QPen(QColor(0, 0, 0, 110), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(top);
}

}  // namespace

// Full chips are 35 by 23 with a 6-pixel edge, small chips 28 by 19 with a 4-pixel edge.
QSize ChipPainter::SizeOf(ChipSize size) { return size == ChipSize::Full ? QSize(35, 23) : QSize(28, 19); }

int ChipPainter::EdgeOf(ChipSize size) { return size == ChipSize::Full ? 6 : 4; }

QColor ChipPainter::BodyColour(std::int16_t denomination) { return QColor(PaletteOf(denomination).body); }

QColor ChipPainter::SpotColour(std::int16_t denomination) { return QColor(PaletteOf(denomination).spot); }

void ChipPainter::Paint(QPainter& painter, const QRectF& target, std::int16_t denomination, ChipSize size) {
    const Palette& colours = PaletteOf(denomination);
    const QSize natural = SizeOf(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    // Natural units are stretched to the target. A small chip drawn into 56 by 38 is scaled by 2
    // on each axis.
    painter.scale(target.width() / natural.width(), target.height() / natural.height());
    const double edge = EdgeOf(size);
    // The face leaves room for the edge below it. Full size gives a face of (0.5, 0.5, 34, 16) and
    // an edge reaching y 22.5.
    const QRectF top(0.5, 0.5, natural.width() - 1.0, natural.height() - edge - 1.0);
    PaintEdge(painter, top, edge, colours);
    PaintTopFace(painter, top, colours);
    painter.restore();
}

QPixmap ChipPainter::Picture(std::int16_t denomination, ChipSize size, qreal pixelRatio) {
    // At most 5 denominations x 2 sizes x the screens' ratios. Kept as images, which
    // may outlive the application object.
    static QHash<QString, QImage> cache;
    // The key joins the denomination, whether the chip is full size, and the ratio. Entries are
    // only ever added, never removed.
    const QString key = QStringLiteral("%1/%2/%3").arg(denomination).arg(size == ChipSize::Full).arg(pixelRatio);
    auto found = cache.constFind(key);
    if (found == cache.constEnd()) {
        const QSize natural = SizeOf(size);
        // QSize times qreal rounds each side, so a fractional ratio still gives a whole number of
        // pixels.
        QImage picture(natural * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(pixelRatio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        Paint(painter, QRectF(QPointF(0, 0), QSizeF(natural)), denomination, size);
        painter.end();
        found = cache.insert(key, picture);
    }
    // A new QPixmap is made from the cached image on every call.
    return QPixmap::fromImage(*found);
}

}  // namespace fw
