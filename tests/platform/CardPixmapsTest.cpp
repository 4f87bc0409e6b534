/*
 * Tests CardPixmaps, which renders card faces and backs from a deck file at a given screen scale.
 * It keeps them in a cache bounded in KiB and falls back to the placeholder painter's pictures
 * when the deck, or a card in it, can't be read. Problems go to a sink set with setProblemSink,
 * and the tests count those messages. Comparisons are pixel counts from ImageChecks.h against
 * images drawn here by CardPlaceholderPainter.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <string>
#include <vector>

#include "doubles/TempFolder.h"
#include "core/CardImages.h"
#include "platform/CardBackPainter.h"
#include "platform/CardPixmaps.h"
#include "platform/CardPlaceholderPainter.h"
#include "platform/CardShape.h"
#include "ImageChecks.h"

namespace fw {
namespace {

using test::PixelsDiffering;
using test::PixelsOtherThan;

// Paints the placeholder for a card into a transparent, card-sized pixmap at scale 1. The checks
// that expect zero differing pixels need this to match what CardPixmaps draws, render hints
// included.
QImage PlaceholderImage(int card) {
    QPixmap picture(kCardWidth, kCardHeight);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    CardPlaceholderPainter::Paint(painter, card, CardShape::Bounds());
    painter.end();
    return picture.toImage();
}

TEST(CardPixmapsTest, FacesAreCardSizedDrawnAndDifferentFromEachOther) {
    CardPixmaps pixmaps;
    const QImage aceOfClubs = pixmaps.face(1, 1.0).toImage();
    const QImage kingOfSpades = pixmaps.face(52, 1.0).toImage();
    EXPECT_EQ(aceOfClubs.size(), QSize(kCardWidth, kCardHeight));
    // Faces are counted against white and against each other, so a blank or repeated picture
    // fails.
    EXPECT_GT(PixelsOtherThan(aceOfClubs, Qt::white), 400);
    EXPECT_GT(PixelsDiffering(aceOfClubs, kingOfSpades), 1000);
    // The real deck, not the stand-in we draw when it is missing.
    EXPECT_GT(PixelsDiffering(aceOfClubs, PlaceholderImage(1)), 500);
}

TEST(CardPixmapsTest, HighDensityScreensGetMorePixelsForTheSameCardSize) {
    CardPixmaps pixmaps;
    const QPixmap face = pixmaps.face(27, 2.0);
    // At scale 2 the pixmap has twice the pixels each way, but its device pixel ratio keeps the
    // laid-out size at one card.
    EXPECT_EQ(face.size(), QSize(2 * kCardWidth, 2 * kCardHeight));
    EXPECT_EQ(face.deviceIndependentSize().toSize(), QSize(kCardWidth, kCardHeight));
}

TEST(CardPixmapsTest, EveryBackDesignIsDrawnAndLooksUnlikeTheOthers) {
    CardPixmaps pixmaps;
    std::vector<QImage> backs;
    for (int design = CardBackPainter::kFirstDesign; design <= CardBackPainter::kLastDesign; ++design) {
        backs.push_back(pixmaps.back(design, 1.0).toImage());
        EXPECT_GT(PixelsOtherThan(backs.back(), Qt::white), 2500) << "design " << design;
    }
    const int quarterOfACard = kCardWidth * kCardHeight / 4;
    for (size_t a = 0; a < backs.size(); ++a)
        for (size_t b = a + 1; b < backs.size(); ++b)
            EXPECT_GT(PixelsDiffering(backs[a], backs[b]), quarterOfACard) << a + 1 << " vs " << b + 1;
}

TEST(CardPixmapsTest, AnUnknownBackDesignGivesTheStandInCard) {
    CardPixmaps pixmaps;
    // Designs 0 and 7 both come out exactly as the placeholder drawn for card 0.
    EXPECT_EQ(PixelsDiffering(pixmaps.back(7, 1.0).toImage(), PlaceholderImage(0)), 0);
    EXPECT_EQ(PixelsDiffering(pixmaps.back(0, 1.0).toImage(), PlaceholderImage(0)), 0);
}

struct BrokenDeckRow {
    const char* name;
    // Makes the broken deck file in the folder and answers its path.
    std::string (*make)(const test::TempFolder&);
};

class BrokenDeckTest : public ::testing::TestWithParam<BrokenDeckRow> {};

TEST_P(BrokenDeckTest, DrawsStandInCardsAndSaysSoOnce) {
    test::TempFolder folder;
    const QString deckFile = QString::fromStdString(GetParam().make(folder));
    CardPixmaps pixmaps(deckFile);
    std::vector<std::string> messages;
    pixmaps.setProblemSink([&](const std::string& message) { messages.push_back(message); });

    const QImage ace = pixmaps.face(1, 1.0).toImage();
    pixmaps.face(30, 1.0);
    pixmaps.face(52, 1.0);

    EXPECT_EQ(PixelsDiffering(ace, PlaceholderImage(1)), 0);
    // Three faces are asked for, yet exactly one message is expected, and it names the deck file's
    // path.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(deckFile.toStdString()), std::string::npos) << messages[0];
}

// The four rows break the deck in different ways: the path names nothing, names a folder, passes
// through a regular file as if it were a folder, or names a file whose contents are not SVG.
INSTANTIATE_TEST_SUITE_P(
    Decks, BrokenDeckTest,
    ::testing::Values(
        BrokenDeckRow{"Absent", [](const test::TempFolder& f) { return (f.Path() / "none.svgz").string(); }},
        BrokenDeckRow{"Folder", [](const test::TempFolder& f) { return f.Path().string(); }},
        BrokenDeckRow{"UnderARegularFile",
                      [](const test::TempFolder& f) { return (f.Write("plain", "x") / "deck.svgz").string(); }},
        BrokenDeckRow{"NotAPicture",
                      [](const test::TempFolder& f) { return f.Write("deck.svg", "<<not svg>>").string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardPixmapsTest, ADeckLackingOneCardStandsInForThatCardOnly) {
    test::TempFolder folder;
    const auto deck = folder.Write("deck.svg",
                                   "<svg xmlns='http://www.w3.org/2000/svg' width='71' height='96'>"
                                   "<rect id='1_club' x='0' y='0' width='71' height='96' fill='#00ff00'/></svg>");
    CardPixmaps pixmaps(QString::fromStdString(deck.string()));
    std::vector<std::string> messages;
    pixmaps.setProblemSink([&](const std::string& message) { messages.push_back(message); });

    // The deck holds only a green rectangle named 1_club, so face 1 is read from it while face 2
    // falls back to the placeholder.
    EXPECT_EQ(pixmaps.face(1, 1.0).toImage().pixelColor(35, 48), QColor(0, 255, 0));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(PixelsDiffering(pixmaps.face(2, 1.0).toImage(), PlaceholderImage(2)), 0);
    // Face 3 is missing too, yet no second message follows; the one message names 2_club, the
    // first missing card asked for.
    pixmaps.face(3, 1.0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("2_club"), std::string::npos) << messages[0];
}

TEST(CardPixmapsTest, CheckingThePresentDeckSaysNothing) {
    CardPixmaps pixmaps;
    std::vector<std::string> messages;
    pixmaps.setProblemSink([&](const std::string& message) { messages.push_back(message); });
    EXPECT_TRUE(pixmaps.checkDeckFile());
    EXPECT_TRUE(messages.empty());
}

TEST(CardPixmapsTest, TheCacheStaysWithinItsBoundAndShrinksWhenTheBoundIsLowered) {
    CardPixmaps pixmaps;
    for (int card = 1; card <= 52; ++card) pixmaps.face(card, 1.0);
    EXPECT_EQ(pixmaps.cachedPictures(), 52);

    // Four bytes a pixel, rounded down to whole KiB, so a limit of three such cards may hold fewer
    // than three pictures; hence the checks use at most.
    const int oneCardKiB = kCardWidth * kCardHeight * 4 / 1024;
    pixmaps.setCacheLimitKiB(3 * oneCardKiB);
    EXPECT_LE(pixmaps.cachedPictures(), 3);
    // Six backs are added after the limit is lowered, and the cache must still hold no more than 3
    // pictures within the limit.
    for (int design = 1; design <= 6; ++design) pixmaps.back(design, 1.0);
    EXPECT_LE(pixmaps.cachedPictures(), 3);
    EXPECT_LE(pixmaps.cachedKiB(), pixmaps.cacheLimitKiB());
    // Pictures dropped from the cache are drawn again, the same as before.
    EXPECT_EQ(PixelsDiffering(pixmaps.face(1, 1.0).toImage(), CardPixmaps().face(1, 1.0).toImage()), 0);
}

}  // namespace
}  // namespace fw
