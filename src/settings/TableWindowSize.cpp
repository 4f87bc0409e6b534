/*
 * Loads, saves and computes the table window's size. Load reads width and height through
 * ReadPixels, which lists each unusable stored value. FirstStart scales the design by one factor,
 * while FittedTo clamps each side on its own.
 */
#include "settings/TableWindowSize.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AppError.h"
#include "core/Convert.h"
#include "settings/CIniManager.h"
#include "settings/SettingProblems.h"
#include "settings/SettingsKeys.h"

namespace fw {

namespace {
constexpr double kShareOfScreenHeight = 2.0 / 3.0;
// Room left beside the window for its frame and the desktop's panels.
constexpr double kShareOfScreenWidth = 0.95;
constexpr const char* kFittingSize = "a size that fits the screen";

// A stored number, or none when it is missing; a value that is no number is listed.
std::optional<int> ReadPixels(const CIniManager& file, const char* key, SettingProblems& problems, bool& bad) {
    const std::string text = file.GetSetting(kWindowSection, key);
    // A missing key is no problem: none is answered and nothing is listed.
    if (text.empty()) return std::nullopt;
    try {
        const int pixels = ToInt32(text);
        // An AppError from ToInt32 and a count of zero or less both fall through to listing the
        // text.
        if (pixels > 0) return pixels;
    } catch (const AppError&) {
    }
    problems.Add({file.IniFile(), key, text, kFittingSize});
    bad = true;
    return std::nullopt;
}

int Round(double value) { return static_cast<int>(std::lround(value)); }
}  // namespace

std::optional<TableWindowSize> TableWindowSize::Load(const CIniManager& file, SettingProblems& problems) {
    bool bad = false;
    const std::optional<int> width = ReadPixels(file, WindowKeys::TableWidth, problems, bad);
    const std::optional<int> height = ReadPixels(file, WindowKeys::TableHeight, problems, bad);
    // Both keys are read before this check, so each bad one is listed; a bad or missing side
    // answers none.
    if (bad || !width || !height) return std::nullopt;
    return TableWindowSize{*width, *height};
}

bool TableWindowSize::Save(const CIniManager& file) const {
    return file.SaveSettings(kWindowSection, {{WindowKeys::TableWidth, NumberText(width)},
                                              {WindowKeys::TableHeight, NumberText(height)}});
}

TableWindowSize TableWindowSize::FirstStart(const Limits& limits) {
    const int growingHeight = limits.smallestHeight - limits.fixedHeight;
    // Only the part above the menu bar scales. Example: a design of 800 x 600 with a 20-pixel bar
    // on a 1920 x 1080 screen gives byHeight (720 - 20) / 580 = 1.207 and byWidth 2.28, so the
    // window is 966 x 720.
    const double byHeight = (limits.screenHeight * kShareOfScreenHeight - limits.fixedHeight) / growingHeight;
    const double byWidth = limits.screenWidth * kShareOfScreenWidth / limits.smallestWidth;
    // The scale is never below 1, so a screen smaller than the design still gets the design size.
    const double scale = std::max(1.0, std::min(byHeight, byWidth));
    return TableWindowSize{Round(limits.smallestWidth * scale), Round(growingHeight * scale) + limits.fixedHeight};
}

TableWindowSize TableWindowSize::FittedTo(const Limits& limits) const {
    // max is applied last, so the design side wins over a smaller screen; for example, 2000 wanted
    // on a 1920 screen gives 1920.
    const auto fit = [](int wanted, int smallest, int screen) { return std::max(smallest, std::min(wanted, screen)); };
    return TableWindowSize{fit(width, limits.smallestWidth, limits.screenWidth),
                           fit(height, limits.smallestHeight, limits.screenHeight)};
}

}  // namespace fw
