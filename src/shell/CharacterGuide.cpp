/*
 * Loads, places, swaps and unloads the animated character through CharacterLibrary, picking it by
 * roster index and keeping the settings' AgentChar and AgentOn in step. LoadWizard loads the
 * roster entry's file, takes the character the library finds by that name, and moves it to the
 * left of the table window, centred vertically. A failed load is reported in a box only once per
 * file. CurrentCharacter loads lazily, but only until the first try, so a failed load is not
 * retried on every call.
 */
#include "shell/CharacterGuide.h"

#include "core/AppError.h"
#include "core/CharacterLibrary.h"
#include "core/Convert.h"
#include "core/Guarded.h"
#include "core/Prompts.h"
#include "settings/TableSettings.h"
#include "shell/CharacterRoster.h"
#include "shell/MessageBoxes.h"
#include "shell/ShellState.h"
#include "shell/TableWindowGeometry.h"

namespace fw {

namespace {
const char* const kLoadLabel = "theGame.LoadWizard";
const char* const kUnloadLabel = "theGame.UnloadWizard";
const char* const kWaitLabel = "theGame.WaitForWizard";
}  // namespace

CharacterGuide::CharacterGuide(TableSettings& settings, ShellState& state, CharacterLibrary& library,
                               MessageBoxes& boxes, const TableWindowGeometry& table)
    : settings_(settings), state_(state), library_(library), boxes_(boxes), table_(table) {}

bool CharacterGuide::LoadWizard(std::int16_t index) {
    // Marked before anything can fail, so CurrentCharacter does not try again after a failure.
    loadTried_ = true;
    const CharacterEntry* entry = RosterEntry(index);
    // An index with no roster entry skips loading and leaves current_ as it was.
    if (entry && !LoadFromLibrary(entry->name, entry->file)) return false;
    return Guarded(kLoadLabel, [&] {
        if (entry) current_ = library_.Find(entry->name);
        // Does nothing when no character was found.
        PlaceBesideTable();
        return true;
    });
}

bool CharacterGuide::LoadFromLibrary(const std::string& name, const std::string& file) {
    try {
        library_.Load(name, file);
        return true;
    } catch (...) {
        TellLoadFailed(file);
        return false;
    }
}

void CharacterGuide::TellLoadFailed(const std::string& file) {
    // insert reports false for a file already in the set, so a repeated failure of the same file
    // stays silent.
    if (!toldMissing_.insert(file).second) return;
    // The splash screen is closed first when a closer is set.
    if (closeSplash_) closeSplash_();
    boxes_.Inform("Could not load the animated character.\r\nIts file is missing or damaged: " +
                      library_.Location(file) + "\r\nReinstalling the program puts it back.",
                  "Attention", PromptIcon::Information);
}

void CharacterGuide::UnloadWizard() {
    // Cleared first, so the guide holds no character even when there is nothing to unload.
    current_ = nullptr;
    // AgentChar 0 means no character is chosen, so the library is not asked to unload anything.
    if (settings_.AgentChar == 0) return;
    const CharacterEntry* entry = RosterEntry(settings_.AgentChar);
    if (!entry) return;
    Guarded(kUnloadLabel, [&] { library_.Unload(entry->name); });
}

void CharacterGuide::SelectCharacter(std::int16_t chosen, Prompts& messages,
                                     const std::function<void()>& saveChoice) {
    // Kept so a failed load can restore the old choice.
    const std::int16_t previous = settings_.AgentChar;
    UnloadWizard();
    settings_.AgentChar = chosen;
    if (chosen != 0) {
        settings_.AgentOn = 1;
        if (LoadWizard(chosen)) {
            messages.ShowMessage(RosterEntry(chosen)->greeting, "Greet");
        } else {
            // The old choice stays in force, text box included when that was the choice.
            settings_.AgentChar = previous;
            settings_.AgentOn = previous != 0 ? 1 : 0;
            LoadWizard(previous);
        }
    } else {
        settings_.AgentOn = 0;
        // With no character chosen, AgentOn becomes 0 and roster entry 1 is still loaded.
        LoadWizard(1);
    }
    // The choice is saved whatever the outcome, restored value included.
    if (saveChoice) saveChoice();
}

void CharacterGuide::StopCharacter() {
    if (current_) current_->Stop();
}

bool CharacterGuide::CharacterBusy() const { return state_.CharacterBusy; }

bool CharacterGuide::TourActive() const { return state_.TourActive; }

void CharacterGuide::WaitForWizard() {
    // CharacterBusy reads true for the whole wait and false again afterwards.
    state_.CharacterBusy = true;
    Guarded(kWaitLabel, [&] {
        // Once the character's link is lost the program is closing: nothing is awaited.
        if (current_ && !state_.AgentLost) current_->WaitUntilHidden();
    });
    state_.CharacterBusy = false;
}

void CharacterGuide::PlaceBesideTable() {
    if (!current_) return;
    // Right edge meets the table's left edge: a table at x 300 and a character 100 wide gives left
    // 200.
    const int left = table_.LeftPixels() - current_->Width();
    // With the table's top at 50, a height of 400 and a character 125 high, this is 50 + 200 -
    // 62.5 = 187.5, which half-even rounding makes 188.
    const double top = table_.TopPixels() + table_.HeightPixels() / 2.0 - current_->Height() / 2.0;
    current_->MoveTo(left, static_cast<int>(RoundHalfEven(top)));
}

std::int16_t CharacterGuide::AgentCharacter() const { return settings_.AgentChar; }

Character* CharacterGuide::CurrentCharacter() {
    // Loads on first use only; after any load attempt, a missing character stays null.
    if (!current_ && !loadTried_) LoadWizard(settings_.AgentChar);
    return current_;
}

// Unloads the character AgentChar names before loading the one given.
void CharacterGuide::Reload(std::int16_t agentChar) {
    UnloadWizard();
    LoadWizard(agentChar);
}

}  // namespace fw
