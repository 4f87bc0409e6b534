#include "table/ColorSwatches.h"

namespace fw {

namespace {
constexpr std::uint32_t kColours[ColorSwatches::kRows][ColorSwatches::kColumns] = {
    {0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF},
    {0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF},
    {0xC0C0C0, 0x0000FF, 0x0040C0, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF},
    {0x808080, 0x0000C0, 0x004080, 0x00C0C0, 0x00C000, 0xFFFF00, 0xC00000, 0xC000C0},
    {0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0xC0C000, 0x800000, 0x800080},
    {0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040},
};

// The first column's elements were numbered apart from the rest of their rows.
constexpr int kFirstColumnElements[ColorSwatches::kRows] = {0, 12, 8, 10, 11, 9};
// The element of each row's second swatch; the rest of the row follows on.
constexpr int kSecondColumnElements[ColorSwatches::kRows] = {1, 13, 20, 27, 34, 41};

bool Inside(int row, int column) {
    return row >= 0 && row < ColorSwatches::kRows && column >= 0 && column < ColorSwatches::kColumns;
}
}  // namespace

std::uint32_t ColorSwatches::ColourAt(int row, int column) { return Inside(row, column) ? kColours[row][column] : 0; }

int ColorSwatches::ElementAt(int row, int column) {
    if (!Inside(row, column)) return -1;
    return column == 0 ? kFirstColumnElements[row] : kSecondColumnElements[row] + column - 1;
}

}  // namespace fw
