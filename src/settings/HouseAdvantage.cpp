/*
 * Estimates the house advantage for a table's rules. It starts from a figure chosen by deck count,
 * then adds or subtracts a fixed amount for each rule that is on, some amounts picked by shoe size
 * through ByShoe. The running figure is a float, each step is summed in double and narrowed back,
 * and AdvantageLine formats the result with two decimals and the deck count.
 */
#include "settings/HouseAdvantage.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/Convert.h"
#include "settings/TableSettings.h"

namespace fw {

namespace {

// Which column of the published figures a shoe size reads; a count the table does not
// offer reads the single-deck column.
enum class Shoe { One, Two, Four, SixOrEight };

// Any count other than 2, 4, 6 or 8, including 1 or 3, reads the single-deck column.
Shoe ShoeOf(std::int16_t numDecks) {
    switch (numDecks) {
        case 2:
            return Shoe::Two;
        case 4:
            return Shoe::Four;
        case 6:
        case 8:
            return Shoe::SixOrEight;
        default:
            return Shoe::One;
    }
}

// Any deck count other than 2, 4, 6 or 8 starts from 0.01.
float StartingFigure(std::int16_t numDecks) {
    switch (numDecks) {
        case 2:
            return -0.34f;
        case 4:
            return -0.5f;
        case 6:
            return -0.55f;
        case 8:
            return -0.57f;
        default:
            return 0.01f;
    }
}

double ByShoe(Shoe shoe, double one, double two, double four, double sixOrEight) {
    switch (shoe) {
        case Shoe::Two:
            return two;
        case Shoe::Four:
            return four;
        case Shoe::SixOrEight:
            return sixOrEight;
        case Shoe::One:
            break;
    }
    return one;
}

// One step: worked out in double precision, kept in single precision.
void Add(float& running, double amount) {
    // Narrowing after every step means the result depends on the order of the Add calls, down to
    // its last float bits.
    running = static_cast<float>(static_cast<double>(running) + amount);
}

}  // namespace

float HouseAdvantage(const TableSettings& s) {
    const Shoe shoe = ShoeOf(s.NumDecks);
    float advantage = StartingFigure(s.NumDecks);
    // For example, six decks with NumSplits 1 give -0.55 - 0.06 = -0.61 before the other rules.
    if (s.NumSplits == 1) Add(advantage, -ByShoe(shoe, 0.02, 0.04, 0.05, 0.06));
    if (s.DoubleDown == 2) Add(advantage, -0.28);
    if (s.DoubleDown == 3) Add(advantage, -0.14);
    if (s.Surrender == 2) Add(advantage, shoe == Shoe::One ? 0.02 : 0.09);
    if (s.DoubleDownAfterSplit != 0) Add(advantage, 0.14);
    if (s.HitSoft17 != 0) Add(advantage, -0.2);
    if (s.ResplitAces != 0) Add(advantage, ByShoe(shoe, 0.03, 0.04, 0.05, 0.06));
    if (s.DrawToSplitAce != 0) Add(advantage, 0.14);
    if (s.SixCardPlayerWin != 0) Add(advantage, 0.17);
    if (s.DoubleDownAnyNumber != 0) Add(advantage, 0.22);
    if (s.DoubleDownSoft != 0) Add(advantage, 0.14);
    if (s.PlayerBlackJackAutoWin != 0) Add(advantage, 0.2);
    if (s.PlayerLosesTie != 0) Add(advantage, -1);
    return advantage;
}

// The value is rounded to hundredths by RoundHalfAwayFromZero, and the sign is written apart from
// the magnitude. At least two integer digits are shown, so -0.61 gives "-00.61" and 1.5 gives
// "01.50".
std::string FormatTwoDigitsTwoDecimals(double value) {
    const auto hundredths = static_cast<long long>(RoundHalfAwayFromZero(value * 100.0));
    const long long magnitude = std::llabs(hundredths);
    char text[48];
    std::snprintf(text, sizeof text, "%s%02lld.%02lld", hundredths < 0 ? "-" : "", magnitude / 100,
                  magnitude % 100);
    return text;
}

// For example, six decks at -0.61 give "Advantage: -00.61 (6 Decks)".
std::string AdvantageLine(const TableSettings& settings) {
    return "Advantage: " + FormatTwoDigitsTwoDecimals(HouseAdvantage(settings)) + " (" +
           std::to_string(settings.NumDecks) + " Decks)";
}

}  // namespace fw
