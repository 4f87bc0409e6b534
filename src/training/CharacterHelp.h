#pragma once
#include <span>
#include <string>

namespace fw {

class Guide;
struct TrainingContext;

// A window's place on the screen, in pixels.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The character explaining an editor: placed by the window, shown, reading its lines,
// then hidden; the caller waits until it is done.
class CharacterHelp {
public:
    // Where the character stands: its right edge, or its centre, on the window's
    // centre line; its middle at the window's middle.
    enum class Placement { RightEdgeAtCentre, Centred };

    // Failures are reported under the label; nothing happens without a character.
    static void Explain(TrainingContext& context, const std::string& label, const WindowFrame& frame,
                        Placement placement, std::span<const char* const> lines);
    static void Explain(Guide& guide, const std::string& label, const WindowFrame& frame, Placement placement,
                        std::span<const char* const> lines);
};

}  // namespace fw
