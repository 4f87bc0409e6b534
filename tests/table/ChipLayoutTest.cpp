/*
 * Tests where chips are drawn. ChipStackLayout lays out the player's chip stacks, adds a small
 * random nudge to the left, reports the top of each stack and maps a point to the stack under it.
 * BetChipLayout turns the chips on a bet spot into one pile for each denomination at fixed places.
 * Randomness comes from a scripted double, so the positions are exact.
 */
#include <gtest/gtest.h>

#include "doubles/SimpleDoubles.h"
#include "table/BetChipLayout.h"
#include "table/ChipStackLayout.h"
#include "engine/cChips.h"

using namespace fw;

namespace {

// n chips of each value are added one at a time.
cChips ChipsOf(std::initializer_list<std::pair<std::int16_t, int>> counts) {
    cChips chips;
    for (auto [value, n] : counts) {
        for (int i = 0; i < n; ++i) chips.AddValue(value);
    }
    return chips;
}

TEST(ChipStackLayout, StacksRiseSixPixelsPerChipNudgedOneOrTwoLeft) {
    test::ScriptedRandomness random;
    // Three scripted values are given for the three chips. The expected x values show nudges of 2,
    // 1 and 1 pixels.
    random.script = {0.0f, 0.5f, 0.999f};
    ChipStackLayout layout;
    const auto placed = layout.LayOut(ChipsOf({{1, 2}, {100, 1}}), random);

    ASSERT_EQ(placed.size(), 3u);
    // The 100 stack is drawn before the 1 stack.
    EXPECT_EQ(placed[0].denomination, 100);
    // The 100 stack sits at 168 and the 1 stack at 54, before the nudges.
    EXPECT_EQ(placed[0].x, 168 - 2);
    EXPECT_EQ(placed[0].y, 80);
    EXPECT_EQ(placed[1].denomination, 1);
    EXPECT_EQ(placed[1].x, 54 - 1);
    EXPECT_EQ(placed[1].y, 104);
    EXPECT_EQ(placed[2].x, 54 - 1);
    // The second 1-chip is 6 above the first, at 104 and then 98.
    EXPECT_EQ(placed[2].y, 98);

    // TopY is where the next chip would go: two chips at 104 give 104 - 12 = 92, and one at 80
    // gives 74.
    EXPECT_EQ(layout.TopY(1), 104 - 12);
    EXPECT_EQ(layout.TopY(100), 74);
    EXPECT_EQ(layout.TopY(25), 92);  // empty stack
}

struct StackRow {
    const char* name;
    int x, y;
    std::int16_t expected;
};

class StackAtTest : public ::testing::TestWithParam<StackRow> {};

// Three 1-chips (top at 86) and one 1000-chip (top at 77); other stacks empty.
TEST_P(StackAtTest, AnswersWithinTheStackAreaBoundsIncluded) {
    test::ScriptedRandomness random;
    ChipStackLayout layout;
    layout.LayOut(ChipsOf({{1000, 1}, {1, 3}}), random);
    const StackRow& row = GetParam();
    // A result of 0 means no stack is at that point.
    EXPECT_EQ(layout.StackAt(row.x, row.y), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Stacks, StackAtTest,
    ::testing::Values(
        StackRow{"OneStackTopLeft", 54, 86, 1},
        StackRow{"OneStackBottomRight", 86, 136, 1},
        StackRow{"AboveTheOneStack", 60, 85, 0},
        StackRow{"BelowTheOneStack", 60, 137, 0},
        StackRow{"ThousandStackTop", 217, 77, 1000},
        StackRow{"ThousandStackRightEdge", 249, 115, 1000},
        StackRow{"RightOfThousand", 250, 100, 0},
        StackRow{"EmptyFiveStackStillAnswers", 100, 110, 5},
        StackRow{"FiveStackLeftEdge", 89, 129, 5},
        StackRow{"GapBetweenOneAndFive", 87, 110, 0},
        StackRow{"EmptyHundredStack", 170, 90, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BetChipLayout, ABetOf1234IsOnePileADenominationAtItsDesignPlace) {
    cChips bet;
    // 1234 splits greedily into one 1000, two 100s, one 25, one 5 and four 1s.
    bet.AddGreedy(1234);
    const auto piles = BetChipLayout::Piles(BetSpot::Circle, bet);
    ASSERT_EQ(piles.size(), 5u);
    const int expected[5][4] = {{1000, 219, 217, 1}, {100, 213, 223, 2}, {25, 234, 219, 1}, {5, 235, 230, 1}, {1, 218, 232, 4}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(piles[i].denomination, expected[i][0]);
        EXPECT_EQ(piles[i].x, expected[i][1]);
        EXPECT_EQ(piles[i].y, expected[i][2]);
        EXPECT_EQ(piles[i].count, expected[i][3]);
    }
}

TEST(BetChipLayout, InsurancePilesUseTheirOwnPlacesAndSkipMissingDenominations) {
    cChips insurance;
    // 30 becomes one 25 and one 5, so only two piles are made.
    insurance.AddGreedy(30);
    const auto piles = BetChipLayout::Piles(BetSpot::Insurance, insurance);
    ASSERT_EQ(piles.size(), 2u);
    EXPECT_EQ(piles[0].denomination, 25);
    EXPECT_EQ(piles[0].x, 286);
    EXPECT_EQ(piles[0].y, 179);
    EXPECT_EQ(piles[1].denomination, 5);
    EXPECT_EQ(piles[1].x, 303);
    EXPECT_EQ(piles[1].y, 177);
}

}  // namespace
