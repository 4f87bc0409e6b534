/*
 * Formats the count for the table view as "true / running" and keeps a hidden flag that blocks
 * every write to the count label while it is set. Click switches between showing "Hidden" and
 * showing the current count again.
 */
#include "training/CountDisplay.h"

#include "core/Convert.h"
#include "core/TableView.h"

namespace fw {

namespace {
constexpr const char* kHidden = "Hidden";
}

CountDisplay::CountDisplay(TableView& view) : view_(view) {}

std::int64_t CountDisplay::TrueCount(std::int32_t runningCount, double remainingDecks) {
    // With 7 running and 2 decks left, 3.5 rounds to even 4; with 5 and 2 decks, 2.5 gives 2. Zero
    // or negative decks skip the division.
    const double perDeck = remainingDecks > 0 ? RoundHalfEven(runningCount / remainingDecks) : runningCount;
    return static_cast<std::int64_t>(perDeck);
}

std::string CountDisplay::CountText(std::int32_t runningCount, double remainingDecks) {
    return std::to_string(TrueCount(runningCount, remainingDecks)) + " / " + std::to_string(runningCount);
}

void CountDisplay::UpdateCurrentCount(std::int32_t runningCount, double remainingDecks) {
    if (hidden_) return;
    view_.ShowCurrentCount(CountText(runningCount, remainingDecks));
}

void CountDisplay::UpdateCurrentCount(const std::string& text) {
    if (hidden_) return;
    view_.ShowCurrentCount(text);
}

void CountDisplay::Click(std::int32_t runningCount, double remainingDecks) {
    if (!hidden_) {
        hidden_ = true;
        view_.ShowCurrentCount(kHidden);
        return;
    }
    // The flag must be cleared first, since UpdateCurrentCount returns early while hidden.
    hidden_ = false;
    UpdateCurrentCount(runningCount, remainingDecks);
}

}  // namespace fw
