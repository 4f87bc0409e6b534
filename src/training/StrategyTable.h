#pragma once
#include <array>
#include <string>

namespace fw {

class CIniManager;

// Which of the three arrays: the order the editor numbers its tables in.
enum class StrategyKind { Hard = 0, Soft = 1, Pairs = 2 };

// The basic strategy: three arrays of 100 cells, each holding a strategy code ("H",
// "S", "Dh", ...) or nothing. Cell = (row - 1) x 10 + column; row 1 is the top row of
// the grid, column 1 to 10 the dealer's up card 2 to 10, then Ace.
class StrategyTable {
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 10;
    static constexpr int kCells = kRows * kColumns;
    using Cells = std::array<std::string, kCells>;

    Cells Hard;
    Cells Soft;
    Cells Pairs;
    // The file the cells were last loaded from or saved to; empty when none. Edits made
    // since then live only here until saved.
    std::string Source;

    // The file section of each array.
    static const char* SectionName(StrategyKind kind);

    static int CellNumber(int row, int column) { return (row - 1) * kColumns + column; }
    // The column of a dealer's card of blackjack value 1 (Ace) to 10.
    static int ColumnOfUpCard(int value) { return value == 1 ? 10 : value - 1; }
    // Rows of a hard total 8 to 17, a soft total 12 (two aces) to 21, and a pair of
    // cards of value 1 (Aces) to 10.
    static int HardRow(int total) { return 18 - total; }
    static int SoftRow(int total) { return total == 12 ? 1 : 23 - total; }
    static int PairRow(int value) { return value == 1 ? 1 : 12 - value; }

    Cells& Array(StrategyKind kind);
    const Cells& Array(StrategyKind kind) const;
    // Cell 1 to 100 of an array; throws AppError subscript out of range outside.
    std::string& Cell(StrategyKind kind, int cell);
    const std::string& Cell(StrategyKind kind, int cell) const;
    const std::string& At(StrategyKind kind, int row, int column) const { return Cell(kind, CellNumber(row, column)); }

    // Empties every cell of the three arrays and forgets the source (no strategy in use).
    void Clear();

    // Fills the three arrays from a strategy file, sections [Soft], [Pairs] and [Hard]
    // with keys "1" to "100"; a missing or empty key, or a missing file, reads as "S".
    // The file becomes the source.
    void Load(const CIniManager& file);
    // Writes every cell as it stands ([Soft], then [Pairs], then [Hard]); an empty cell
    // is written as an empty value, which loads back as "S". The file becomes the source.
    void Save(const CIniManager& file);
};

}  // namespace fw
