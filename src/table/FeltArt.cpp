#include "table/FeltArt.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSysInfo>
#include <QtMath>

namespace fw {

namespace {

const QColor kGold(0xD9, 0xB8, 0x5C);
const QColor kPrint(0xE8, 0xD9, 0x9A, 200);

// The printed arcs share a centre far above the felt, as a real layout's do.
const QPointF kArcCentre(300, -250);
constexpr double kBlackjackRadius = 392;
constexpr double kInsuranceInner = 419;
constexpr double kInsuranceOuter = 443;

const QPointF kCircleCentre(232, 230);
constexpr double kCircleRadius = 44;

// A fixed pseudo-random value 0 to 12 for each pixel.
int GrainAt(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<int>(h % 13u);
}

// The grain repeats every kGrainTile pixels each way: far too fine a noise for the eye
// to find the repeat, and a tile of it lets a large felt be grained a row of bytes at a
// time instead of hashing every pixel at start-up. A multiple of 3 keeps the faint
// diagonal weave seamless.
constexpr int kGrainTile = 192;

// The grain as a shift for each byte of an RGB32 row (blue, green, red, unused), the
// green channel moved twice as far as red and blue.
std::vector<std::int8_t> GrainTileBytes() {
    std::vector<std::int8_t> tile(kGrainTile * kGrainTile * 4);
    for (int y = 0; y < kGrainTile; ++y)
        for (int x = 0; x < kGrainTile; ++x) {
            const int d = GrainAt(x, y) - 6 + (((x + y) % 3 == 0) ? 1 : 0);
            std::int8_t* px = &tile[(y * kGrainTile + x) * 4];
            px[0] = px[2] = static_cast<std::int8_t>(d / 2);
            px[1] = static_cast<std::int8_t>(d);
            px[3] = 0;
        }
    return tile;
}

// Adds the shifts to the bytes, each kept within 0 to 255.
void ShiftBytes(std::uint8_t* bytes, const std::int8_t* shifts, int count) {
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(std::clamp(bytes[i] + shifts[i], 0, 255));
}

// Design pixels of the felt onto the picture's own pixels.
void MapFelt(QPainter& p, const QImage& felt) {
    p.scale(double(felt.width()) / FeltArt::kFeltWidth, double(felt.height()) / FeltArt::kFeltHeight);
}

void PaintCloth(QImage& felt) {
    QPainter p(&felt);
    MapFelt(p, felt);
    QRadialGradient light(QPointF(290, 170), 420);
    light.setColorAt(0.0, QColor(0x1E, 0x84, 0x45));
    light.setColorAt(0.55, QColor(0x14, 0x6B, 0x36));
    light.setColorAt(1.0, QColor(0x0A, 0x3F, 0x1F));
    p.fillRect(QRectF(0, 0, FeltArt::kFeltWidth, FeltArt::kFeltHeight), light);
    p.end();

    // The nap of the cloth: a fine, fixed grain so every start looks the same.
    static_assert(QSysInfo::ByteOrder == QSysInfo::LittleEndian, "RGB32 bytes are read as blue, green, red");
    const std::vector<std::int8_t> grain = GrainTileBytes();
    const int width = felt.width();
    for (int y = 0; y < felt.height(); ++y) {
        std::uint8_t* line = felt.scanLine(y);
        const std::int8_t* row = &grain[(y % kGrainTile) * kGrainTile * 4];
        for (int x = 0; x < width; x += kGrainTile)
            ShiftBytes(line + x * 4, row, std::min(kGrainTile, width - x) * 4);
    }
}

void PaintVignette(QPainter& p) {
    const QPointF centre(318, 200);
    constexpr double radius = 430, clearShare = 0.6;
    QRadialGradient shade(centre, radius);
    shade.setColorAt(clearShare, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 120));
    // Only the ring outside the clear middle is shaded; the middle would cost as much
    // to paint and change nothing.
    QPainterPath ring;
    ring.addRect(QRectF(0, 0, FeltArt::kFeltWidth, FeltArt::kFeltHeight));
    ring.addEllipse(centre, radius * clearShare - 1, radius * clearShare - 1);
    p.fillPath(ring, shade);
}

void ArcText(QPainter& p, const QString& text, double radius, double centreDegrees, const QFont& font,
             const QColor& colour) {
    const QFontMetricsF metrics(font);
    const double total = metrics.horizontalAdvance(text);
    double angle = centreDegrees + qRadiansToDegrees(total / 2 / radius);  // start at the left end
    p.setFont(font);
    p.setPen(colour);
    for (const QChar ch : text) {
        const double w = metrics.horizontalAdvance(ch);
        const double mid = angle - qRadiansToDegrees(w / 2 / radius);
        const double a = qDegreesToRadians(mid);
        const QPointF at(kArcCentre.x() + radius * qCos(a), kArcCentre.y() + radius * qSin(a));
        p.save();
        p.translate(at);
        p.rotate(mid - 90);
        p.drawText(QPointF(-w / 2, metrics.ascent() / 2 - 1), QString(ch));
        p.restore();
        angle -= qRadiansToDegrees(w / radius);
    }
}

void PaintArc(QPainter& p, double radius, double fromDegrees, double toDegrees, const QPen& pen) {
    const QRectF box(kArcCentre.x() - radius, kArcCentre.y() - radius, 2 * radius, 2 * radius);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt counts angles anticlockwise; our degrees run clockwise from the right.
    p.drawArc(box, static_cast<int>(-toDegrees * 16), static_cast<int>((toDegrees - fromDegrees) * 16));
}

QFont PrintFont(int pixels, bool bold = true) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    return f;
}

void PaintPrintedLines(QPainter& p) {
    ArcText(p, QStringLiteral("BLACKJACK PAYS 3 TO 2"), kBlackjackRadius, 89, PrintFont(13), kPrint);

    const QPen band(QColor(kGold.red(), kGold.green(), kGold.blue(), 170), 1.4);
    PaintArc(p, kInsuranceInner, 62, 118, band);
    PaintArc(p, kInsuranceOuter, 63, 117, band);
    ArcText(p, QStringLiteral("INSURANCE PAYS 2 TO 1"), (kInsuranceInner + kInsuranceOuter) / 2, 90,
            PrintFont(10), QColor(0xE8, 0xD9, 0x9A, 150));
}

void PaintBettingCircle(QPainter& p) {
    p.setBrush(QColor(0, 0, 0, 38));
    p.setPen(Qt::NoPen);
    p.drawEllipse(kCircleCentre, kCircleRadius, kCircleRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xF2, 0xEA, 0xD0, 215), 2.2));
    p.drawEllipse(kCircleCentre, kCircleRadius, kCircleRadius);
    p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 160), 1.0));
    p.drawEllipse(kCircleCentre, kCircleRadius - 5, kCircleRadius - 5);

    // The red $ sign the player clicks to place the bet.
    QFont dollar(QStringLiteral("Liberation Serif"));
    dollar.setPixelSize(52);
    dollar.setBold(true);
    QPainterPath sign;
    const QFontMetricsF metrics(dollar);
    const double w = metrics.horizontalAdvance(QStringLiteral("$"));
    sign.addText(kCircleCentre + QPointF(-w / 2, metrics.ascent() / 2 - 6), dollar, QStringLiteral("$"));
    p.setPen(QPen(QColor(0, 0, 0, 110), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sign.translated(1.2, 1.2));
    QLinearGradient red(kCircleCentre - QPointF(0, 24), kCircleCentre + QPointF(0, 24));
    red.setColorAt(0, QColor(0xE5, 0x39, 0x35));
    red.setColorAt(1, QColor(0x9B, 0x10, 0x10));
    p.setPen(QPen(QColor(0x5A, 0x08, 0x08), 0.8));
    p.setBrush(red);
    p.drawPath(sign);
}

void PaintMaker(QPainter& p) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(15);
    f.setItalic(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 45));
    p.drawText(QRectF(191, 321, 170, 24), Qt::AlignCenter, QStringLiteral("Feltwise"));
    p.setPen(QColor(0xE8, 0xD9, 0x9A, 55));
    p.drawText(QRectF(190, 320, 170, 24), Qt::AlignCenter, QStringLiteral("Feltwise"));
}

QImage MakeFelt(const QSize& pixels) {
    QImage felt(pixels, QImage::Format_RGB32);
    PaintCloth(felt);
    QPainter p(&felt);
    MapFelt(p, felt);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintVignette(p);
    PaintPrintedLines(p);
    PaintBettingCircle(p);
    PaintMaker(p);
    return felt;
}

// A short, wide arrow in the lower part of its 32 x 34 box: the box's top reaches
// up to the dealer's cards, which the arrow must leave clear.
QPainterPath ArrowPath() {
    QPainterPath path;
    path.moveTo(11, 19);
    path.lineTo(21, 19);
    path.lineTo(21, 23);
    path.lineTo(28, 23);
    path.lineTo(16, 33);
    path.lineTo(4, 23);
    path.lineTo(11, 23);
    path.closeSubpath();
    return path;
}

}  // namespace

const QImage& FeltArt::Felt() {
    static const QImage felt = MakeFelt(QSize(kFeltWidth, kFeltHeight));
    return felt;
}

QImage FeltArt::FeltPicture(const QSize& pixels) {
    if (pixels == QSize(kFeltWidth, kFeltHeight)) return Felt();
    // Only the size the table shows at is kept: a new size replaces it.
    static QImage last;
    if (last.size() != pixels) last = MakeFelt(pixels);
    return last;
}

void FeltArt::PaintArrow(QPainter& painter, const QPointF& topLeft) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(topLeft);
    const QPainterPath path = ArrowPath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawPath(path.translated(1.5, 1.5));
    QLinearGradient gold(0, 19, 0, 33);
    gold.setColorAt(0, QColor(0xFF, 0xE8, 0x7A));
    gold.setColorAt(1, QColor(0xE0, 0xA8, 0x1E));
    painter.setBrush(gold);
    painter.setPen(QPen(QColor(0x6B, 0x4A, 0x05), 1.2));
    painter.drawPath(path);
    painter.restore();
}

void FeltArt::PaintPlate(QPainter& painter, const QRectF& area, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, QColor(0x10, 0x24, 0x18, 225));
    shade.setColorAt(1, QColor(0x06, 0x12, 0x0B, 235));
    painter.setBrush(shade);
    painter.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 200), 1.2));
    painter.drawRoundedRect(area, radius, radius);
    painter.setPen(QPen(QColor(255, 255, 255, 22), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(2, 2, -2, -2), radius - 1.5, radius - 1.5);
    painter.restore();
}

}  // namespace fw
