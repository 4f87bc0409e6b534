#pragma once
#include <span>
#include <string>

#include "core/WindowFrame.h"

namespace fw {

class Guide;

// One step of a help script: an animation to play, or a line to speak.
struct HelpStep {
    enum class Kind { Play, Speak };
    Kind kind = Kind::Speak;
    const char* text = "";

    static constexpr HelpStep Animate(const char* animation) { return {Kind::Play, animation}; }
    static constexpr HelpStep Say(const char* line) { return {Kind::Speak, line}; }
};

// The character explaining a window: placed by the window, shown, playing and reading
// its script, then hidden; the call returns once it is done. Every help image goes
// through here.
class CharacterHelp {
public:
    // Where the character stands: its right edge, or its centre, on the window's
    // centre line; its middle at the window's middle.
    enum class Placement { RightEdgeAtCentre, Centred };

    // Plays "Read", then speaks the lines. Failures are reported under the label;
    // nothing happens without a character or while it is busy.
    static void Explain(Guide& guide, const std::string& label, const WindowFrame& frame, Placement placement,
                        std::span<const char* const> lines);
    // Runs a script of animations and lines.
    static void Explain(Guide& guide, const std::string& label, const WindowFrame& frame, Placement placement,
                        std::span<const HelpStep> script);
    // Esc while the character is busy: it falls silent and hides; false when it was not busy.
    static bool StopIfBusy(Guide& guide);
};

}  // namespace fw
