/*
 * Builds and shows the notices of a fresh start through Prompts, each gated by its switch in the
 * settings and by what the display facts say. Each step runs in its own IgnoringErrors, so one
 * failing notice does not stop the ones after it.
 */
#include "shell/StartupNotices.h"

#include "core/Guarded.h"
#include "core/Prompts.h"
#include "settings/TableSettings.h"
#include "shell/StartupChecks.h"

namespace fw {

namespace {
const char* const kCrLf = "\r\n";

// Each notice has its own bit, passed to ShowNotice along with the text.
enum NoticeId { kToursNotice = 1, kColorsNotice = 2, kNoSoundCardNotice = 4 };

std::string ColoursNotice(const std::string& appTitle) {
    return std::string("It appears your system is displaying only 256 Colors. ") + kCrLf + appTitle +
           " looks best at High Color or better. " + kCrLf +
           "You won't see as much detail with only 256 Colors and you may experience some color flashing. ";
}

std::string ToursNotice() {
    return "To get you started, an animated, speaking character can take you on a Tour of the Game.  "
           "Getting Started, Basic Strategy and Card Counting Tours are available from the Training menu.  "
           "You can take a Tour now or anytime in the future.  ";
}
}  // namespace

std::string NoSoundCardNotice(const std::string& appTitle) {
    return std::string("It appears your system has no Sound Card installed. ") + kCrLf + "The " + appTitle +
           " animated character actually Speaks if you have a Sound Card installed. " + kCrLf +
           "Without a Sound Card you will not hear Game Sounds, Music or Speech. ";
}

void ShowNoSoundDeviceNotice(TableSettings& settings, Prompts& prompts, const std::string& appTitle) {
    // Only the switch is checked here, not the display facts, so it also serves when the missing
    // device shows up later.
    if (settings.NoSoundCard) prompts.ShowNotice(NoSoundCardNotice(appTitle), kNoSoundCardNotice);
}

void ShowStartupNotices(TableSettings& settings, const DisplayFacts& display, bool tourActive, Prompts& prompts,
                        const std::string& appTitle) {
    IgnoringErrors([&] {
        // With a sound card there is nothing to change; without one, effects and music are set to
        // 0 in the settings.
        if (display.soundCard) return;
        settings.Sounds = 0;
        settings.Music = 0;
    });
    IgnoringErrors([&] {
        // The colour notice needs its switch on and a depth of exactly 8 bits.
        if (settings.Colors && display.colourDepth == 8) prompts.ShowNotice(ColoursNotice(appTitle), kColorsNotice);
    });
    IgnoringErrors([&] {
        if (settings.NoSoundCard && !display.soundCard)
            prompts.ShowNotice(NoSoundCardNotice(appTitle), kNoSoundCardNotice);
    });
    IgnoringErrors([&] {
        // The tour invitation is held back while a tour already runs.
        if (settings.Tours && !tourActive) prompts.ShowNotice(ToursNotice(), kToursNotice);
    });
}

}  // namespace fw
