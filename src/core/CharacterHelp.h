#pragma once
#include <span>
#include <string>

#include "core/WindowFrame.h"

namespace fw {

class Guide;

// The character explaining a window: placed by the window, shown, reading its lines,
// then hidden; the call returns once it is done. Every help image goes through here.
class CharacterHelp {
public:
    // Where the character stands: its right edge, or its centre, on the window's
    // centre line; its middle at the window's middle.
    enum class Placement { RightEdgeAtCentre, Centred };

    // Failures are reported under the label; nothing happens without a character or
    // while it is busy.
    static void Explain(Guide& guide, const std::string& label, const WindowFrame& frame, Placement placement,
                        std::span<const char* const> lines);
    // Esc while the character is busy: it falls silent and hides; false when it was not busy.
    static bool StopIfBusy(Guide& guide);
};

}  // namespace fw
