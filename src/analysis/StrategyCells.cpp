/*
 * Maps up cards and totals to the 1-based rows and columns of the three grids.
 */
#include "analysis/StrategyCells.h"

namespace fw {

StrategyCells::Grid& StrategyCells::Of(StrategyGrid grid) {
    if (grid == StrategyGrid::Hard) return Hard;
    if (grid == StrategyGrid::Soft) return Soft;
    return Pairs;
}

const StrategyCells::Grid& StrategyCells::Of(StrategyGrid grid) const {
    return const_cast<StrategyCells&>(*this).Of(grid);
}

// For example, up card 2 is column 1 and ace is 10; hard 17 is row 1, soft 21 is row 2 and a pair
// of tens is row 2.
int StrategyCells::Column(int upValue) { return upValue == 1 ? 10 : upValue - 1; }
int StrategyCells::HardRow(int hardTotal) { return 18 - hardTotal; }
int StrategyCells::SoftRow(int softTotal) { return softTotal == 12 ? 1 : 23 - softTotal; }
int StrategyCells::PairRow(int value) { return value == 1 ? 1 : 12 - value; }

}  // namespace fw
