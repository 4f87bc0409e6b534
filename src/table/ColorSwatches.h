#pragma once
#include <cstdint>

namespace fw {

// The colour picker's 48 swatches: 6 rows of 8, colours as &HBBGGRR numbers. Each
// swatch also has its element number in the picker's label array.
class ColorSwatches {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 8;
    static constexpr int kCount = kRows * kColumns;

    static std::uint32_t ColourAt(int row, int column);
    static int ElementAt(int row, int column);
};

}  // namespace fw
