#pragma once
#include "core/Guide.h"

namespace fw {

class CharacterHost;
struct ShellState;
struct TableSettings;

// The Guide port on what the shell holds today: the busy and tour flags of the shell's
// state, the character host's wait, and the chosen character of the settings. The
// program has no placing of the character and no window explanations yet: those two
// requests do nothing.
class ShellGuide : public Guide {
public:
    ShellGuide(const ShellState& state, CharacterHost& host, const TableSettings& settings)
        : state_(state), host_(host), settings_(settings) {}

    bool CharacterBusy() const override;
    bool TourActive() const override;
    void WaitForWizard() override;
    void PlaceBesideTable() override;
    std::int16_t AgentCharacter() const override;
    void ExplainWindow(const std::string& windowName) override;

private:
    const ShellState& state_;
    CharacterHost& host_;
    const TableSettings& settings_;
};

}  // namespace fw
