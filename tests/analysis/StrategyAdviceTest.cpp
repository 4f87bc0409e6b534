/*
 * Table-driven test of StrategyAdvice::ForCards. Each case fills every grid with "S", writes one
 * code into one cell, and expects a play for the given cards, rank match, hands held, split-ace
 * flag and up card. The cases cover the second letter taking over when a double or surrender is
 * not allowed, split limits, codes the grid does not read, and totals beyond the grid's rows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "analysis/StrategyAdvice.h"

namespace fw::test {
namespace {

// row and column place code in grid. sameRank tells whether two ten-valued cards share a rank, and
// handsHeld counts the hands the player holds after splits.
struct AdviceCase {
    const char* name;
    StrategyGrid grid;
    int row;
    int column;
    const char* code;
    std::vector<int> values;
    bool sameRank;
    int handsHeld;
    bool splitAce;
    int upValue;
    Play expected;
};

// Rules: double any two cards, no doubling after splits, split to four hands, late surrender.
AnalysisRules Rules() {
    AnalysisRules rules;
    rules.DoubleAfterSplit = false;
    rules.LateSurrender = true;
    rules.SplitByIndex = true;
    return rules;
}

// A double code read after a third card or a split falls back to its second letter: h hits and s
// stands.
const AdviceCase kAdvice[] = {
    {"HardDoubleTwoCards", StrategyGrid::Hard, 7, 5, "Dh", {5, 6}, false, 1, false, 6, Play::Double},
    {"HardDoubleThirdCardFallsBack", StrategyGrid::Hard, 7, 5, "Dh", {2, 3, 6}, false, 1, false, 6, Play::Hit},
    {"HardDoubleAfterSplitFallsBack", StrategyGrid::Hard, 7, 5, "Ds", {5, 6}, false, 2, false, 6, Play::Stand},
    {"SoftDoubleTwoCards", StrategyGrid::Soft, 5, 3, "Ds", {1, 7}, false, 1, false, 4, Play::Double},
    {"SoftDoubleThreeCardsStands", StrategyGrid::Soft, 5, 3, "Ds", {1, 4, 3}, false, 1, false, 4, Play::Stand},
    {"SoftSurrenderIsNotRead", StrategyGrid::Soft, 5, 3, "Rh", {1, 7}, false, 1, false, 4, Play::Stand},
    {"PairSplits", StrategyGrid::Pairs, 4, 9, "Ph", {8, 8}, false, 1, false, 10, Play::Split},
    {"PairAtMostHandsHits", StrategyGrid::Pairs, 4, 9, "Ph", {8, 8}, false, 4, false, 10, Play::Hit},
    {"AcesNotResplit", StrategyGrid::Pairs, 1, 9, "Ph", {1, 1}, false, 2, true, 10, Play::Hit},
    {"TensOfTwoRanksAreHard20", StrategyGrid::Pairs, 2, 5, "Ph", {10, 10}, false, 1, false, 6, Play::Stand},
    {"TensOfOneRankSplit", StrategyGrid::Pairs, 2, 5, "Ph", {10, 10}, true, 1, false, 6, Play::Split},
    {"HardSplitCodeIsNotRead", StrategyGrid::Hard, 3, 5, "Ph", {9, 6}, false, 1, false, 6, Play::Stand},
    {"SurrenderFirstTwoCards", StrategyGrid::Hard, 2, 9, "Rh", {10, 6}, false, 1, false, 10, Play::Surrender},
    {"SurrenderThreeCardsHits", StrategyGrid::Hard, 2, 9, "Rh", {10, 4, 2}, false, 1, false, 10, Play::Hit},
    {"SurrenderAfterSplitStands", StrategyGrid::Hard, 2, 9, "Rs", {10, 6}, false, 2, false, 10, Play::Stand},
    {"EmptyCellStands", StrategyGrid::Hard, 5, 1, "", {10, 3}, false, 1, false, 2, Play::Stand},
    {"UnknownCodeStands", StrategyGrid::Hard, 5, 1, "X", {10, 3}, false, 1, false, 2, Play::Stand},
    {"HardBelowEightHits", StrategyGrid::Hard, 10, 1, "S", {2, 5}, false, 1, false, 2, Play::Hit},
    {"HardEighteenStands", StrategyGrid::Hard, 1, 1, "H", {10, 8}, false, 1, false, 2, Play::Stand},
    {"SoftTwentySixIsHard16", StrategyGrid::Hard, 2, 1, "H", {1, 5, 10}, false, 1, false, 2, Play::Hit},
};

class StrategyAdviceTest : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(StrategyAdviceTest, ReadsTheCellAndItsFallback) {
    const AdviceCase& row = GetParam();
    StrategyCells table;
    for (StrategyGrid grid : {StrategyGrid::Hard, StrategyGrid::Soft, StrategyGrid::Pairs}) table.Of(grid).fill("S");
    // Every other cell holds "S", so a hit, double, split or surrender can come only from this
    // code or from a rule outside the grid.
    table.Of(row.grid)[StrategyCells::Index(row.row, row.column)] = row.code;
    EXPECT_EQ(StrategyAdvice::ForCards(table, Rules(), row.values, row.sameRank, row.handsHeld, row.splitAce, row.upValue),
              row.expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, StrategyAdviceTest, ::testing::ValuesIn(kAdvice),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::test
