#pragma once
#include <string>

namespace fw {

class cHand;
struct TableCardsContext;

// A hand's total as the hand-total label shows it: "7\17" (separator between hard and
// soft while the soft total is at most 20), "21", or the hard total.
std::string HandTotalText(const cHand& hand, char separator);

// The current player hand's text with a backslash ("" before the first deal).
std::string PlayerTotalText(const TableCardsContext& table);
// The dealer's text with a slash; only the up card's value while the hole card is down.
std::string DealerTotalText(const TableCardsContext& table);

// Sets the hand-total label "Player: ... vs Dealer: ..." unless the drills are open.
void RefreshHandTotals(TableCardsContext& table);

}  // namespace fw
