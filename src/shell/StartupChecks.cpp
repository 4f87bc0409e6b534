/*
 * Pure checks and values for start-up: the fatal display conditions, each turned into the text and
 * icon of a stop box, the chips' colour choice for a colour depth, and the centred place of the
 * table window.
 */
#include "shell/StartupChecks.h"

namespace fw {

namespace {
const char* const kCrLf = "\r\n";
const char* const kBestEnjoyed = "The game is best enjoyed at 1024 X 768 with High Color.";
}  // namespace

FatalStop CardImagesFailure(const std::string& appTitle) {
    return {std::string("Unable to Initialize the SVG card deck (kdegames-card-data-kf5).") + kCrLf + appTitle +
                " was not properly installed.",
            PromptIcon::Error};
}

std::optional<FatalStop> CheckFontsAndScreenSize(const DisplayFacts& facts, const std::string& appTitle) {
    // Large fonts are checked first, so a machine with both faults is told only about the fonts.
    if (!facts.smallFonts) {
        return FatalStop{"Sorry, " + appTitle + " can not run with Large Fonts installed." + kCrLf +
                         "Right Click your Desktop, select 'Properties', then 'Settings' to change" + kCrLf +
                         "to change to small fonts." + kCrLf + "The game will now quit."};
    }
    // Either dimension alone is enough: 1024 by 576 stops.
    if (facts.screenWidth < 800 || facts.screenHeight < 600) {
        return FatalStop{"Sorry, " + appTitle + " requires a minimum 800 X 600 Screen Size with 256 Colors." +
                         kBestEnjoyed};
    }
    return std::nullopt;
}

std::optional<FatalStop> CheckColourDepth(int colourDepth, const std::string& appTitle) {
    // Only exactly 4 bits stops here; 8 bits passes and gets a notice later instead.
    if (colourDepth != 4) return std::nullopt;
    return FatalStop{"Sorry, " + appTitle + " requires a minimum of 256 Colors." + kBestEnjoyed};
}

std::optional<bool> HighColorFor(int colourDepth) {
    switch (colourDepth) {
        case 8: return false;
        case 16:
        case 24:
        case 32: return true;
        default: return std::nullopt;
    }
}

WindowPosition CentredTablePosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight,
                                    int characterWidth) {
    WindowPosition place{(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 2};
    // Example: screen 800 by 600, window 640 by 480, character 100 wide gives left 80 + 50 = 130
    // and top 60.
    if (screenWidth >= 600 && screenWidth <= 900) place.left += characterWidth / 2;
    return place;
}

}  // namespace fw
