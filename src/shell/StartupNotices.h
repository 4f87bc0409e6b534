#pragma once
#include <string>

namespace fw {

class Prompts;
struct DisplayFacts;
struct TableSettings;

// The notices of a fresh start: no sound card, 256 colours, the tour invitation.
// Each is shown while its switch in the settings is on; a failing step is skipped.
// Without a sound card, sound effects and music are off for this run.
// The notice for a machine without sound, also when the audio device turns out to be
// missing only on the first sound; shown while its switch is on.
std::string NoSoundCardNotice(const std::string& appTitle);
void ShowNoSoundDeviceNotice(TableSettings& settings, Prompts& prompts, const std::string& appTitle);

void ShowStartupNotices(TableSettings& settings, const DisplayFacts& display, bool tourActive, Prompts& prompts,
                        const std::string& appTitle);

}  // namespace fw
