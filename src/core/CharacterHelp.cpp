/*
 * Places the guide's current character by a window, shows it, queues its script and a final Hide,
 * then waits until it has finished. The line-list form only prefixes "Read" and hands over to the
 * script form, which reports any failure under the caller's label through Guarded.
 */
#include "core/CharacterHelp.h"

#include <cmath>
#include <vector>

#include "core/Character.h"
#include "core/Guarded.h"
#include "core/Guide.h"

namespace fw {

void CharacterHelp::Explain(Guide& guide, const std::string& label, const WindowFrame& frame, Placement placement,
                            std::span<const char* const> lines) {
    // The script always opens with "Read", so lines {"a", "b"} become Read, Say a, Say b.
    std::vector<HelpStep> script{HelpStep::Animate("Read")};
    for (const char* line : lines) script.push_back(HelpStep::Say(line));
    Explain(guide, label, frame, placement, script);
}

void CharacterHelp::Explain(Guide& guide, const std::string& label, const WindowFrame& frame, Placement placement,
                            std::span<const HelpStep> script) {
    if (guide.CharacterBusy()) return;
    Guarded(label, [&] {
        Character* character = guide.CurrentCharacter();
        if (!character) return;
        const double centreX = frame.left + frame.width / 2.0;
        // For a 400-pixel frame at left 100 (centre 300) and a 128-pixel character, Centred gives
        // left 236 and RightEdgeAtCentre gives 172.
        const double left = placement == Placement::Centred ? centreX - character->Width() / 2.0
                                                              : centreX - character->Width();
        const double top = frame.top + frame.height / 2.0 - character->Height() / 2.0;
        character->MoveTo(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
        character->Show();
        for (const HelpStep& step : script) {
            if (step.kind == HelpStep::Kind::Play)
                character->Play(step.text);
            else
                character->Speak(step.text);
        }
        character->Hide();
        guide.WaitForWizard();
    });
}

bool CharacterHelp::StopIfBusy(Guide& guide) {
    // Answers true while busy even when no character is found to stop.
    if (!guide.CharacterBusy()) return false;
    if (Character* character = guide.CurrentCharacter()) character->Stop();
    return true;
}

}  // namespace fw
