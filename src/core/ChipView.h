#pragma once
#include <string>

#include "core/TableView.h"

namespace fw {

// The chip collections (engine/cChips.h) the window draws; the core names them only.
class cChips;

// What a side-bet area's "Winner!" and "Lost" labels show: Open leaves both red,
// Won turns "Winner!" green, Lost turns "Lost" green.
enum class SideBetOutcome { Open, Won, Lost };

// The Over/Under choice held by the mark's tag: 1 over 13, 2 under 13.
enum OverUnderChoice : int { kOverUnderNone = 0, kOverUnderOver = 1, kOverUnderUnder = 2 };

// How the table window shows chips and side bets. The core decides what the
// collections hold; the window only draws them.
class ChipView {
public:
    virtual ~ChipView() = default;

    // The player's stacks in the chip area, drawn from PlayerChips; the window keeps
    // each stack's hit-test area.
    virtual void DrawPlayersChips(const cChips& playerChips) = 0;
    // The chips on the betting circle; an empty collection shows an empty circle.
    virtual void DrawBettedChips(const cChips& betChips) = 0;
    // The insurance bet's chips; an empty collection shows none.
    virtual void DrawInsuranceChips(const cChips& insuranceChips) = 0;

    // A side-bet area's amount label ("$0", "$5", "$500").
    virtual void ShowSideBetAmount(SideBetArea area, const std::string& text) = 0;
    // The Over/Under mark: which box it lies on and whether it shows.
    virtual void ShowOverUnderMark(int choice, bool visible) = 0;
    // The colours of a side-bet area's result labels.
    virtual void ShowSideBetOutcome(SideBetArea area, SideBetOutcome outcome) = 0;
};

}  // namespace fw
