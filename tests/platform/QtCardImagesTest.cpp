/*
 * Tests QtCardImages, which draws cards onto the CardCanvas registered for each CardSurface. A
 * card is drawn face up or shows the current back according to the status set for its card number.
 * DealCard may animate the card to its place first; the fixture sets that time to 0 and the
 * animated rows to 30 ms. Results are checked by cutting one card out of the canvas snapshot where
 * it was drawn and matching it against the face or back composed on felt.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

#include "core/CardImages.h"
#include "platform/CardCanvas.h"
#include "platform/QtCardImages.h"
#include "ImageChecks.h"

namespace fw {
namespace {

using test::OnBackground;
using test::PixelsDiffering;

const QColor kFelt(0, 110, 40);

class QtCardImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        felt.resize(400, 300);
        felt.setBackground(kFelt);
        felt.clear();
        felt.show();
        cards.setDealAnimationMs(0);
        cards.registerSurface(CardSurface::Felt, &felt);
    }
    QImage cardAt(int x, int y) const { return felt.snapshot().copy(x, y, kCardWidth, kCardHeight); }
    // Pixmaps may be partly transparent, so the expected pictures are laid on the felt colour
    // before comparing with the canvas.
    QImage faceOf(int card) { return OnBackground(cards.pixmaps().face(card, 1.0), kFelt); }
    QImage backOf(int design) { return OnBackground(cards.pixmaps().back(design, 1.0), kFelt); }

    CardCanvas felt;
    QtCardImages cards;
};

struct DealRow {
    const char* name;
    int faceUp;
    bool animated;
};

class DealCardTest : public QtCardImagesTest, public ::testing::WithParamInterface<DealRow> {};

TEST_P(DealCardTest, LeavesTheCardAtItsPlaceShowingFaceOrBackByItsStatus) {
    cards.SetCurrentBack(4);
    cards.setDealAnimationMs(GetParam().animated ? 30 : 0);
    cards.SetCardStatus(17, GetParam().faceUp);
    cards.DealCard(CardSurface::Felt, 17, 30, 40);
    const QImage expected = GetParam().faceUp ? faceOf(17) : backOf(4);
    EXPECT_EQ(PixelsDiffering(cardAt(30, 40), expected), 0);
    // Nothing is left hovering after the journey.
    EXPECT_EQ(PixelsDiffering(felt.grab().toImage(), felt.snapshot()), 0);
}

INSTANTIATE_TEST_SUITE_P(Statuses, DealCardTest,
                         ::testing::Values(DealRow{"FaceUp", 1, false}, DealRow{"FaceDown", 0, false},
                                           DealRow{"FaceUpAnimated", 1, true},
                                           DealRow{"FaceDownAnimated", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtCardImagesTest, TurningTheHoleCardOverRedrawsItsFaceInPlace) {
    cards.SetCardStatus(40, 0);
    cards.DealCard(CardSurface::Felt, 40, 100, 20);
    EXPECT_EQ(PixelsDiffering(cardAt(100, 20), backOf(cards.currentBack())), 0);
    cards.SetCardStatus(40, 1);
    cards.DrawCard(CardSurface::Felt, 40, 100, 20);
    // DrawCard paints the face over the back already there without clearing it, so the expected
    // picture is the back with the face drawn over it.
    QImage faceOverBack = backOf(cards.currentBack());
    QPainter(&faceOverBack).drawPixmap(QPoint(0, 0), cards.pixmaps().face(40, 1.0));
    EXPECT_EQ(PixelsDiffering(cardAt(100, 20), faceOverBack), 0);
}

TEST_F(QtCardImagesTest, TheStatusBelongsToTheCardNumberAlone) {
    cards.SetCardStatus(5, 0);
    cards.DrawCard(CardSurface::Felt, 6, 0, 0);
    cards.DrawCard(CardSurface::Felt, 5, 100, 0);
    EXPECT_EQ(PixelsDiffering(cardAt(0, 0), faceOf(6)), 0);
    EXPECT_EQ(PixelsDiffering(cardAt(100, 0), backOf(cards.currentBack())), 0);
}

TEST_F(QtCardImagesTest, FaceDownCardsShowTheChosenBackAndAnUnknownChoiceKeepsIt) {
    cards.SetCurrentBack(2);
    // 9 is not taken, so design 2 remains the current back.
    cards.SetCurrentBack(9);
    cards.SetCardStatus(1, 0);
    cards.DrawCard(CardSurface::Felt, 1, 10, 10);
    EXPECT_EQ(PixelsDiffering(cardAt(10, 10), backOf(2)), 0);
}

TEST_F(QtCardImagesTest, DrawBackDrawsTheAskedDesignWhateverTheCurrentBack) {
    cards.SetCurrentBack(1);
    cards.DrawBack(CardSurface::Felt, 6, 200, 100);
    EXPECT_EQ(PixelsDiffering(cardAt(200, 100), backOf(6)), 0);
}

TEST_F(QtCardImagesTest, EachSurfaceDrawsOnItsOwnCanvas) {
    CardCanvas chipArea;
    chipArea.resize(277, 261);
    chipArea.setBackground(Qt::black);
    chipArea.clear();
    cards.registerSurface(CardSurface::ChipArea, &chipArea);
    const QImage feltBefore = felt.snapshot();
    // The card is placed so that its pixels from (56, 79) onward land at the chip area's origin.
    cards.DrawCard(CardSurface::ChipArea, 3, -56, -79);
    EXPECT_EQ(PixelsDiffering(felt.snapshot(), feltBefore), 0);
    // Only the card's lower right corner reaches into the chip area.
    const QImage corner = OnBackground(cards.pixmaps().face(3, 1.0), Qt::black).copy(56, 79, 15, 17);
    EXPECT_EQ(PixelsDiffering(chipArea.snapshot().copy(0, 0, 15, 17), corner), 0);
    // (20, 20) lies past that corner, so the black background must still show there.
    EXPECT_EQ(chipArea.snapshot().pixelColor(20, 20), QColor(Qt::black));
}

TEST_F(QtCardImagesTest, DrawingOnASurfaceWithoutCanvasOrWhoseCanvasIsGoneDoesNothing) {
    auto flash = std::make_unique<CardCanvas>();
    cards.registerSurface(CardSurface::FlashCards, flash.get());
    // The canvas is destroyed after registration, and canvasFor must then answer null rather than
    // a dangling pointer.
    flash.reset();
    EXPECT_EQ(cards.canvasFor(CardSurface::FlashCards), nullptr);
    const QImage feltBefore = felt.snapshot();
    cards.DealCard(CardSurface::FlashCards, 1, 0, 0);
    // Drills and Options were never registered on this object, and all three calls must leave the
    // felt untouched.
    cards.DrawCard(CardSurface::Drills, 1, 0, 0);
    cards.DrawBack(CardSurface::Options, 1, 0, 0);
    EXPECT_EQ(PixelsDiffering(felt.snapshot(), feltBefore), 0);
}

TEST_F(QtCardImagesTest, InitializingTellsOfAMissingDeckAtOnce) {
    QtCardImages missing(QStringLiteral("/nonexistent/deck.svgz"));
    int messages = 0;
    missing.setProblemSink([&](const std::string&) { ++messages; });
    // InitializeDeck reports the missing deck once, and drawing a card afterwards adds no second
    // message.
    missing.InitializeDeck();
    EXPECT_EQ(messages, 1);
    missing.registerSurface(CardSurface::Felt, &felt);
    missing.DrawCard(CardSurface::Felt, 12, 0, 0);
    EXPECT_EQ(messages, 1);
}

}  // namespace
}  // namespace fw
