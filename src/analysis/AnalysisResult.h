#pragma once
#include <array>

#include "analysis/PlayValues.h"
#include "analysis/StrategyCells.h"

namespace fw {

// What one analysis of a rule set gives. Advantages are the player's expected result
// per initial bet (negative: the house's edge), as fractions, not percentages.
struct AnalysisResult {
    // The values of each play for every cell of the three grids (0-based cell index).
    // A hard cell averages its two-card hands that are not pairs, by their chance; the
    // soft 12 cell is a pair of aces that may not be split; a ten pair is one rank only
    // when tens split by index.
    std::array<std::array<PlayValues, 100>, 3> Cells{};
    // Every hand played as well as its composition allows.
    double OptimalAdvantage = 0.0;
    // The best play of each cell's two-card hands, the fallback letter from the better of
    // hitting and standing.
    StrategyCells ComputedStrategy;
    // Every hand played by ComputedStrategy.
    double ComputedStrategyAdvantage = 0.0;
    // Total-dependent play as the grids express it, improved on ComputedStrategy: where
    // hitting and standing are close in a hard or soft cell, the letter (or fallback
    // letter) that plays the whole round better, hands of three cards and more included.
    StrategyCells TotalDependentStrategy;
    double TotalDependentAdvantage = 0.0;

    const PlayValues& Cell(StrategyGrid grid, int index) const { return Cells[static_cast<int>(grid)][index]; }
};

}  // namespace fw
