/*
 * Reads and writes the three display colours under the Options section of the main settings and
 * hands each colour to the view through ApplyDisplayColor. MenuItemChosen either runs the picker
 * for one area or resets all three areas.
 */
#include "table/ScreenColors.h"

#include "core/Convert.h"
#include "core/Guarded.h"
#include "settings/CIniManager.h"
#include "settings/DisplayHelpers.h"

namespace fw {

namespace {
const std::string kSection = "Options";
}

std::string ScreenColors::KeyOf(DisplayArea area) {
    switch (area) {
        case DisplayArea::Status: return "ColorStatus";
        case DisplayArea::Bet: return "ColorBet";
        case DisplayArea::HandTotal: return "ColorHandCount";
    }
    return {};
}

std::uint32_t ScreenColors::SavedColour(DisplayArea area) const {
    // Set before the read so the default stands if reading or converting fails inside
    // IgnoringErrors.
    std::uint32_t colour = kDefaultColour;
    IgnoringErrors([&] {
        const std::string text = settings_.GetSetting(kSection, KeyOf(area), std::to_string(kDefaultColour));
        colour = static_cast<std::uint32_t>(ToInt32(text));
    });
    return colour;
}

void ScreenColors::MenuItemChosen(int index, const ColourPicker& pick) {
    // Indices 0 to 2 are cast straight to DisplayArea. Any index other than these and 4 does
    // nothing.
    if (index >= 0 && index <= 2) {
        const auto area = static_cast<DisplayArea>(index);
        SaveAndApply(area, pick(SavedColour(area)));
    } else if (index == kRestoreDefaults) {
        for (DisplayArea area : {DisplayArea::HandTotal, DisplayArea::Bet, DisplayArea::Status}) {
            settings_.SaveSetting(kSection, KeyOf(area), std::to_string(kDefaultColour));
        }
        for (DisplayArea area : {DisplayArea::Status, DisplayArea::Bet, DisplayArea::HandTotal}) {
            ApplyDisplayColor(view_, kDefaultColour, static_cast<int>(area));
        }
    }
}

void ScreenColors::SaveAndApply(DisplayArea area, std::uint32_t colour) {
    settings_.SaveSetting(kSection, KeyOf(area), std::to_string(colour));
    ApplyDisplayColor(view_, colour, static_cast<int>(area));
}

}  // namespace fw
