#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "core/Guide.h"
#include "shell/CharacterHost.h"

namespace fw {

class CharacterLibrary;
class MessageBoxes;
class Prompts;
class TableWindowGeometry;
struct ShellState;
struct TableSettings;

// The chosen character and the waits for it: loads it on first use (start-up never pays
// for it), stands it beside the table, and answers for it to the windows, the tours and
// the message presenter.
class CharacterGuide : public Guide, public CharacterHost {
public:
    CharacterGuide(TableSettings& settings, ShellState& state, CharacterLibrary& library, MessageBoxes& boxes,
                   const TableWindowGeometry& table);

    // Runs before the load-failure box, so no start-up picture covers it.
    void SetCloseSplash(std::function<void()> closeSplash) { closeSplash_ = std::move(closeSplash); }

    // Loads and places the character of a choice (0 to 4); false, after telling the
    // player, when its file cannot be loaded.
    bool LoadWizard(std::int16_t index);
    // Drops the current character and unloads the chosen one (nothing for choice 0).
    void UnloadWizard();
    // The player's choice in frmAgentSelect: the new character greets through the
    // messages; one that cannot be loaded leaves the old choice in force. saveChoice
    // runs once AgentChar holds the outcome.
    void SelectCharacter(std::int16_t chosen, Prompts& messages, const std::function<void()>& saveChoice);
    // Esc on the table: the character falls silent and hides.
    void StopCharacter();

    bool CharacterBusy() const override;
    bool TourActive() const override;
    void WaitForWizard() override;
    void PlaceBesideTable() override;
    std::int16_t AgentCharacter() const override;
    Character* CurrentCharacter() override;

    Character* Current() override { return CurrentCharacter(); }
    void Release() override { current_ = nullptr; }
    void Reload(std::int16_t agentChar) override;

private:
    bool LoadFromLibrary(const std::string& name, const std::string& file);
    void TellLoadFailed(const std::string& file);

    TableSettings& settings_;
    ShellState& state_;
    CharacterLibrary& library_;
    MessageBoxes& boxes_;
    const TableWindowGeometry& table_;
    std::function<void()> closeSplash_;
    Character* current_ = nullptr;
    bool loadTried_ = false;
    // Files the player has been told about: each is named once a run, not at every message.
    std::set<std::string> toldMissing_;
};

}  // namespace fw
