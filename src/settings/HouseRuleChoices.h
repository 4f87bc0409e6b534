#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "settings/TableSettings.h"

namespace fw {

// The house rules as the editor offers them: each frame of option buttons with the
// values its buttons stand for, and the ten general-rule check boxes. The editor's
// checks and the dialog's controls are both built from these tables; the files' keys
// are those of SettingsKeys.h.
struct RuleFrame {
    const char* Caption;     // the frame's caption
    const char* ButtonName;  // the option buttons' name; button i is "<name>(<i>)"
    std::int16_t TableSettings::*Field;
    std::int16_t FirstValue;              // the value of the first button
    std::array<const char*, 4> Captions;  // the buttons' captions, first value first
    int Count;
    // A click on the frame's buttons stores the value at once and refreshes the
    // advantage; the side-bet choice waits for OK.
    bool TakenAtOnce;

    bool Offers(std::int16_t value) const { return value >= FirstValue && value < FirstValue + Count; }
};

inline constexpr std::array<RuleFrame, 6> kRuleFrames = {{
    {"Double Down",
     "optDoubleDown",
     &TableSettings::DoubleDown,
     1,
     {"Any Value", "On 9, 10 or 11", "On 10 or 11", nullptr},
     3,
     true},
    {"N&umber of Splits",
     "OptNumSplits",
     &TableSettings::NumSplits,
     1,
     {"One", "Two", "Three", "Four"},
     4,
     true},
    {"Split Base",
     "optSplitBase",
     &TableSettings::SplitBase,
     1,
     {"Based on Value", "Based on Index", nullptr, nullptr},
     2,
     true},
    {"Dealer Peeks",
     "optDealerPeeks",
     &TableSettings::DealerPeeks,
     0,
     {"Never", "Under Ace", "Under Ace and 10", nullptr},
     3,
     true},
    {"Surrender", "optSurrender", &TableSettings::Surrender, 1, {"Never", "Late", nullptr, nullptr}, 2, true},
    {"Side Bets",
     "OptSideBet",
     &TableSettings::Sidebet,
     1,
     {"Off", "Super 7's", "Over/Under 13", nullptr},
     3,
     false},
}};

// A general rule: the check box chkOptions(<index>) and its field.
struct RuleCheck {
    const char* Caption;
    std::int16_t TableSettings::*Field;
};

inline constexpr std::array<RuleCheck, 10> kRuleChecks = {{
    {"Allow Double Down after splitting", &TableSettings::DoubleDownAfterSplit},
    {"Allow Double Down on Soft Hands", &TableSettings::DoubleDownSoft},
    {"Allow Double Down on any number of cards", &TableSettings::DoubleDownAnyNumber},
    {"Dealer Hits Soft 17", &TableSettings::HitSoft17},
    {"Allow Resplitting of Aces", &TableSettings::ResplitAces},
    {"Allow Drawing to Split Aces", &TableSettings::DrawToSplitAce},
    {"Six Cards Automatic Win", &TableSettings::SixCardPlayerWin},
    {"Player Loses Ties", &TableSettings::PlayerLosesTie},
    {"Player Automatically Wins on BlackJack", &TableSettings::PlayerBlackJackAutoWin},
    {"Insurance", &TableSettings::Insurance},
}};

// What the dialog's controls show: the value of each frame's selected button (in the
// order of kRuleFrames) and each check box's state (1 checked).
struct HouseRulesControls {
    std::array<std::int16_t, kRuleFrames.size()> Frames{};
    std::array<std::int16_t, kRuleChecks.size()> Checks{};

    // The controls as the record's fields set them.
    static HouseRulesControls From(const TableSettings& settings);
};

}  // namespace fw
