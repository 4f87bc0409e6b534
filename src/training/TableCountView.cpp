/*
 * Shows the running count on the count display, worked over the decks left in the table shoe, or a
 * given text in its place; until Bind sets the engine, decks left reads 0.
 */
#include "training/TableCountView.h"

#include "cards/CardCount.h"
#include "cards/RemainingDecks.h"
#include "engine/RoundEngine.h"
#include "training/CountDisplay.h"

namespace fw {

double TableCountView::DecksLeft() const { return engine_ ? RemainingDecks(engine_->TableShoe()) : 0.0; }

void TableCountView::UpdateCurrentCount(const std::optional<std::string>& text) {
    if (text) {
        display_.UpdateCurrentCount(*text);
        return;
    }
    display_.UpdateCurrentCount(count_.RunningCount, DecksLeft());
}

void TableCountView::Click() { display_.Click(count_.RunningCount, DecksLeft()); }

}  // namespace fw
