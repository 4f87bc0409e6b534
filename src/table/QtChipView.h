#pragma once
#include "table/BetChipLayout.h"
#include "core/ChipView.h"

namespace fw {

class Randomness;
class TableWidget;

// The ChipView port on the table widget: the player's stacks drawn into the chip
// area, the bet and insurance piles on the felt, and the side-bet labels.
class QtChipView : public ChipView {
public:
    QtChipView(TableWidget& table, Randomness& random) : table_(table), random_(random) {}

    void DrawPlayersChips(const cChips& playerChips) override;
    void DrawBettedChips(const cChips& betChips) override;
    void DrawInsuranceChips(const cChips& insuranceChips) override;

    void ShowSideBetAmount(SideBetArea area, const std::string& text) override;
    void ShowOverUnderMark(int choice, bool visible) override;
    void ShowSideBetOutcome(SideBetArea area, SideBetOutcome outcome) override;

private:
    void ShowPiles(BetSpot spot, const cChips& chips);

    TableWidget& table_;
    Randomness& random_;
};

}  // namespace fw
