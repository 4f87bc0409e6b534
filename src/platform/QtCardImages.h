#pragma once
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <array>
#include <map>
#include <memory>

#include "core/CardImages.h"
#include "platform/CardCanvas.h"
#include "platform/CardPixmaps.h"

namespace fw {

// The card-image layer: draws faces and backs onto the canvases the windows
// register for each surface. A card's face or back follows the status last set
// for its number; dealing shows the card travelling from the shoe first.
class QtCardImages : public CardImages {
public:
    explicit QtCardImages(QString deckFile = CardPixmaps::DefaultDeckFile());

    // A window hands over its canvas for a surface (nullptr withdraws it). A
    // canvas that is destroyed withdraws itself.
    void registerSurface(CardSurface surface, CardCanvas* canvas);
    CardCanvas* canvasFor(CardSurface surface) const;

    // Where dealt cards start on a surface; by default near its top-right corner.
    void setDealOrigin(CardSurface surface, const QPoint& topLeft);
    // 0 places dealt cards at once (tests).
    void setDealAnimationMs(int milliseconds) { m_dealAnimationMs = milliseconds; }
    int dealAnimationMs() const { return m_dealAnimationMs; }

    void setProblemSink(CardPixmaps::ProblemSink sink) { m_pixmaps->setProblemSink(std::move(sink)); }
    CardPixmaps& pixmaps() { return *m_pixmaps; }

    int cardStatus(int card) const;
    int currentBack() const { return m_currentBack; }
    // What the next drawing of that card number shows, at a pixel ratio and scale.
    QPixmap pictureOf(int card, qreal pixelRatio, double scale = 1.0);

    void InitializeDeck() override;
    void SetCardStatus(int card, int faceUp) override;
    void DealCard(CardSurface surface, int card, int x, int y) override;
    void DrawCard(CardSurface surface, int card, int x, int y) override;
    void SetCurrentBack(int back) override;
    void DrawBack(CardSurface surface, int back, int x, int y) override;

private:
    QPoint dealOrigin(CardSurface surface, const CardCanvas& canvas) const;
    void animateDeal(CardCanvas& canvas, const QPixmap& picture, const QPoint& from, const QPoint& to);
    // The card's look as it is now (face or the current back), at any size later.
    CardCanvas::PictureSource sourceOf(int card) const;
    CardCanvas::PictureSource backSource(int back) const;

    // Shared with the canvases' remembered drawings, which may outlive this layer.
    std::shared_ptr<CardPixmaps> m_pixmaps;
    std::map<CardSurface, QPointer<CardCanvas>> m_canvases;
    std::map<CardSurface, QPoint> m_dealOrigins;
    // Indexed by card number; numbers outside 1 to 52 keep no status.
    std::array<int, 53> m_faceUp{};
    int m_currentBack;
    int m_dealAnimationMs;
};

}  // namespace fw
