#pragma once
#include <optional>
#include <string>

#include "core/Prompts.h"

namespace fw {

// What start-up learns about the display and the audio output. Sizes are Qt's
// device-independent pixels, so a high-density screen counts at its scaled size.
struct DisplayFacts {
    int colourDepth = 32;
    int screenWidth = 1024;
    int screenHeight = 768;
    // Fonts are laid out at 96 logical dots per inch, which the window layouts assume.
    bool smallFonts = true;
    bool soundCard = true;
};

// A condition start-up cannot run under: one box with this text and icon, then the end.
struct FatalStop {
    std::string text;
    PromptIcon icon = PromptIcon::Warning;
};

// The card pictures could not be prepared.
FatalStop CardImagesFailure(const std::string& appTitle);

// Large fonts, then a screen narrower than 800 or lower than 600 pixels.
std::optional<FatalStop> CheckFontsAndScreenSize(const DisplayFacts& facts, const std::string& appTitle);

// 16 colours (4 bits per pixel) cannot show the table.
std::optional<FatalStop> CheckColourDepth(int colourDepth, const std::string& appTitle);

// Whether the chips use their high-colour pictures: false at 8 bits, true at 16, 24
// and 32; no answer for any other depth (the setting stays as it was).
std::optional<bool> HighColorFor(int colourDepth);

struct WindowPosition {
    int left = 0;
    int top = 0;
};

// The table window centred on the screen; on a screen 600 to 900 pixels wide it moves
// right by half the character's width, leaving room for the character at its left.
WindowPosition CentredTablePosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight,
                                    int characterWidth);

}  // namespace fw
