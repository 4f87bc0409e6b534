/*
 * Keeps the player's chip stacks in step with the table balance. CreatePlayersChips breaks the
 * balance into chips only when it differs from the last amount broken, and DrawPlayersChips paints
 * them and shows their total as the balance. Redraw runs the two in that order.
 */
#include "engine/ChipStacks.h"

#include "core/Guarded.h"
#include "engine/EngineLabels.h"
#include "engine/RoundContext.h"
#include "engine/TableLabels.h"

namespace fw {

void ChipStacks::BreakIntoPlayersChips(std::int32_t amount, cChips& chips) {
    chips.Clear();
    // Example: 37 gives five 1s, then 32 is left, giving one 25, one 5 and two 1s.
    if (amount > 99) {
        chips.AddValues(1, 5);
        chips.AddValues(5, 9);
        chips.AddValues(25, 2);
        chips.AddGreedy(amount - 100);
    } else if (amount <= 5) {
        chips.AddValues(1, amount);
    } else {
        chips.AddValues(1, 5);
        std::int32_t rest = amount - 5;
        const std::int32_t quarters = std::min<std::int32_t>(rest / 25, 2);
        chips.AddValues(25, quarters);
        rest -= quarters * 25;
        chips.AddValues(5, rest / 5);
        chips.AddValues(1, rest % 5);
    }
}

void ChipStacks::CreatePlayersChips() {
    Guarded(labels::kCreatePlayersChips, [&] {
        const std::int32_t amount = context_.Money.TableBalance;
        // playersAmount_ starts at -1, so the first call always builds the stacks.
        if (amount == playersAmount_) return;
        BreakIntoPlayersChips(amount, playerChips_);
        playersAmount_ = amount;
    });
}

void ChipStacks::DrawPlayersChips() {
    Guarded(labels::kDrawPlayersChips, [&] {
        context_.ChipPictures.DrawPlayersChips(playerChips_);
        labels_.UpdateCurrentBalance(playerChips_.TotalValue());
    });
}

void ChipStacks::Redraw() {
    CreatePlayersChips();
    DrawPlayersChips();
}

}  // namespace fw
