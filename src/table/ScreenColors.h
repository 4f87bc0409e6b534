#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/TableView.h"

namespace fw {

class CIniManager;

// The Tools > Screen Colors menu: the text colours of the status panel, the bet and
// the hand total, saved to the main settings file and applied to the table at once.
class ScreenColors {
public:
    static constexpr std::uint32_t kDefaultColour = 65535;  // yellow
    // Menu elements: 0 "Status Window", 1 "Current Bet", 2 "Hand Count", 4 "Restore Defaults".
    static constexpr int kRestoreDefaults = 4;

    // Shows the colour picker starting from the current colour and answers the one chosen.
    using ColourPicker = std::function<std::uint32_t(std::uint32_t current)>;

    ScreenColors(const CIniManager& mainSettings, TableView& view) : settings_(mainSettings), view_(view) {}

    void MenuItemChosen(int index, const ColourPicker& pick);

    // The colour saved for an area (the default when none or not a number).
    std::uint32_t SavedColour(DisplayArea area) const;
    // The settings key of an area: ColorStatus, ColorBet, ColorHandCount.
    static std::string KeyOf(DisplayArea area);

private:
    void SaveAndApply(DisplayArea area, std::uint32_t colour);

    const CIniManager& settings_;
    TableView& view_;
};

}  // namespace fw
