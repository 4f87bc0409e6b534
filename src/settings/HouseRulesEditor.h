#pragma once
#include <string>

#include "settings/HouseRuleChoices.h"
#include "settings/SettingProblems.h"

namespace fw {

class SettingsFiles;
struct TableSettings;

// What the house-rules dialog does with the rules, apart from showing them: reads the
// current rules file into the record, takes clicks, writes the 19 keys, opens and saves
// named rule files (*.HRL). The current file is the chosen one, or the main settings
// file when none is chosen. Each operation reports its own failure under its label and
// answers whether it completed.
class HouseRulesEditor {
  public:
    HouseRulesEditor(TableSettings& settings, SettingsFiles& files);

    // Reads the current rules file. A value that is no number keeps its rule's default
    // and is listed in LoadProblems. A number that no button or box stands for ends the
    // read with a report; the rules read before it keep their new values and the rest
    // keep theirs.
    bool LoadValues();
    // The values the last read could not use, each with the default it kept.
    const SettingProblems& LoadProblems() const { return loadProblems_; }
    // Takes the controls into the record and writes all 19 keys in one replacement of
    // the file. A refused write is reported and the record keeps its rules.
    bool SaveValues(const HouseRulesControls& controls);

    // The file the player chose in the file dialog (empty: cancelled, and the main
    // settings file serves from now on). Open loads it and remembers it in the main
    // settings file; Save as writes the controls into it first.
    bool OpenHouseRules(const std::string& chosen);
    bool SaveHouseRules(const std::string& chosen, const HouseRulesControls& controls);

    // A click on a frame's option button (the side-bet choice waits for OK) or on any
    // check box: the record takes it at once.
    void OptionClicked(std::size_t frame, std::int16_t value);
    void CheckBoxClicked(const HouseRulesControls& controls);

    std::string NameLine() const { return nameLine_; }
    std::string AdvantageText() const;

  private:
    void BindRulesFile();
    void ShowName();
    void RememberChoice();

    TableSettings& settings_;
    SettingsFiles& files_;
    std::string nameLine_;
    SettingProblems loadProblems_;
};

}  // namespace fw
