/*
 * Moves house rules between the record, the dialog's controls and the current rules file.
 * LoadValues reads the keys in file order and refuses any value no control can show. SaveValues
 * checks the controls on a copy of the record, writes every key in one call and copies the record
 * back only when the write succeeds. Open and Save as set the chosen path first, so BindRulesFile
 * and ShowName see it. Clicks change the record directly.
 */
#include "settings/HouseRulesEditor.h"

#include <vector>

#include "core/AppError.h"
#include "core/Guarded.h"
#include "settings/DataFileNames.h"
#include "settings/FileHelpers.h"
#include "settings/HouseAdvantage.h"
#include "settings/SectionReader.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsKeys.h"
#include "settings/TableSettings.h"

namespace fw {

namespace {

constexpr std::int32_t kInvalidPropertyValue = 380;

// A value no control of the dialog can show.
void RefuseUnshowable(const char* key, std::int16_t value) {
    // Throwing ends the enclosing guarded step at the first unshowable value.
    throw AppError(kInvalidPropertyValue,
                   "Invalid property value: " + std::string(key) + " = " + std::to_string(value));
}

// Every table rule key must name a field that has a frame in kRuleFrames; one that does not throws
// instead of being checked.
const RuleFrame& FrameOf(std::int16_t TableSettings::*field) {
    for (const auto& frame : kRuleFrames)
        if (frame.Field == field) return frame;
    throw AppError(kSubscriptOutOfRange);
}

// For example Dealer Peeks offers 0 to 2 (FirstValue 0, Count 3), so a stored 3 is refused, while
// Double Down, starting at 1, refuses 0.
void CheckShowable(const RuleKey& rule, std::int16_t value) {
    if (!FrameOf(rule.Field).Offers(value)) RefuseUnshowable(rule.Key, value);
}

// A check box holds only 0 or 1; 2 or -1 is refused.
void CheckBoxState(const RuleKey& rule, std::int16_t value) {
    if (value != 0 && value != 1) RefuseUnshowable(rule.Key, value);
}

std::string Number(std::int16_t value) { return std::to_string(value); }

}  // namespace

HouseRulesEditor::HouseRulesEditor(TableSettings& settings, SettingsFiles& files)
    : settings_(settings), files_(files) {}

void HouseRulesEditor::BindRulesFile() {
    // An empty HouseRules means no named file, and the rules live in the main settings file.
    files_.HouseRulesFile.Init(settings_.HouseRules.empty() ? files_.MainSettingsPath()
                                                            : settings_.HouseRules);
}

void HouseRulesEditor::ShowName() {
    nameLine_ = settings_.HouseRules.empty() ? "Name: Current" : "Name: " + FileTitle(settings_.HouseRules);
}

bool HouseRulesEditor::LoadValues() {
    return GuardedStep("frmHouseRules.LoadValues", [&] {
        BindRulesFile();
        ShowName();
        // Cleared for each read so LoadProblems lists only this read's defaults.
        loadProblems_.Clear();
        const SectionReader rules(files_.HouseRulesFile, kHouseRulesSection, &loadProblems_);
        for (const auto& rule : kTableRuleKeys) {
            const std::int16_t value = rules.Int16(rule.Key, rule.Default);
            CheckShowable(rule, value);
            settings_.*rule.Field = value;
        }
        auto readCheck = [&](const RuleKey& rule) {
            const std::int16_t value = rules.Int16(rule.Key, rule.Default);
            CheckBoxState(rule, value);
            settings_.*rule.Field = value;
        };
        // All play rules but the last are read here so the reads follow the file's order, with the
        // unused two before the last.
        for (std::size_t i = 0; i + 1 < kPlayRuleKeys.size(); ++i) readCheck(kPlayRuleKeys[i]);
        // No rule uses these two; a file that holds nonsense in them is still refused.
        for (const char* unused : {kDealerNoHoleCardKey, kDealHoleCardFaceUpKey}) rules.Int16(unused, 0);
        readCheck(kPlayRuleKeys.back());
    });
}

bool HouseRulesEditor::SaveValues(const HouseRulesControls& controls) {
    bool written = false;
    const bool done = GuardedStep("frmHouseRules.SaveValues", [&] {
        // Work on a copy so a refused value or a failed write leaves the record's rules as they
        // were.
        TableSettings taken = settings_;
        for (std::size_t i = 0; i < kRuleFrames.size(); ++i) {
            if (!kRuleFrames[i].Offers(controls.Frames[i]))
                RefuseUnshowable(kRuleFrames[i].ButtonName, controls.Frames[i]);
            taken.*kRuleFrames[i].Field = controls.Frames[i];
        }
        for (std::size_t i = 0; i < kRuleChecks.size(); ++i) taken.*kRuleChecks[i].Field = controls.Checks[i];

        // The file's order: the table rules, then the play rules with the three unused
        // keys before Insurance.
        std::vector<IniEntry> entries;
        // The side-bet rule is written under kSideBetWrittenKey rather than its read key; every
        // other rule goes under its own key.
        for (const auto& rule : kTableRuleKeys)
            entries.emplace_back(rule.Field == &TableSettings::Sidebet ? kSideBetWrittenKey : rule.Key,
                                 Number(taken.*rule.Field));
        for (std::size_t i = 0; i + 1 < kPlayRuleKeys.size(); ++i)
            entries.emplace_back(kPlayRuleKeys[i].Key, Number(taken.*kPlayRuleKeys[i].Field));
        for (const char* unused : {kDealerBlackJackAutoWinKey, kDealHoleCardFaceUpKey, kDealerNoHoleCardKey})
            entries.emplace_back(unused, "0");
        entries.emplace_back(kPlayRuleKeys.back().Key, Number(taken.*kPlayRuleKeys.back().Field));

        BindRulesFile();
        // A refused write has been reported by the file layer; the record keeps its rules.
        written = files_.HouseRulesFile.SaveSettings(kHouseRulesSection, entries);
        if (written) settings_ = taken;
    });
    // True only when the guarded step ran to the end and the file accepted the write.
    return done && written;
}

void HouseRulesEditor::RememberChoice() {
    files_.MainSettings.SaveSetting(kOptionsSection, MainKeys::HouseRules,
                                    StoredDataName(settings_.HouseRules, kHouseRulesExtension));
}

bool HouseRulesEditor::OpenHouseRules(const std::string& chosen) {
    // Cleared before the step, so a cancelled open also leaves no problems from an earlier read.
    loadProblems_.Clear();
    return GuardedStep("frmHouseRules.OpenHouseRules", [&] {
        settings_.HouseRules = chosen;
        if (chosen.empty()) {
            ShowName();
            return;
        }
        if (!LoadValues()) return;
        ShowName();
        // Remembered only after LoadValues reports success.
        RememberChoice();
    });
}

bool HouseRulesEditor::SaveHouseRules(const std::string& chosen, const HouseRulesControls& controls) {
    return GuardedStep("frmHouseRules.SaveHouseRules", [&] {
        settings_.HouseRules = chosen;
        if (chosen.empty()) {
            ShowName();
            return;
        }
        // The choice is remembered only after its file was written.
        if (!SaveValues(controls)) return;
        RememberChoice();
        ShowName();
    });
}

void HouseRulesEditor::OptionClicked(std::size_t frame, std::int16_t value) {
    // Ignores a frame index past the table, the side-bet frame (TakenAtOnce false) and an
    // unoffered value: frame 0 with value 4 fails Offers, which allows 1 to 3.
    if (frame >= kRuleFrames.size() || !kRuleFrames[frame].TakenAtOnce || !kRuleFrames[frame].Offers(value))
        return;
    settings_.*kRuleFrames[frame].Field = value;
}

void HouseRulesEditor::CheckBoxClicked(const HouseRulesControls& controls) {
    // Every box is copied, so the controls must carry the current state of all ten.
    for (std::size_t i = 0; i < kRuleChecks.size(); ++i) settings_.*kRuleChecks[i].Field = controls.Checks[i];
}

std::string HouseRulesEditor::AdvantageText() const { return AdvantageLine(settings_); }

}  // namespace fw
