#pragma once
#include <string>

namespace fw {

// The deck-status bar's geometry: how much of it is filled and where its text sits,
// in the bar's inner pixels.
class DeckStatusLayout {
public:
    // The filled width for a percentage, rounded to whole pixels (halves to even),
    // never less than 0 nor more than the inner width.
    static int FillWidth(int innerWidth, double percent);
    // The text's left (or top) edge that centres it, halved in whole pixels.
    static int CentredStart(int inner, int textExtent);
};

}  // namespace fw
