/*
 * Copies each frame's and check box's field from the record into the controls, by position in
 * kRuleFrames and kRuleChecks.
 */
#include "settings/HouseRuleChoices.h"

namespace fw {

HouseRulesControls HouseRulesControls::From(const TableSettings& settings) {
    HouseRulesControls controls;
    for (std::size_t i = 0; i < kRuleFrames.size(); ++i) controls.Frames[i] = settings.*kRuleFrames[i].Field;
    for (std::size_t i = 0; i < kRuleChecks.size(); ++i) controls.Checks[i] = settings.*kRuleChecks[i].Field;
    return controls;
}

}  // namespace fw
