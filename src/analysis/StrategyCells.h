#pragma once
#include <array>
#include <string>

namespace fw {

enum class StrategyGrid { Hard = 0, Soft = 1, Pairs = 2 };

// A basic strategy as the strategy table holds it: three grids of 100 cell codes
// ("H", "S", "Dh", "Ds", "Ph", "Ps", "Rh", "Rs"), cell = (row - 1) * 10 + column,
// kept here 0-based. Rows: hard 17 down to 8; soft 12 (two aces), then soft 21 down to
// 13; pairs of aces, tens, then nines down to twos. Columns: up card 2 to 10, then ace.
struct StrategyCells {
    using Grid = std::array<std::string, 100>;
    Grid Hard;
    Grid Soft;
    Grid Pairs;

    Grid& Of(StrategyGrid grid);
    const Grid& Of(StrategyGrid grid) const;

    // Columns and rows are 1-based, as in the grids; values count an ace as 1.
    static int Column(int upValue);
    static int HardRow(int hardTotal);  // 8 to 17
    static int SoftRow(int softTotal);  // 12 to 21
    static int PairRow(int value);
    // The 0-based index of a cell.
    static int Index(int row, int column) { return (row - 1) * 10 + column - 1; }
};

}  // namespace fw
