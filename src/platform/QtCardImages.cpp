/*
 * Draws card faces and backs onto the canvas each surface has registered, and animates dealt
 * cards. Canvases are kept through QPointer, so one that is destroyed reads as null and draws on
 * it do nothing. Each drawing hands the canvas a picture source, a closure holding a weak
 * reference to the shared pixmap cache, so the canvas can redraw at another scale later and gets
 * an empty pixmap once the cache is gone. Dealing first floats a rendered picture from the deal
 * origin to the target inside a loop that drops user input, then commits the card's real drawing.
 */
#include "platform/QtCardImages.h"

#include <QEasingCurve>
#include <QVariantAnimation>

#include "platform/AnimationTimings.h"
#include "platform/CardBackPainter.h"
#include "platform/InputBlockingLoop.h"
#include "widgets/DesignScale.h"

namespace fw {

namespace {
constexpr int kDefaultBack = CardBackPainter::kFirstDesign;
// Distance of the default deal origin from a surface's top-right corner.
constexpr int kShoeMargin = 12;

bool IsCardNumber(int card) { return card >= 1 && card <= 52; }
}  // namespace

QtCardImages::QtCardImages(QString deckFile)
    : m_pixmaps(std::make_shared<CardPixmaps>(std::move(deckFile))), m_currentBack(kDefaultBack), m_dealAnimationMs(kDealAnimationMs) {
    // Every card number starts face up.
    m_faceUp.fill(1);
}

void QtCardImages::registerSurface(CardSurface surface, CardCanvas* canvas) {
    m_canvases[surface] = canvas;
}

CardCanvas* QtCardImages::canvasFor(CardSurface surface) const {
    const auto found = m_canvases.find(surface);
    return found == m_canvases.end() ? nullptr : found->second.data();
}

void QtCardImages::setDealOrigin(CardSurface surface, const QPoint& topLeft) {
    m_dealOrigins[surface] = topLeft;
}

QPoint QtCardImages::dealOrigin(CardSurface surface, const CardCanvas& canvas) const {
    const auto found = m_dealOrigins.find(surface);
    if (found != m_dealOrigins.end()) return found->second;
    const QSize design = DesignScale::DesignSize(&canvas);
    // With no origin set, the card sits kShoeMargin pixels in from the top edge and its right edge
    // kShoeMargin pixels in from the design's right edge.
    return QPoint(design.width() - kCardWidth - kShoeMargin, kShoeMargin);
}

// Numbers outside 1 to 52 count as face up, so they are drawn as faces.
int QtCardImages::cardStatus(int card) const { return IsCardNumber(card) ? m_faceUp[card] : 1; }

QPixmap QtCardImages::pictureOf(int card, qreal pixelRatio, double scale) {
    if (cardStatus(card) != 0) return m_pixmaps->face(card, pixelRatio, scale);
    return m_pixmaps->back(m_currentBack, pixelRatio, scale);
}

CardCanvas::PictureSource QtCardImages::sourceOf(int card) const {
    // The look is fixed when the source is made: a later SetCardStatus or SetCurrentBack does not
    // change a drawing already placed.
    if (cardStatus(card) == 0) return backSource(m_currentBack);
    // A weak reference keeps remembered drawings from holding the cache alive; once it is gone
    // they draw an empty pixmap.
    return [pixmaps = std::weak_ptr<CardPixmaps>(m_pixmaps), card](double scale, qreal ratio) {
        const auto shared = pixmaps.lock();
        return shared ? shared->face(card, ratio, scale) : QPixmap();
    };
}

CardCanvas::PictureSource QtCardImages::backSource(int back) const {
    return [pixmaps = std::weak_ptr<CardPixmaps>(m_pixmaps), back](double scale, qreal ratio) {
        const auto shared = pixmaps.lock();
        return shared ? shared->back(back, ratio, scale) : QPixmap();
    };
}

void QtCardImages::InitializeDeck() {
    // The deck picture itself is read on the first card drawn; here only its
    // presence is checked so a missing deck is told about at once.
    m_pixmaps->checkDeckFile();
}

void QtCardImages::SetCardStatus(int card, int faceUp) {
    // Any nonzero value is stored as 1.
    if (IsCardNumber(card)) m_faceUp[card] = faceUp != 0 ? 1 : 0;
}

void QtCardImages::SetCurrentBack(int back) {
    // An unknown design is ignored and the previous back kept.
    if (CardBackPainter::IsDesign(back)) m_currentBack = back;
}

void QtCardImages::DrawCard(CardSurface surface, int card, int x, int y) {
    CardCanvas* canvas = canvasFor(surface);
    if (!canvas) return;
    canvas->drawPicture(QPoint(x, y), sourceOf(card));
}

void QtCardImages::DrawBack(CardSurface surface, int back, int x, int y) {
    CardCanvas* canvas = canvasFor(surface);
    if (!canvas) return;
    canvas->drawPicture(QPoint(x, y), backSource(back));
}

void QtCardImages::DealCard(CardSurface surface, int card, int x, int y) {
    CardCanvas* canvas = canvasFor(surface);
    if (!canvas) return;
    // Rendered once at the canvas's ratio and scale for the journey; the final drawing uses a
    // source that can render again later.
    const QPixmap picture = pictureOf(card, canvas->devicePixelRatioF(), canvas->scale());
    const QPoint target(x, y);
    // A hidden window has nobody to show the journey to.
    if (m_dealAnimationMs > 0 && canvas->isVisible()) {
        // The nested loop in animateDeal lets other events run, so the canvas may be deleted
        // meanwhile; the guard then stops any further drawing on it.
        QPointer<CardCanvas> guard(canvas);
        animateDeal(*canvas, picture, dealOrigin(surface, *canvas), target);
        if (!guard) return;
    }
    canvas->drawPicture(target, sourceOf(card));
    canvas->hideFloating();
}

void QtCardImages::animateDeal(CardCanvas& canvas, const QPixmap& picture, const QPoint& from,
                               const QPoint& to) {
    // Both objects live on the stack; exec() blocks until the animation finishes or the canvas is
    // destroyed, with user input dropped meanwhile.
    InputBlockingLoop loop;
    QVariantAnimation journey;
    journey.setStartValue(QPointF(from));
    journey.setEndValue(QPointF(to));
    journey.setDuration(m_dealAnimationMs);
    // OutCubic starts fast and slows as the card settles into place.
    journey.setEasingCurve(QEasingCurve::OutCubic);
    // The lambda holds picture and canvas by reference, which is sound only because the loop below
    // keeps this frame alive; with canvas as context it is disconnected if the canvas dies.
    QObject::connect(&journey, &QVariantAnimation::valueChanged, &canvas, [&](const QVariant& at) {
        canvas.showFloating(picture, at.toPointF().toPoint());
    });
    QObject::connect(&journey, &QAbstractAnimation::finished, &loop, &InputBlockingLoop::quit);
    // Ends the wait at once if the canvas goes away mid-journey instead of waiting out the
    // animation.
    QObject::connect(&canvas, &QObject::destroyed, &loop, &InputBlockingLoop::quit);
    journey.start();
    loop.exec();
}

}  // namespace fw
