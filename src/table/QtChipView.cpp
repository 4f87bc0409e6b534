/*
 * Shows chips on the Qt table: the player's stacks are laid out afresh and painted from outlines
 * onto the chip area, bet and insurance chips become per-denomination pile counts, and side-bet
 * amounts, the Over/Under mark and outcome lamps go to the matching side-bet panel.
 */
#include "table/QtChipView.h"

#include <QPainter>

#include "core/Randomness.h"
#include "platform/CardCanvas.h"
#include "table/BetChipPile.h"
#include "table/ChipPainter.h"
#include "table/ResultLamp.h"
#include "widgets/ShadowLabel.h"
#include "table/SideBetPanel.h"
#include "table/TableWidget.h"
#include "engine/cChips.h"

namespace fw {

void QtChipView::DrawPlayersChips(const cChips& playerChips) {
    random_.Reseed();
    const auto placements = table_.stacks().LayOut(playerChips, random_);
    CardCanvas* area = table_.chipArea();
    area->clear();
    // Drawn from their outlines, so the stacks stay crisp at any size the table shows.
    area->draw([placements](QPainter& painter) {
        const QSizeF size(ChipPainter::SizeOf(ChipSize::Full));
        for (const ChipPlacement& chip : placements)
            ChipPainter::Paint(painter, QRectF(QPointF(chip.x, chip.y), size), chip.denomination, ChipSize::Full);
    });
}

void QtChipView::ShowPiles(BetSpot spot, const cChips& chips) {
    // Each denomination in kChipDenominations is set, not only those present in the chips.
    for (std::int16_t denomination : kChipDenominations) table_.pile(spot, denomination)->showChips(chips.CountOf(denomination));
}

void QtChipView::DrawBettedChips(const cChips& betChips) { ShowPiles(BetSpot::Circle, betChips); }

void QtChipView::DrawInsuranceChips(const cChips& insuranceChips) { ShowPiles(BetSpot::Insurance, insuranceChips); }

void QtChipView::ShowSideBetAmount(SideBetArea area, const std::string& text) {
    table_.sideBetPanel(area)->amount()->setText(QString::fromStdString(text));
}

void QtChipView::ShowOverUnderMark(int choice, bool visible) {
    table_.sideBetPanel(SideBetArea::OverUnder)->showMark(choice, visible);
}

void QtChipView::ShowSideBetOutcome(SideBetArea area, SideBetOutcome outcome) {
    SideBetPanel* panel = table_.sideBetPanel(area);
    // Both lamps are set each time: Won lights one, Lost the other, and any other outcome darkens
    // both.
    panel->winner()->setLit(outcome == SideBetOutcome::Won);
    panel->lost()->setLit(outcome == SideBetOutcome::Lost);
}

}  // namespace fw
