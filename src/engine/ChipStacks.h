#pragma once
#include <cstdint>

#include "engine/cChips.h"

namespace fw {

struct RoundContext;
class TableLabels;

// The player's chip stacks in the chip area, built from the table balance.
class ChipStacks {
public:
    ChipStacks(RoundContext& context, TableLabels& labels) : context_(context), labels_(labels) {}

    const cChips& PlayerChips() const { return playerChips_; }

    // Rebuilds PlayerChips from the table balance: 100 in change (five 1s, nine 5s,
    // two 25s) once the balance passes 99, the rest greedily.
    void CreatePlayersChips();
    void DrawPlayersChips();
    // Both, after the table balance changed.
    void Redraw();

    // Breaks an amount into the player's stacks (the change rule above).
    static void BreakIntoPlayersChips(std::int32_t amount, cChips& chips);

private:
    RoundContext& context_;
    TableLabels& labels_;
    cChips playerChips_;
    // The amount the stacks were last broken from; the same amount gives the same chips.
    std::int32_t playersAmount_ = -1;
};

}  // namespace fw
