#include "cards/HandTotalTexts.h"

#include "cards/TableCardsContext.h"
#include "cards/cHand.h"
#include "cards/cHands.h"

namespace fw {

std::string HandTotalText(const cHand& hand, char separator) {
    const std::int16_t soft = hand.SoftTotal();
    if (soft != 0 && soft <= 20) return std::to_string(hand.HardTotal()) + separator + std::to_string(soft);
    if (soft == 21) return "21";
    return std::to_string(hand.HardTotal());
}

std::string PlayerTotalText(const TableCardsContext& table) {
    if (table.CurrentHand == 0 || !table.PlayerHands) return "";
    const cHand* hand = static_cast<const cHands*>(table.PlayerHands)->Item(table.CurrentHand);
    return hand ? HandTotalText(*hand, '\\') : "";
}

std::string DealerTotalText(const TableCardsContext& table) {
    const cHand* hand = table.DealerHand;
    if (!hand || hand->Count() == 0) return "";
    auto card = hand->begin();
    const bool holeCardDown = hand->Count() == 1 || (card + 1)->FACEUP == 0;
    if (holeCardDown) return std::to_string(card->Value);
    return HandTotalText(*hand, '/');
}

void RefreshHandTotals(TableCardsContext& table) {
    if (table.DrillsOpen) return;
    table.View.ShowHandTotal("Player: " + PlayerTotalText(table) + " vs Dealer: " + DealerTotalText(table));
}

}  // namespace fw
