/*
 * Maps notice identifiers 1 to 5 to a key in section Messages and to a bool in TableSettings;
 * Record writes the answer to both. KeyFor and SwitchFor must pair the identifiers alike, or a
 * switch is saved under another key.
 */
#include "shell/NoticeSwitches.h"

#include "core/Convert.h"
#include "settings/CIniManager.h"
#include "settings/TableSettings.h"

namespace fw {

namespace {
const char* const kMessagesSection = "Messages";
}

NoticeSwitches::NoticeSwitches(TableSettings& settings, const CIniManager& mainSettings)
    : settings_(settings), mainSettings_(mainSettings) {}

std::string NoticeSwitches::KeyFor(std::int16_t messageId) {
    switch (messageId) {
        case 1: return "Tours";
        case 2: return "Colors";
        case 3: return "Resolution";
        case 4: return "NoSoundCard";
        case 5: return "NoCurrentPlayer";
        default: return {};
    }
}

bool* NoticeSwitches::SwitchFor(std::int16_t messageId) {
    switch (messageId) {
        case 1: return &settings_.Tours;
        case 2: return &settings_.Colors;
        case 3: return &settings_.Resolution;
        case 4: return &settings_.NoSoundCard;
        case 5: return &settings_.NoCurrentPlayer;
        default: return nullptr;
    }
}

void NoticeSwitches::Record(std::int16_t messageId, bool dontShowChecked) {
    bool* showAgain = SwitchFor(messageId);
    // Unknown identifiers return before saving, so KeyFor's default is never written.
    if (!showAgain) return;
    *showAgain = !dontShowChecked;
    // The switch is the inverse of the check box: a checked box saves false.
    mainSettings_.SaveSetting(kMessagesSection, KeyFor(messageId), BoolText(*showAgain));
}

}  // namespace fw
