/*
 * Tests a play against the chosen house rules and returns the first rule that refuses it, as a
 * message. Each check reads the settings, the player's hands and the one hand in play, all held by
 * reference, so the checker must not outlive them. Named builds every message around the file
 * title, which is worked out once, in the constructor.
 */
#include "engine/HouseRuleChecks.h"

#include "cards/cHands.h"
#include "settings/FileHelpers.h"
#include "settings/HouseRuleValues.h"
#include "settings/TableSettings.h"

namespace fw {

const std::string HouseRuleChecks::kNotEnoughToSplit = "Sorry, You don't have enough money to split this hand.";

HouseRuleChecks::HouseRuleChecks(const TableSettings& settings, const cHands& hands, const cHand& hand)
    : settings_(settings), hands_(hands), hand_(hand) {
    // With no rules file the title stays empty, and Named then leaves out " for ".
    if (!settings.HouseRules.empty()) title_ = FileTitle(settings.HouseRules);
}

// Example: lead "Sorry, ", title "Classic" and rest " don't allow X" give "Sorry, House Rules for
// Classic don't allow X".
std::string HouseRuleChecks::Named(const std::string& lead, const std::string& rest) const {
    if (settings_.HouseRules.empty()) return lead + "House Rules" + rest;
    return lead + "House Rules for " + title_ + rest;
}

bool HouseRuleChecks::HasSplit() const { return hands_.Count() > 1; }

bool HouseRuleChecks::FirstCardIsAce() const {
    return hand_.Count() >= 1 && hand_.begin()->Name == "Ace";
}

// The checks run in a fixed order, and the first that fails gives the message.
std::optional<std::string> HouseRuleChecks::DoubleDownRefusal() const {
    const std::int16_t hard = hand_.HardTotal();
    // Hard 12 under the 9-to-11 rule is refused; hard 10 passes under either rule.
    if (settings_.DoubleDown == kDoubleOn9To11 && (hard < 9 || hard > 11))
        return Named("", " only allow Doubling Down on 9, 10 or 11.");
    if (settings_.DoubleDown == kDoubleOn10Or11 && hard != 10 && hard != 11)
        return Named("", " only allow Doubling Down on 10 or 11.");
    if (settings_.DoubleDownAnyNumber != 1 && hand_.Count() >= 3)
        return Named("", " only allow Doubling Down on the first 2 cards.");
    if (settings_.DoubleDownAfterSplit != 1 && HasSplit())
        return Named("", " do not allow Doubling Down after a Split.");
    // Any non-zero soft total counts as a soft hand.
    if (settings_.DoubleDownSoft != 1 && hand_.SoftTotal() != 0)
        return Named("", " do not allow Doubling Down on Soft Hands.");
    if (DrawToSplitAceRefused()) {
        // The file's title follows "for" without a blank in this message.
        if (settings_.HouseRules.empty())
            return std::string("Sorry, You can't Double Down because House Rules don't allow Drawing to a Split Ace.");
        return "Sorry, You can't Double Down because House Rules for" + title_ + " don't allow Drawing to a Split Ace.";
    }
    return std::nullopt;
}

std::optional<std::string> HouseRuleChecks::SplitRefusal() const {
    // Example: two splits allowed and three hands already made means 2 < 3, so the split is
    // refused.
    if (settings_.NumSplits < hands_.Count()) {
        if (settings_.NumSplits == 1) {
            if (settings_.HouseRules.empty()) return std::string("House Rules for only allow you to split once.");
            return Named("", " only allow you to split once.");
        }
        return Named("", " only allow you to split " + std::to_string(settings_.NumSplits) + " times.");
    }
    if (hand_.Count() > 2) return std::string("You can't split after you've already taken a card.");
    // A hand with fewer than two cards is not refused here.
    const cCard* first = hand_.Item(1);
    const cCard* second = hand_.Count() >= 2 ? hand_.Item(2) : nullptr;
    if (!first || !second) return std::nullopt;
    if (settings_.SplitBase == kSplitByName && first->Name != second->Name)
        return Named("", " only allow you to split pairs.");
    if (settings_.SplitBase == kSplitByValue && first->Value != second->Value)
        return Named("", " only allow you to split cards with the same value.");
    // A resplit is any split once the player already has more than one hand.
    if (settings_.ResplitAces != 1 && HasSplit() && FirstCardIsAce())
        return Named("Sorry, ", " don't allow resplitting of Aces.");
    return std::nullopt;
}

std::optional<std::string> HouseRuleChecks::SurrenderRefusal() const {
    if (settings_.Surrender == kNoSurrender) return Named("", " do not allow Surrendering.");
    // After a split, or once a third card is taken, surrender is refused.
    if (HasSplit() || hand_.Count() > 2) return std::string("Sorry, You can only Surrender on your first 2 cards.");
    return std::nullopt;
}

bool HouseRuleChecks::DrawToSplitAceRefused() const {
    // Two or more cards means the split ace has already received its second card.
    return settings_.DrawToSplitAce != 1 && HasSplit() && hand_.Count() >= 2 && FirstCardIsAce();
}

std::string HouseRuleChecks::DrawToSplitAceMessage() const {
    return Named("Sorry, ", " don't allow Drawing to a Split Ace.");
}

}  // namespace fw
