/*
 * Chip-view double: it keeps the totals last drawn for the player, bet and insurance chips with a
 * count of each kind of draw. It also keeps the bet chips' values, the side-bet text and outcome
 * for each area, and the last over/under mark.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/ChipView.h"
#include "engine/cChips.h"

namespace fw::test {

// Keeps what each chip drawing last showed.
class RecordingChipView : public ChipView {
public:
    // -1 until the matching drawing happens, so a test can tell "never drawn" from a total of 0.
    int playersTotal = -1, betTotal = -1, insuranceTotal = -1;
    int playersDraws = 0, betDraws = 0, insuranceDraws = 0;
    std::vector<int> betChipValues;
    std::map<SideBetArea, std::string> sideBetAmount;
    int markChoice = 0;
    bool markVisible = false;
    std::map<SideBetArea, SideBetOutcome> outcome;

    void DrawPlayersChips(const cChips& chips) override {
        playersTotal = chips.TotalValue();
        ++playersDraws;
    }
    // The values are replaced on each draw, so they hold the last bet drawing in its chip order.
    void DrawBettedChips(const cChips& chips) override {
        betTotal = chips.TotalValue();
        betChipValues.clear();
        for (const cChip& chip : chips) betChipValues.push_back(chip.Value);
        ++betDraws;
    }
    void DrawInsuranceChips(const cChips& chips) override {
        insuranceTotal = chips.TotalValue();
        ++insuranceDraws;
    }
    void ShowSideBetAmount(SideBetArea area, const std::string& text) override { sideBetAmount[area] = text; }
    void ShowOverUnderMark(int choice, bool visible) override {
        markChoice = choice;
        markVisible = visible;
    }
    void ShowSideBetOutcome(SideBetArea area, SideBetOutcome o) override { outcome[area] = o; }
};

}  // namespace fw::test
