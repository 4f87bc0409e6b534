#pragma once
#include <cstdint>

namespace fw {

struct TableSettings;

// The rules the analyser plays one round under. Plain values with the meaning a
// player gives them, so that rule sets the table cannot express (resplitting aces
// that take one card each) can still be analysed and compared with published figures.
struct AnalysisRules {
    enum class Peek { Never, UnderAce, UnderAceAndTen };
    // Which hard totals (aces counted one) may be doubled.
    enum class DoubleOn { AnyTotal, NineToEleven, TenOrEleven };

    int Decks = 6;
    bool DealerHitsSoft17 = false;
    Peek DealerPeeks = Peek::UnderAceAndTen;

    DoubleOn DoubleTotals = DoubleOn::AnyTotal;
    bool DoubleSoft = true;            // a hand holding an ace may be doubled
    bool DoubleAnyNumberOfCards = false;
    bool DoubleAfterSplit = true;

    int MaxHands = 4;                  // hands a player may hold after splitting
    bool SplitByIndex = false;         // ten-valued cards split only when of the same rank
    bool ResplitAces = false;
    bool DrawToSplitAces = false;

    bool LateSurrender = false;
    bool PlayerLosesTies = false;      // ties below 21 are lost
    bool SixCardWin = false;           // six cards without busting win at once
    bool BlackjackAutoWin = false;     // a natural wins even against a dealer blackjack
    double BlackjackPays = 1.5;

    // True when the dealer checks the hole card under this up card (1 ace .. 10 ten).
    bool PeeksUnder(int upValue) const;
    // Whether a hand of this hard total (aces as one), holding an ace or not, with this
    // many cards, may be doubled; a split hand needs doubling after splits, and a split
    // ace drawing to it.
    bool MayDouble(int hardTotal, bool hasAce, int cards, bool splitHand, bool splitAce) const;

    // The table's rules and deck count. The table gives each split ace one card and
    // plays on at once, so a split ace is never resplit there unless drawing is allowed.
    static AnalysisRules FromTableSettings(const TableSettings& settings);
};

}  // namespace fw
