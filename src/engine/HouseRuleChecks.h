#pragma once
#include <optional>
#include <string>

namespace fw {

class cHand;
class cHands;
struct TableSettings;

// The house rules' refusals of the player's plays, with the fixed message of each.
// Messages name the house-rules file by its title when one is chosen.
class HouseRuleChecks {
public:
    HouseRuleChecks(const TableSettings& settings, const cHands& hands, const cHand& hand);

    // The refusal of a double down on the hand, or none when the rules allow it.
    std::optional<std::string> DoubleDownRefusal() const;
    // The refusal of a split by the rules (the money is checked apart), or none.
    std::optional<std::string> SplitRefusal() const;
    std::optional<std::string> SurrenderRefusal() const;
    // Drawing to a split ace that already has its second card, refused unless the
    // rule allows it.
    bool DrawToSplitAceRefused() const;
    std::string DrawToSplitAceMessage() const;

    static const std::string kNotEnoughToSplit;

private:
    // lead + "House Rules" + (" for " + title) + rest
    std::string Named(const std::string& lead, const std::string& rest) const;
    bool HasSplit() const;
    bool FirstCardIsAce() const;

    const TableSettings& settings_;
    const cHands& hands_;
    const cHand& hand_;
    std::string title_;
};

}  // namespace fw
