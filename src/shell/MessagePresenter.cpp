/*
 * Shows the program's messages either through the animated character or in a modal text box,
 * chosen by the AgentOn setting, and passes yes/no questions and plain notices to the system
 * boxes. The character is placed beside the table window, whose geometry comes from AttachTable;
 * until then, positions fall back to 0. Failures while showing are caught, and for two known
 * errors the message falls back to the text box.
 */
#include "shell/MessagePresenter.h"

#include <exception>

#include "core/AppError.h"
#include "core/Convert.h"
#include "core/ErrorReporter.h"
#include "core/TableView.h"
#include "settings/TableSettings.h"
#include "shell/CharacterHost.h"
#include "shell/MessageBoxes.h"
#include "shell/MessageWindow.h"
#include "core/Music.h"
#include "shell/ShellState.h"
#include "shell/SplitText.h"
#include "shell/TableWindowGeometry.h"

namespace fw {

namespace {
const char* const kShowMessageLabel = "theGame.ShowMessage";
// A checkbox setting counts as on only at this value.
constexpr std::int16_t kChecked = 1;
// The point on the felt the character points at, relative to the table window.
constexpr int kGestureOffsetX = 205;
constexpr int kGestureOffsetY = 233;
}  // namespace

MessagePresenter::MessagePresenter(TableSettings& settings, const ShellState& state, MessageWindow& window,
                                   MessageBoxes& boxes, CharacterHost& character, Music& music,
                                   const CIniManager& mainSettings)
    : settings_(settings),
      state_(state),
      window_(window),
      boxes_(boxes),
      character_(character),
      music_(music),
      switches_(settings, mainSettings) {}

// Until this runs, table_ and geometry_ are null, and the code that uses them skips its work or
// falls back to 0.
void MessagePresenter::AttachTable(TableView& view, const TableWindowGeometry& geometry) {
    table_ = &view;
    geometry_ = &geometry;
}

void MessagePresenter::ShowMessage(const std::string& text, const std::string& animation, bool gesture) {
    // Blank text and messages arriving during a tour are dropped without a word.
    if (Trim(text).empty() || state_.TourActive) return;
    try {
        // Any AgentOn value other than 1 uses the text box, showing only the first of the "|"
        // alternatives.
        if (settings_.AgentOn != 1)
            ShowInTextBox(FirstAlternative(text));
        else
            SpeakThroughCharacter(text, animation, gesture);
    } catch (...) {
        RecoverFrom(ErrorFromException(std::current_exception()), text);
    }
}

void MessagePresenter::ShowNotice(const std::string& text, int messageId) {
    const auto id = static_cast<std::int16_t>(messageId);
    const MessageWindowResult result = window_.ShowModal(text, true, id);
    // The don't-show choice is recorded only when OK was clicked.
    if (result.okClicked) switches_.Record(id, result.dontShowChecked);
}

bool MessagePresenter::AskYesNo(const std::string& text, const std::string& title) {
    return boxes_.AskYesNo(text, title);
}

void MessagePresenter::Inform(const std::string& text, const std::string& title, PromptIcon icon) {
    boxes_.Inform(text, title, icon);
}

void MessagePresenter::SpeakThroughCharacter(const std::string& text, const std::string& animation, bool gesture) {
    // Music pauses only when both music and pausing for the character are on; the check is made
    // again after the character hides.
    if (MusicPausesForCharacter()) music_.PauseMusic();
    Character& character = LoadedCharacter();
    PlaceBesideTable(character);
    character.Show();
    if (!animation.empty()) character.Play(animation);
    // With the table at left 300 and top 100, the character points at (505, 333).
    if (gesture) character.GestureAt(TableLeft() + kGestureOffsetX, TableTop() + kGestureOffsetY);
    // The whole text: the character picks one of the "|" alternatives itself.
    character.Speak(text);
    if (!animation.empty()) PlayClosingAnimation(character, animation);
    character.Hide();
    character_.WaitForWizard();
    if (MusicPausesForCharacter()) music_.ResumeMusic();
}

Character& MessagePresenter::LoadedCharacter() {
    Character* character = character_.Current();
    // RecoverFrom catches this error number and reloads the character.
    if (!character) throw AppError(kObjectNotSet);
    return *character;
}

void MessagePresenter::PlaceBesideTable(Character& character) {
    // For a table at left 300, top 100 and 401 pixels high, with a 128 by 128 character, left is
    // 172 and top is 100 + 200.5 - 64 = 236.5, which rounds half to even to 236.
    const int height = geometry_ ? geometry_->HeightPixels() : 0;
    const int left = TableLeft() - character.Width();
    const double top = TableTop() + height / 2.0 - character.Height() / 2.0;
    character.MoveTo(left, static_cast<int>(RoundHalfEven(top)));
}

void MessagePresenter::PlayClosingAnimation(Character& character, const std::string& animation) {
    // Character 1 plays the animation's Return form, so "Wave" closes with "WaveReturn"; 2 to 4
    // replay the same animation, and any other plays nothing.
    switch (settings_.AgentChar) {
        case 1: character.Play(animation + "Return"); break;
        case 2:
        case 3:
        case 4: character.Play(animation); break;
        default: break;
    }
}

void MessagePresenter::ShowInTextBox(const std::string& text) {
    window_.ShowModal(text, false, 0);
    // The table is repainted after the modal box closes, when a table is attached.
    if (table_) table_->Repaint();
}

// A box still open when the next message came, or no character to speak: the
// message goes to a fresh box. Anything else is reported.
void MessagePresenter::RecoverFrom(const ErrorInfo& error, const std::string& text) {
    switch (error.number) {
        // The open box is unloaded first so that a fresh one can show the message.
        case kFormAlreadyDisplayed:
            window_.Unload();
            ShowInTextBox(FirstAlternative(text));
            return;
        case kObjectNotSet:
            character_.Release();
            character_.Reload(settings_.AgentChar);
            ShowInTextBox(FirstAlternative(text));
            return;
        default:
            ReportError(kShowMessageLabel, error);
            return;
    }
}

bool MessagePresenter::MusicPausesForCharacter() const {
    return settings_.Music == kChecked && settings_.MusicPause == kChecked;
}

int MessagePresenter::TableLeft() const { return geometry_ ? geometry_->LeftPixels() : 0; }

int MessagePresenter::TableTop() const { return geometry_ ? geometry_->TopPixels() : 0; }

}  // namespace fw
