/*
 * Plain integer geometry for the deck-status bar.
 */
#include "table/DeckStatusLayout.h"

#include <algorithm>

#include "core/Convert.h"

namespace fw {

int DeckStatusLayout::FillWidth(int innerWidth, double percent) {
    const int width = static_cast<int>(RoundHalfEven(innerWidth * percent / 100.0));
    // The max keeps the clamp's upper bound from falling below zero when the inner width is
    // negative.
    return std::clamp(width, 0, std::max(innerWidth, 0));
}

// Integer division truncates toward zero: a gap of 5 gives 2, and text 5 wider than the area gives
// -2.
int DeckStatusLayout::CentredStart(int inner, int textExtent) { return (inner - textExtent) / 2; }

}  // namespace fw
