/*
 * Exercises CardCanvas, a widget that keeps everything drawn on it in a retained picture.
 * snapshot() returns that picture, while grab() shows what the window actually paints, including a
 * floating picture laid on top. The fixture sizes the canvas, sets the felt colour, clears to it
 * and shows it, in that order, so every fixture test starts from a plain felt area.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>

#include "platform/CardCanvas.h"

namespace fw {
namespace {

const QColor kFelt(0, 110, 40);

QPixmap Square(const QColor& colour) {
    QPixmap square(20, 20);
    square.fill(colour);
    return square;
}

class CardCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.resize(200, 150);
        canvas.setBackground(kFelt);
        canvas.clear();
        canvas.show();
    }
    // What the window shows, as painted by the canvas itself.
    QColor shownAt(int x, int y) { return canvas.grab().toImage().pixelColor(x, y); }

    CardCanvas canvas;
};

TEST_F(CardCanvasTest, KeepsItsDrawingWhenHiddenAndShownAgain) {
    canvas.drawPixmap(QPoint(10, 10), Square(Qt::red));
    canvas.hide();
    canvas.show();
    EXPECT_EQ(shownAt(15, 15), QColor(Qt::red));
    EXPECT_EQ(shownAt(50, 50), kFelt);
}

TEST_F(CardCanvasTest, ClearingLeavesOnlyTheBackground) {
    canvas.drawPixmap(QPoint(10, 10), Square(Qt::red));
    canvas.fill(QRect(100, 100, 10, 10), Qt::blue);
    canvas.clear();
    EXPECT_EQ(shownAt(15, 15), kFelt);
    EXPECT_EQ(shownAt(105, 105), kFelt);
}

TEST_F(CardCanvasTest, ANewBackgroundShowsAtTheNextClear) {
    canvas.setBackground(Qt::darkBlue);
    EXPECT_EQ(shownAt(5, 5), kFelt);
    canvas.clear();
    EXPECT_EQ(shownAt(5, 5), QColor(Qt::darkBlue));
}

TEST_F(CardCanvasTest, GrowingKeepsWhatWasDrawn) {
    canvas.drawPixmap(QPoint(10, 10), Square(Qt::red));
    // Growing adds felt-coloured area around the existing drawing; (280, 230) lies outside the
    // first 200 by 150.
    canvas.resize(300, 250);
    EXPECT_EQ(shownAt(15, 15), QColor(Qt::red));
    EXPECT_EQ(shownAt(280, 230), kFelt);
}

TEST_F(CardCanvasTest, AFloatingPictureShowsAboveTheDrawingWithoutJoiningIt) {
    canvas.drawPixmap(QPoint(10, 10), Square(Qt::red));
    canvas.showFloating(Square(Qt::yellow), QPoint(5, 5));
    EXPECT_EQ(shownAt(15, 15), QColor(Qt::yellow));
    // snapshot() holds only the retained drawing, so the red square under the yellow floating one
    // is still there.
    EXPECT_EQ(canvas.snapshot().pixelColor(15, 15), QColor(Qt::red));
    canvas.hideFloating();
    EXPECT_EQ(shownAt(15, 15), QColor(Qt::red));
}

TEST_F(CardCanvasTest, FreeDrawingLandsInTheKeptPicture) {
    canvas.draw([](QPainter& painter) { painter.fillRect(QRect(0, 0, 4, 4), Qt::magenta); });
    EXPECT_EQ(canvas.snapshot().pixelColor(2, 2), QColor(Qt::magenta));
    EXPECT_EQ(shownAt(2, 2), QColor(Qt::magenta));
}

// A zero-sized canvas has a null snapshot and takes clear and drawing without effect. Once
// resized, with a background set before the clear, it draws normally.
TEST(CardCanvasSizeTest, DrawingBeforeTheAreaHasASizeIsHarmless) {
    CardCanvas canvas;
    canvas.resize(0, 0);
    canvas.clear();
    canvas.drawPixmap(QPoint(0, 0), Square(Qt::red));
    EXPECT_TRUE(canvas.snapshot().isNull());
    canvas.resize(30, 30);
    canvas.setBackground(kFelt);
    canvas.clear();
    canvas.drawPixmap(QPoint(0, 0), Square(Qt::red));
    EXPECT_EQ(canvas.snapshot().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(canvas.snapshot().pixelColor(25, 25), kFelt);
}

}  // namespace
}  // namespace fw
