#pragma once
#include <cstdint>
#include <string>

#include "core/Prompts.h"
#include "shell/NoticeSwitches.h"

namespace fw {

class Character;
class CharacterHost;
class CIniManager;
class MessageBoxes;
class MessageWindow;
class Music;
class TableView;
class TableWindowGeometry;
struct ErrorInfo;
struct ShellState;
struct TableSettings;

// Tells the player things: through the character when one is in use, else in the
// message box. Both ways return only once the player has had the message.
class MessagePresenter : public Prompts {
public:
    MessagePresenter(TableSettings& settings, const ShellState& state, MessageWindow& window, MessageBoxes& boxes,
                     CharacterHost& character, Music& music, const CIniManager& mainSettings);

    // The table window: the character stands beside it, and it is repainted after
    // the message box closes. Until attached, messages place the character at the
    // screen's origin and repaint nothing.
    void AttachTable(TableView& view, const TableWindowGeometry& geometry);

    void ShowMessage(const std::string& text, const std::string& animation = {}, bool gesture = false) override;
    void ShowNotice(const std::string& text, int messageId) override;
    bool AskYesNo(const std::string& text, const std::string& title) override;
    void Inform(const std::string& text, const std::string& title, PromptIcon icon) override;

private:
    void SpeakThroughCharacter(const std::string& text, const std::string& animation, bool gesture);
    Character& LoadedCharacter();
    void PlaceBesideTable(Character& character);
    void PlayClosingAnimation(Character& character, const std::string& animation);
    void ShowInTextBox(const std::string& text);
    void RecoverFrom(const ErrorInfo& error, const std::string& text);
    bool MusicPausesForCharacter() const;
    int TableLeft() const;
    int TableTop() const;

    TableSettings& settings_;
    const ShellState& state_;
    MessageWindow& window_;
    MessageBoxes& boxes_;
    CharacterHost& character_;
    Music& music_;
    NoticeSwitches switches_;
    TableView* table_ = nullptr;
    const TableWindowGeometry* geometry_ = nullptr;
};

}  // namespace fw
