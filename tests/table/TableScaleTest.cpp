/*
 * Checks that the table widget scales its layout, hit areas, chip piles, card faces and canvases
 * by one factor when resized, with 642 x 439 as scale 1. Each test builds a TableWidget on fake
 * actions and real Qt card images, resizes it through ResizeTo, and then does one of two things.
 * It either compares child geometries with design rectangles multiplied by Times, or compares felt
 * pixels with a card face painted over a snapshot of the empty felt. Clicks are sent in widget
 * pixels, so doubled coordinates must reach the same design targets. A last free test checks
 * DesignScale rounding.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "FakeTableActions.h"
#include "core/ChipView.h"
#include "core/TableView.h"
#include "doubles/SimpleDoubles.h"
#include "engine/cChips.h"
#include "platform/CardCanvas.h"
#include "platform/QtCardImages.h"
#include "table/ActionPanel.h"
#include "table/BetChipPile.h"
#include "table/SideBetPanel.h"
#include "table/TableWidget.h"
#include "widgets/DesignScale.h"

using namespace fw;

namespace {

// Multiplies corner and size by an integer factor, so (5, 2, 637, 437) at 2 gives (10, 4, 1274,
// 874); whole factors leave nothing to round.
QRect Times(const QRect& design, int factor) { return {design.topLeft() * factor, design.size() * factor}; }

// Returns -1 on a size mismatch so that it can never read as a perfect match of 0; both images go
// to ARGB32 first so that a difference in format alone counts nothing.
int PixelsDiffering(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32), right = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) differing += left.pixel(x, y) != right.pixel(x, y);
    return differing;
}

class TableScaleTest : public ::testing::Test {
protected:
    test::ScriptedRandomness random;
    test::FakeTableActions round;
    // Declared after random and round, so both are constructed before the widget that takes them.
    TableWidget table{random};
    QtCardImages cards;

    void SetUp() override {
        table.setActions(&round);
        // With no deal animation, DrawCard paints at once and a snapshot taken right after it
        // already holds the card.
        cards.setDealAnimationMs(0);
        // Ties the card images to this table's canvases, so DrawCard on CardSurface::Felt lands on
        // table.felt().
        table.registerSurfaces(cards);
        table.show();
        // Lets the show and resize events run so the child geometries are laid out before any test
        // reads them.
        QApplication::processEvents();
    }

    void ResizeTo(const QSize& size) {
        table.resize(size);
        QApplication::processEvents();
    }

    QWidget* Child(const char* name) {
        QWidget* child = table.findChild<QWidget*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, with the name streamed, so the failure message says which
        // child was not found.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // What a card face looks like drawn on the felt at a place in the widget's pixels.
    QImage FaceOnFelt(const QImage& feltBefore, const QPixmap& face, const QPoint& at) {
        // Starts from the felt under the face and paints the face on it, so any transparent pixels
        // of the face show the same felt the real drawing shows.
        QImage expected = feltBefore.copy(QRect(at, face.size()));
        QPainter(&expected).drawPixmap(0, 0, face);
        return expected;
    }
};

TEST_F(TableScaleTest, AtTheDesignSizeNothingMoves) {
    // The widget opens at its design size, where the scale is exactly 1 and children sit at their
    // design rectangles.
    EXPECT_EQ(table.size(), QSize(642, 439));
    EXPECT_DOUBLE_EQ(table.scale(), 1.0);
    EXPECT_EQ(Child("picFelt")->geometry(), QRect(5, 2, 637, 437));
    EXPECT_EQ(Child("picAction")->geometry(), QRect(0, 324, 190, 123));
}

TEST_F(TableScaleTest, AtTwiceTheSizeEveryControlLiesAtTwiceItsDesignRectangle) {
    ResizeTo(TableWidget::SizeAt(2.0));
    EXPECT_DOUBLE_EQ(table.scale(), 2.0);
    const struct {
        const char* name;
        QRect design;
    } rows[] = {
        {"picFelt", {5, 2, 637, 437}},       {"picStatus", {419, 0, 229, 148}},
        {"picAction", {0, 324, 190, 123}},   {"picChipArea", {356, 279, 277, 261}},
        {"PicDeckStatus", {79, 110, 109, 17}}, {"lblCurrentBet", {100, 113, 170, 19}},
        {"lblCurrentStatus", {8, 7, 202, 21}}, {"PicOU", {184, 362, 114, 68}},
        {"lblBetAmount_OU", {4, 17, 68, 16}},  {"shpCutCard", {15, 35, 71, 96}},
    };
    for (const auto& row : rows) EXPECT_EQ(Child(row.name)->geometry(), Times(row.design, 2)) << row.name;
}

TEST_F(TableScaleTest, SpareRoomIsSharedOnBothSidesAndTheTableKeepsItsProportions) {
    // 200 extra pixels of width cannot raise the scale, because the height still fits only 2; the
    // felt moves right by half the spare, 100.
    ResizeTo(TableWidget::SizeAt(2.0) + QSize(200, 0));
    EXPECT_DOUBLE_EQ(table.scale(), 2.0);
    EXPECT_EQ(Child("picFelt")->geometry(), Times(QRect(5, 2, 637, 437), 2).translated(100, 0));
    // Likewise, 60 extra pixels of height are split, so the felt moves down by 30.
    ResizeTo(TableWidget::SizeAt(2.0) + QSize(0, 60));
    EXPECT_DOUBLE_EQ(table.scale(), 2.0);
    EXPECT_EQ(Child("picFelt")->geometry(), Times(QRect(5, 2, 637, 437), 2).translated(0, 30));
}

TEST_F(TableScaleTest, TheBettingCirclesHitAreaFollowsTheScale) {
    ResizeTo(TableWidget::SizeAt(2.0));
    // Design (115, 115) is bare felt, where a click deals a new hand; (230, 230) is the $.
    QTest::mouseClick(table.felt(), Qt::LeftButton, {}, QPoint(230, 230));
    QTest::mouseClick(table.felt(), Qt::LeftButton, {}, QPoint(460, 460));
    // NewHand before PlaceBet shows that the first click hit bare felt and the second hit the
    // circle, each at twice its design point.
    EXPECT_EQ(round.Calls(), "NewHand PlaceBet");
}

TEST_F(TableScaleTest, ActionButtonsAndSideBetBoxesAnswerAtTheirScaledPlaces) {
    ResizeTo(TableWidget::SizeAt(2.0));
    QWidget* box = table.actionPanel();
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(280, 40));  // Stand, design (140, 20)
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(280, 40));
    round.sideBetRule = 3;
    table.tableView().SetSideBetAreaVisible(SideBetArea::OverUnder, true);
    // Panel pixel (180, 100) is design (90, 50), the lower mark place, hence ChooseOverUnder(2);
    // design (90, 20) gives 1 in the unscaled test.
    QTest::mouseClick(table.sideBetPanel(SideBetArea::OverUnder), Qt::LeftButton, {}, QPoint(180, 100));
    EXPECT_EQ(round.Calls(), "ActionButtonUp(2,0) ChooseOverUnder(2) RaiseSideBet");
}

TEST_F(TableScaleTest, BetChipsLieAtTwiceTheirPlaces) {
    ResizeTo(TableWidget::SizeAt(2.0));
    cChips bet;
    bet.AddGreedy(10);  // two 5-chips
    table.chipView().DrawBettedChips(bet);
    auto* pile = table.pile(BetSpot::Circle, 5);
    // Design place (235, 230) less the (5, 3) chip offset, with two chips rising 3: (230, 224, 28,
    // 22), doubled to (460, 448, 56, 44).
    EXPECT_EQ(pile->geometry(), Times(QRect(235 - 5, 230 - 3 - 3, 28, 19 + 3), 2));
}

TEST_F(TableScaleTest, CardsAreRenderedAtTheSizeTheyShow) {
    ResizeTo(TableWidget::SizeAt(2.0));
    CardCanvas& felt = *table.felt();
    felt.clear();
    const QImage before = felt.snapshot();
    cards.SetCardStatus(1, 1);
    // Design (20, 170) must land at felt pixel (40, 340) at scale 2.
    cards.DrawCard(CardSurface::Felt, 1, 20, 170);

    const QPixmap face = cards.pixmaps().face(1, 1.0, 2.0);
    // 142 x 192 is twice 71 x 96, a face built at the shown size.
    EXPECT_EQ(face.size(), QSize(142, 192));
    // Zero differing pixels means the card was painted with the 2x face at the doubled place.
    EXPECT_EQ(PixelsDiffering(felt.snapshot().copy(QRect(40, 340, 142, 192)), FaceOnFelt(before, face, {40, 340})), 0);
}

TEST_F(TableScaleTest, GrowingDrawsTheCardsAgainAtTheNewSize) {
    cards.SetCardStatus(14, 1);
    // The card is drawn at scale 1 first, so the resize itself must redraw it at (190, 120), twice
    // (95, 60), with the larger face.
    cards.DrawCard(CardSurface::Felt, 14, 95, 60);
    ResizeTo(TableWidget::SizeAt(2.0));

    CardCanvas& felt = *table.felt();
    const QImage drawn = felt.snapshot();
    // The cleared felt at the new size is the background for the expected image.
    felt.clear();
    const QPixmap face = cards.pixmaps().face(14, 1.0, 2.0);
    EXPECT_EQ(PixelsDiffering(drawn.copy(QRect(190, 120, 142, 192)), FaceOnFelt(felt.snapshot(), face, {190, 120})), 0);
}

TEST_F(TableScaleTest, TheFeltPictureIsDrawnForTheShownSize) {
    ResizeTo(TableWidget::SizeAt(2.0));
    table.felt()->clear();
    // Both canvases are backed at the shown size: 1274 x 874 is twice 637 x 437, and 554 x 522 is
    // twice 277 x 261.
    EXPECT_EQ(table.felt()->snapshot().size(), QSize(1274, 874));
    EXPECT_EQ(table.chipArea()->snapshot().size(), QSize(554, 522));
}

TEST(DesignScaleRounding, EdgesRoundOnTheirOwnSoNeighboursStayNeighbours) {
    const QRect left = DesignScale::Scaled(QRect(0, 0, 3, 3), 1.5);
    const QRect right = DesignScale::Scaled(QRect(3, 0, 3, 3), 1.5);
    // Design x 3 is the first rectangle's right border and the second's left. At 1.5 it becomes
    // 4.5 for both, and rounding each edge from its own design value makes the two meet with no
    // gap or overlap.
    EXPECT_EQ(left.right() + 1, right.left());
    EXPECT_EQ(DesignScale::Scaled(QRect(10, 20, 30, 40), 2.0), QRect(20, 40, 60, 80));
}

}  // namespace
