#pragma once
#include <cstdint>
#include <string>

#include "core/PlayerAccount.h"

namespace fw {

class CIniManager;
class Prompts;
class SettingsFiles;
class Sounds;
struct PlayerMoney;
struct PlayerStats;
struct TableSettings;

// Records every settled event of the round in the current player's file, which is on
// disk when the call returns. The player file is looked up at every call, so a player
// chosen in the bank counts from the next event on. Failures are reported under
// "theGame.UpdatePlayerStats".
class PlayerStatsRecorder {
public:
    PlayerStatsRecorder(const SettingsFiles& files, const TableSettings& settings, const PlayerMoney& money,
                        Sounds& sounds, Prompts& prompts);

    void UpdatePlayerStats(std::int16_t event, bool handAdded);
    void SetSideBetStatAmount(std::int32_t amount);
    std::int32_t SideBetStatAmount() const { return sideBetStatAmount_; }

    // While the strategy drills are open, their hands are no player's statistics.
    void SetDrillsOpen(bool open) { drillsOpen_ = open; }
    bool DrillsOpen() const { return drillsOpen_; }

private:
    const CIniManager* CurrentPlayerFile() const;
    void PlayWinLoseSound(std::int16_t event);
    void ApplyEvent(PlayerStats& stats, std::int16_t event) const;
    void ShowZeroStakeDiagnostic(const PlayerStats& stats);

    const SettingsFiles& files_;
    const TableSettings& settings_;
    const PlayerMoney& money_;
    Sounds& sounds_;
    Prompts& prompts_;
    std::int32_t sideBetStatAmount_ = 0;
    bool drillsOpen_ = false;
};

}  // namespace fw
