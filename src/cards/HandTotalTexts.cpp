/*
 * Builds the hand-total texts for the player's current hand and the dealer. Each part is appended
 * into one string, so RefreshHandTotals can rebuild the shared caption in place while the public
 * text functions each start a fresh string.
 */
#include "cards/HandTotalTexts.h"

#include <charconv>

#include "cards/TableCardsContext.h"
#include "cards/cHand.h"
#include "cards/cHands.h"

namespace fw {

namespace {
void AppendNumber(std::string& out, int value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendHandTotal(std::string& out, const cHand& hand, char separator) {
    const std::int16_t soft = hand.SoftTotal();
    // A soft 21 shows alone, without the hard total.
    if (soft == 21) {
        out += "21";
        return;
    }
    AppendNumber(out, hand.HardTotal());
    // A soft total of 0 or over 20 leaves the hard total alone; hard 7 with soft 17 and a
    // backslash gives 7\17.
    if (soft != 0 && soft <= 20) {
        out += separator;
        AppendNumber(out, soft);
    }
}

void AppendPlayerTotal(std::string& out, const TableCardsContext& table) {
    // CurrentHand is 1-based, so 0 means nothing dealt yet and the text stays empty.
    if (table.CurrentHand == 0 || !table.PlayerHands) return;
    const cHand* hand = static_cast<const cHands*>(table.PlayerHands)->Item(table.CurrentHand);
    if (hand) AppendHandTotal(out, *hand, '\\');
}

void AppendDealerTotal(std::string& out, const TableCardsContext& table) {
    const cHand* hand = table.DealerHand;
    if (!hand || hand->Count() == 0) return;
    auto card = hand->begin();
    // One card, or a second card not face up, means the hole card is down, and only the first
    // card's value is shown.
    const bool holeCardDown = hand->Count() == 1 || (card + 1)->FACEUP == 0;
    if (holeCardDown)
        AppendNumber(out, card->Value);
    else
        AppendHandTotal(out, *hand, '/');
}
}  // namespace

std::string HandTotalText(const cHand& hand, char separator) {
    std::string text;
    AppendHandTotal(text, hand, separator);
    return text;
}

std::string PlayerTotalText(const TableCardsContext& table) {
    std::string text;
    AppendPlayerTotal(text, table);
    return text;
}

std::string DealerTotalText(const TableCardsContext& table) {
    std::string text;
    AppendDealerTotal(text, table);
    return text;
}

void RefreshHandTotals(TableCardsContext& table) {
    // The drills build their own hands, so the label is left as it is.
    if (table.DrillsOpen) return;
    std::string& text = table.HandTotalCaption;
    text.assign("Player: ");
    AppendPlayerTotal(text, table);
    text += " vs Dealer: ";
    AppendDealerTotal(text, table);
    table.View.ShowHandTotal(text);
}

}  // namespace fw
