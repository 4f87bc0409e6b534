#pragma once
#include <QCache>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QPainter;
class QSvgRenderer;

namespace fw {

// The pictures of cards at the size they show: faces from the deck picture (read
// on first use, never before), our own backs, and a drawn stand-in when the deck
// picture is missing or lacks a card. Each is rendered for the table's scale (1 is
// the card's design size of 71 x 96) and the screen's pixel ratio, so it shows
// pixel for pixel. Pictures are kept in a cache of bounded size, keyed by what
// they show, their size and the pixel ratio.
class CardPixmaps {
public:
    // Told once, in a sentence the player can read, when the deck picture fails.
    using ProblemSink = std::function<void(const std::string& message)>;

    static QString DefaultDeckFile();

    explicit CardPixmaps(QString deckFile = DefaultDeckFile());
    ~CardPixmaps();

    void setProblemSink(ProblemSink sink) { m_problemSink = std::move(sink); }
    const QString& deckFile() const { return m_deckFile; }

    // A cheap look for the file (no reading); reports its absence once.
    bool checkDeckFile();

    // The picture's device-independent size is the shown size (ShownSize).
    QPixmap face(int card, qreal pixelRatio, double scale = 1.0);
    // An unknown design number gives the stand-in card.
    QPixmap back(int design, qreal pixelRatio, double scale = 1.0);
    // A card's size on screen at a scale, in device-independent pixels.
    static QSize ShownSize(double scale);

    // The cache's bound in KiB of picture memory; lowering it drops pictures at once.
    void setCacheLimitKiB(int kib) { m_cache.setMaxCost(kib); }
    int cacheLimitKiB() const { return static_cast<int>(m_cache.maxCost()); }
    int cachedPictures() const { return static_cast<int>(m_cache.count()); }
    int cachedKiB() const { return static_cast<int>(m_cache.totalCost()); }

private:
    QPixmap cached(const QString& key, qreal pixelRatio, double scale, const std::function<void(QPainter&)>& paint);
    void paintFace(QPainter& painter, int card);
    QSvgRenderer* deck();
    void reportOnce(const QString& message);

    QString m_deckFile;
    std::unique_ptr<QSvgRenderer> m_deck;
    bool m_deckLoaded = false;
    bool m_problemReported = false;
    ProblemSink m_problemSink;
    QCache<QString, QPixmap> m_cache;
};

}  // namespace fw
