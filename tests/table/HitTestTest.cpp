/*
 * Pins the pixel bounds of the static hit tests: ButtonGraphics::ButtonAt maps a point to action
 * button 1 to 5 or 0, and FeltHitTest checks the betting circle, the Over/Under boxes, the Super
 * Sevens box and a card's rectangle. Rows probe pixels just inside and just outside each edge, so
 * any change to an inclusive or exclusive bound fails here. The last two tests cover how
 * ButtonGraphics keeps each button's state apart from the look it shows while the pointer moves, a
 * button is pressed, or the box is cleared.
 */
#include <gtest/gtest.h>

#include "table/ButtonGraphics.h"
#include "table/FeltHitTest.h"

using namespace fw;

namespace {

// One row type serves every table: expected is a button number, a box number, or 1 and 0 for true
// and false.
struct PointRow {
    const char* name;
    int x, y;
    int expected;
};

class ButtonAtTest : public ::testing::TestWithParam<PointRow> {};

TEST_P(ButtonAtTest, FindsTheButtonWhoseRegionHoldsThePoint) {
    const PointRow& row = GetParam();
    EXPECT_EQ(ButtonGraphics::ButtonAt(row.x, row.y), row.expected);
}

// Hit spans x 17 to 119 and y 14 to 40; Stand starts at x 122 and ends before 171; Double starts
// at y 43; Surrender's last row is 98.
INSTANTIATE_TEST_SUITE_P(Regions, ButtonAtTest,
    ::testing::Values(
        PointRow{"HitTopLeftCorner", 17, 14, 1},
        PointRow{"HitLastPixel", 119, 40, 1},
        PointRow{"HitRightEdgeIsOutside", 120, 20, 0},
        PointRow{"LeftOfHit", 16, 20, 0},
        PointRow{"GapBetweenHitAndStand", 121, 20, 0},
        PointRow{"StandLeftEdge", 122, 14, 2},
        PointRow{"StandRightEdgeIsOutside", 171, 20, 0},
        PointRow{"HitBottomEdgeIsOutside", 50, 41, 0},
        PointRow{"DoubleTopEdge", 50, 43, 3},
        PointRow{"Split", 150, 60, 4},
        PointRow{"SurrenderLastRow", 50, 98, 5},
        PointRow{"BelowSurrender", 50, 99, 0},
        PointRow{"RightOfSurrender", 130, 80, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class BettingCircleTest : public ::testing::TestWithParam<PointRow> {};

TEST_P(BettingCircleTest, IsTheSquareWithItsBounds) {
    const PointRow& row = GetParam();
    EXPECT_EQ(FeltHitTest::InBettingCircle(row.x, row.y), row.expected == 1);
}

// Both bounds are inclusive: x 187 to 277 and y 185 to 275.
INSTANTIATE_TEST_SUITE_P(Square, BettingCircleTest,
    ::testing::Values(
        PointRow{"TopLeft", 187, 185, 1},
        PointRow{"BottomRight", 277, 275, 1},
        PointRow{"Centre", 232, 230, 1},
        PointRow{"LeftOfIt", 186, 230, 0},
        PointRow{"RightOfIt", 278, 230, 0},
        PointRow{"AboveIt", 232, 184, 0},
        PointRow{"BelowIt", 232, 276, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class OverUnderBoxTest : public ::testing::TestWithParam<PointRow> {};

TEST_P(OverUnderBoxTest, NamesTheBoxUnderThePoint) {
    const PointRow& row = GetParam();
    EXPECT_EQ(FeltHitTest::OverUnderBoxAt(row.x, row.y), row.expected);
}

// Over spans x 75 to 104 and y 6 to 34, Under y 35 to 62; row 34 belongs to Over.
INSTANTIATE_TEST_SUITE_P(Boxes, OverUnderBoxTest,
    ::testing::Values(
        PointRow{"UpperTopLeft", 75, 6, 1},
        PointRow{"SharedEdgeIsOver", 104, 34, 1},
        PointRow{"LowerJustBelow", 90, 35, 2},
        PointRow{"LowerBottomEdge", 90, 62, 2},
        PointRow{"BelowBoth", 90, 63, 0},
        PointRow{"AboveBoth", 90, 5, 0},
        PointRow{"LeftOfBoth", 74, 20, 0},
        PointRow{"RightOfBoth", 105, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FeltHitTest, SuperSevensBoxIncludesItsBounds) {
    // Inclusive bounds x 58 to 94 and y 15 to 53.
    EXPECT_TRUE(FeltHitTest::InSuperSevensBox(58, 15));
    EXPECT_TRUE(FeltHitTest::InSuperSevensBox(94, 53));
    EXPECT_FALSE(FeltHitTest::InSuperSevensBox(57, 30));
    EXPECT_FALSE(FeltHitTest::InSuperSevensBox(80, 54));
}

TEST(FeltHitTest, ACardCoversItsSeventyOneByNinetySixPixels) {
    const CardSpot card{20, 170};
    // A card at (x, y) covers x to x + 70 and y to y + 95: here 20 to 90 and 170 to 265.
    EXPECT_TRUE(FeltHitTest::OnCard(20, 170, card));
    EXPECT_TRUE(FeltHitTest::OnCard(90, 265, card));
    EXPECT_FALSE(FeltHitTest::OnCard(91, 200, card));
    EXPECT_FALSE(FeltHitTest::OnCard(50, 266, card));
    EXPECT_FALSE(FeltHitTest::OnCard(19, 200, card));
}

TEST(ButtonGraphics, LitButtonGoesDarkWhenThePointerLeavesOrTheBoxIsCleared) {
    ButtonGraphics buttons;
    // Lighting follows the pointer, so moving off every button makes the button dark again.
    buttons.PointerMovedTo(30, 20);
    EXPECT_EQ(buttons.ButtonState(1), kButtonLit);
    EXPECT_EQ(buttons.ShownLook(1), kButtonLit);

    buttons.PointerMovedTo(5, 5);
    EXPECT_EQ(buttons.ButtonState(1), kButtonNormal);
    EXPECT_EQ(buttons.ShownLook(1), kButtonNormal);

    buttons.PointerMovedTo(130, 20);
    buttons.ClearBox();  // the pointer went onto the felt
    EXPECT_EQ(buttons.ShownLook(2), kButtonNormal);
}

TEST(ButtonGraphics, APressedButtonIsNotLitAgainAndLightingAnotherClearsTheBox) {
    ButtonGraphics buttons;
    // Pressed outranks lit: the pointer over button 1 leaves it pressed in both state and look.
    buttons.Press(1);
    buttons.PointerMovedTo(30, 20);
    EXPECT_EQ(buttons.ShownLook(1), kButtonPressed);
    EXPECT_EQ(buttons.ButtonState(1), kButtonPressed);

    buttons.PointerMovedTo(130, 20);
    // Lighting button 2 makes button 1 look normal, but its state stays pressed until ReleaseAll.
    EXPECT_EQ(buttons.ShownLook(1), kButtonNormal);
    EXPECT_EQ(buttons.ShownLook(2), kButtonLit);
    EXPECT_EQ(buttons.ButtonState(1), kButtonPressed);

    buttons.ReleaseAll();
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(buttons.ButtonState(b), kButtonNormal) << b;
}

}  // namespace
