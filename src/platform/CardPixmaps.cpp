/*
 * Renders card faces and backs into pixmaps and keeps them in a cache whose cost is limited in
 * KiB, keyed by card, shown size and pixel ratio. Faces come from the deck SVG, which is loaded on
 * first use, and backs come from CardBackPainter. Either kind falls back to
 * CardPlaceholderPainter. A problem reaches the optional sink only once per object.
 */
#include "platform/CardPixmaps.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include "core/CardImages.h"
#include "platform/CardBackPainter.h"
#include "platform/CardNumbers.h"
#include "platform/CardPlaceholderPainter.h"
#include "platform/CardShape.h"

namespace fw {

namespace {
// Room for every face and back even at twice the design size (or pixel ratio).
constexpr int kDefaultCacheKiB = 8 * 1024;

QString MissingDeckMessage(const QString& file) {
    return QStringLiteral("The card pictures could not be read from %1, so plain cards are "
                          "shown instead. Installing the package kdegames-card-data-kf5 "
                          "brings the card faces back.")
        .arg(file);
}

QString MissingCardMessage(const QString& file, const QString& element) {
    return QStringLiteral("The card pictures in %1 have no picture named \"%2\", so a plain "
                          "card is shown in its place.")
        .arg(file, element);
}
}  // namespace

QString CardPixmaps::DefaultDeckFile() {
    return QStringLiteral("/usr/share/carddecks/svg-standard/standard.svgz");
}

CardPixmaps::CardPixmaps(QString deckFile) : m_deckFile(std::move(deckFile)) {
    m_cache.setMaxCost(kDefaultCacheKiB);
}

CardPixmaps::~CardPixmaps() = default;

bool CardPixmaps::checkDeckFile() {
    if (QFileInfo(m_deckFile).isFile()) return true;
    reportOnce(MissingDeckMessage(m_deckFile));
    return false;
}

void CardPixmaps::reportOnce(const QString& message) {
    if (m_problemReported) return;
    m_problemReported = true;
    if (m_problemSink) m_problemSink(message.toStdString());
}

QSvgRenderer* CardPixmaps::deck() {
    // The flag is set before loading, so a file that fails is tried only once and later calls
    // return null at once.
    if (!m_deckLoaded) {
        m_deckLoaded = true;
        auto renderer = std::make_unique<QSvgRenderer>(m_deckFile);
        if (renderer->isValid())
            m_deck = std::move(renderer);
        else
            reportOnce(MissingDeckMessage(m_deckFile));
    }
    return m_deck.get();
}

void CardPixmaps::paintFace(QPainter& painter, int card) {
    const QString element = QString::fromStdString(CardElementId(card));
    // An empty element id, from a number outside 1..52, skips the deck and goes straight to the
    // placeholder without a report.
    QSvgRenderer* renderer = element.isEmpty() ? nullptr : deck();
    if (renderer && renderer->elementExists(element)) {
        renderer->render(&painter, element, CardShape::Bounds());
        return;
    }
    if (renderer) reportOnce(MissingCardMessage(m_deckFile, element));
    CardPlaceholderPainter::Paint(painter, card, CardShape::Bounds());
}

QSize CardPixmaps::ShownSize(double scale) {
    return QSize(qRound(kCardWidth * scale), qRound(kCardHeight * scale));
}

QPixmap CardPixmaps::face(int card, qreal pixelRatio, double scale) {
    return cached(QStringLiteral("face %1").arg(card), pixelRatio, scale,
                  [&](QPainter& painter) { paintFace(painter, card); });
}

QPixmap CardPixmaps::back(int design, qreal pixelRatio, double scale) {
    return cached(QStringLiteral("back %1").arg(design), pixelRatio, scale, [&](QPainter& painter) {
        if (!CardBackPainter::Paint(painter, design, CardShape::Bounds()))
            CardPlaceholderPainter::Paint(painter, 0, CardShape::Bounds());
    });
}

QPixmap CardPixmaps::cached(const QString& what, qreal pixelRatio, double scale,
                            const std::function<void(QPainter&)>& paint) {
    const QSize shown = ShownSize(scale);
    // The shown size and the ratio are part of the key, so a new scale or screen builds a fresh
    // pixmap rather than reusing one. For example, card 5 shown at 100x140 on a ratio-2 screen is
    // keyed "face 5 100x140 @2".
    const QString key = what + QStringLiteral(" %1x%2 @").arg(shown.width()).arg(shown.height()) +
                        QString::number(pixelRatio);
    if (const QPixmap* hit = m_cache.object(key)) return *hit;

    const QSize pixels = (QSizeF(shown) * pixelRatio).toSize();
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // This scaling lets every painter draw in card units. The shown size is rounded, so the
        // two axis factors can differ slightly.
        painter.scale(double(shown.width()) / kCardWidth, double(shown.height()) / kCardHeight);
        paint(painter);
    }
    // The cost is the size in KiB at four bytes per pixel, at least 1, matching the KiB unit given
    // to setMaxCost. For example, 200x280 pixels cost 218.
    const int kib = qMax(1, pixels.width() * pixels.height() * 4 / 1024);
    // The cache owns the heap copy and may delete it to stay within budget, while the returned
    // copy stays valid.
    m_cache.insert(key, new QPixmap(picture), kib);
    return picture;
}

}  // namespace fw
