/*
 * Moves a play set's four file choices between the dialog's lists, the record and the files.
 * Titles in the lists become absolute paths under \Data with the kind's extension, and paths
 * become titles again for display; "None" stands for an empty path. Every file named is checked
 * for existence, and a missing one is told in a warning box and, when read from a play set,
 * dropped. Saving writes the play set first and remembers it in the main settings file only when
 * that write succeeded.
 */
#include "settings/PlaySetsEditor.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Guarded.h"
#include "core/Prompts.h"
#include "settings/DataFileNames.h"
#include "settings/FileHelpers.h"
#include "settings/SettingsFiles.h"
#include "settings/SettingsKeys.h"
#include "settings/TableSettings.h"

namespace fw {

namespace {

constexpr const char* kAttention = "Attention";
constexpr const char* kHouseRulesLine = "Please select another set of House Rules.";
constexpr const char* kGameOptionsLine = "Please select another set of Game Options.";
constexpr const char* kCountingLine = "Please select another Counting System.";
constexpr const char* kStrategyLine = "Please select another Basic Strategy.";

// Compares upper-case copies, so "basic" and "Basic" sort together; "None" sorts among the titles,
// not necessarily first.
bool LessIgnoringCase(const std::string& a, const std::string& b) { return ToUpper(a) < ToUpper(b); }

}  // namespace

PlaySetsEditor::PlaySetsEditor(TableSettings& settings, SettingsFiles& files, Prompts& prompts)
    : settings_(settings), files_(files), prompts_(prompts) {}

std::vector<std::string> PlaySetsEditor::LoadList(const std::string& mask) const {
    return Guarded("frmPlaySets.LoadList", [&] {
        std::vector<std::string> titles{kNoFile};
        for (const auto& name : FindFiles(files_.Paths().Resolve("\\Data"), mask))
            titles.push_back(FileTitle(name));
        // Stable, so titles equal apart from case keep their search order.
        std::stable_sort(titles.begin(), titles.end(), LessIgnoringCase);
        return titles;
    });
}

void PlaySetsEditor::ShowName() { nameLine_ = "Name: " + FileTitle(settings_.PlaySet); }

bool PlaySetsEditor::WarnIfGone(std::string& path, const char* line) {
    // An empty path means no file is chosen and is never warned about.
    if (path.empty() || FileExists(path)) return false;
    prompts_.Inform(FileTitle(path) + " no longer exists.\r\n" + line, kAttention, PromptIcon::Warning);
    // Clearing drops the choice from the string passed in, which is the record in LoadValues but a
    // copy in ValidatePlaySet.
    path.clear();
    return true;
}

PlaySetControls PlaySetsEditor::LoadValues() {
    PlaySetControls shown;
    Guarded("frmPlaySets.LoadValues", [&] {
        TableSettings& s = settings_;
        // Bound before reading; with an empty PlaySet the read lambda never touches the file.
        files_.PlaySetFile.Init(s.PlaySet);
        ShowName();
        // With no play set, or one that cannot be read, no file is chosen; a path that
        // would leave the app folder chooses none either.
        auto read = [&](const char* key) {
            std::string path;
            if (!s.PlaySet.empty())
                IgnoringErrors(
                    [&] { path = files_.AbsolutePath(files_.PlaySetFile.GetSetting(kPlaySetSection, key, "")); });
            return path;
        };
        s.HouseRules = read(PlaySetKeys::HouseRules);
        s.GameOptions = read(PlaySetKeys::GameOptions);
        s.CountingSystem = read(PlaySetKeys::CountingSystem);
        s.BasicStrategy = read(PlaySetKeys::Strategy);
        // All four are read before any warning, and each missing one gets its own box.
        WarnIfGone(s.HouseRules, kHouseRulesLine);
        WarnIfGone(s.GameOptions, kGameOptionsLine);
        WarnIfGone(s.CountingSystem, kCountingLine);
        WarnIfGone(s.BasicStrategy, kStrategyLine);
        auto titleOf = [](const std::string& path) {
            return path.empty() ? std::string(kNoFile) : FileTitle(path);
        };
        // Shown titles come from the paths after the drops, so a missing file shows as "None".
        shown = {titleOf(s.HouseRules), titleOf(s.GameOptions), titleOf(s.CountingSystem),
                 titleOf(s.BasicStrategy)};
    });
    return shown;
}

bool PlaySetsEditor::ValidatePlaySet(const PlaySetControls& controls) {
    TableSettings& s = settings_;
    auto take = [&](const std::string& title, const char* extension) {
        // "None" gives an empty path; any other title becomes the absolute form of "\Data\" plus
        // the title plus the kind's extension.
        return title == kNoFile ? std::string() : files_.AbsolutePath("\\Data\\" + title + extension);
    };
    s.HouseRules = take(controls.HouseRules, kHouseRulesExtension);
    s.GameOptions = take(controls.GameOptions, kGameOptionsExtension);
    s.CountingSystem = take(controls.CountingSystem, kCountingExtension);
    // A chosen file switches its mode on; "None" leaves the mode as it was, never off.
    if (controls.CountingSystem != kNoFile) s.CountingMode = true;
    s.BasicStrategy = take(controls.Strategy, kStrategyExtension);
    if (controls.Strategy != kNoFile) s.TrainingMode = true;

    // The check only tells; the paths stay as taken.
    const std::pair<std::string, const char*> checks[] = {{s.HouseRules, kHouseRulesLine},
                                                          {s.GameOptions, kGameOptionsLine},
                                                          {s.CountingSystem, kCountingLine},
                                                          {s.BasicStrategy, kStrategyLine}};
    // Stops at the first missing file, so at most one warning appears.
    for (auto [path, line] : checks)
        if (WarnIfGone(path, line)) return false;
    return true;
}

bool PlaySetsEditor::PutToUse(const PlaySetControls& controls) {
    if (!ValidatePlaySet(controls)) return false;
    const TableSettings& s = settings_;
    // All six keys go in one call, and its answer is PutToUse's answer.
    return files_.MainSettings.SaveSettings(
        kOptionsSection, {
                             {MainKeys::TrainingMode, BoolText(s.TrainingMode)},
                             {MainKeys::CountingMode, BoolText(s.CountingMode)},
                             {MainKeys::HouseRules, StoredDataName(s.HouseRules, kHouseRulesExtension)},
                             {MainKeys::GameOptions, StoredDataName(s.GameOptions, kGameOptionsExtension)},
                             {MainKeys::CountingSystem, StoredDataName(s.CountingSystem, kCountingExtension)},
                             {MainKeys::BasicStrategy, StoredDataName(s.BasicStrategy, kStrategyExtension)},
                         });
}

bool PlaySetsEditor::ReadyToSave(const PlaySetControls& controls) {
    const std::pair<const std::string*, const char*> lists[] = {
        {&controls.HouseRules, "Please select a House Rules Option from the list."},
        {&controls.Strategy, "Please select a Basic Strategy from the list."},
        {&controls.CountingSystem, "Please select a Counting System from the list."},
        {&controls.GameOptions, "Please select a Game Option from the list."}};
    // Checked in the order shown, and only the first list left at "None" is told.
    for (const auto& [shown, message] : lists) {
        if (*shown == kNoFile) {
            prompts_.Inform(message, kAttention, PromptIcon::Information);
            return false;
        }
    }
    return true;
}

bool PlaySetsEditor::SaveValues(const PlaySetControls& controls) {
    bool written = false;
    GuardedStep("frmPlaySets.SaveValues", [&] {
        // A missing file means nothing is written and written stays false.
        if (!ValidatePlaySet(controls)) return;
        const TableSettings& s = settings_;
        files_.PlaySetFile.Init(s.PlaySet);
        written = files_.PlaySetFile.SaveSettings(
            kPlaySetSection,
            {
                {PlaySetKeys::Strategy, StoredDataName(s.BasicStrategy, kStrategyExtension)},
                {PlaySetKeys::CountingSystem, StoredDataName(s.CountingSystem, kCountingExtension)},
                {PlaySetKeys::HouseRules, StoredDataName(s.HouseRules, kHouseRulesExtension)},
                {PlaySetKeys::GameOptions, StoredDataName(s.GameOptions, kGameOptionsExtension)},
            });
    });
    return written;
}

bool PlaySetsEditor::SavePlaySet(const std::string& chosen, const PlaySetControls& controls) {
    bool saved = false;
    GuardedStep("frmPlaySet.SavePlaySet", [&] {
        // Set even when cancelled, so an empty choice clears the current play set.
        settings_.PlaySet = chosen;
        if (chosen.empty()) return;
        // Only a play set that reached the disk is remembered.
        if (!SaveValues(controls)) return;
        files_.MainSettings.SaveSetting(kOptionsSection, MainKeys::PlaySet,
                                        StoredDataName(settings_.PlaySet, kPlaySetExtension));
        ShowName();
        saved = true;
    });
    return saved;
}

bool PlaySetsEditor::OpenPlaySet(const std::string& chosen, PlaySetControls& shown) {
    bool opened = false;
    GuardedStep("frmPlaySets.OpenPlaySet", [&] {
        settings_.PlaySet = chosen;
        if (chosen.empty()) return;
        // The choice is remembered after LoadValues returns, whatever that read found.
        shown = LoadValues();
        files_.MainSettings.SaveSetting(kOptionsSection, MainKeys::PlaySet,
                                        "\\Data\\" + FileTitle(settings_.PlaySet) + ".set");
        ShowName();
        opened = true;
    });
    return opened;
}

}  // namespace fw
