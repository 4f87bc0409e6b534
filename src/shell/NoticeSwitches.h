#pragma once
#include <cstdint>
#include <string>

namespace fw {

class CIniManager;
struct TableSettings;

// The one-time notices the player can switch off, each kept in section "Messages"
// of the main settings file: 1 Tours, 2 Colors, 3 Resolution, 4 NoSoundCard,
// 5 NoCurrentPlayer. A switch is true while its notice is still to be shown.
class NoticeSwitches {
public:
    NoticeSwitches(TableSettings& settings, const CIniManager& mainSettings);

    // The key of a notice in section "Messages"; empty for an unknown identifier.
    static std::string KeyFor(std::int16_t messageId);

    // Records the player's answer to "Don't Show This Message Again." in memory and in
    // the file. Unknown identifiers change nothing.
    void Record(std::int16_t messageId, bool dontShowChecked);

private:
    bool* SwitchFor(std::int16_t messageId);

    TableSettings& settings_;
    const CIniManager& mainSettings_;
};

}  // namespace fw
