#pragma once
#include <string>

namespace fw {

class Prompts;
struct DisplayFacts;
struct TableSettings;

// The notices of a fresh start: no sound card, 256 colours, the tour invitation.
// Each is shown while its switch in the settings is on; a failing step is skipped.
// Without a sound card, sound effects and music are off for this run.
void ShowStartupNotices(TableSettings& settings, const DisplayFacts& display, bool tourActive, Prompts& prompts,
                        const std::string& appTitle);

}  // namespace fw
