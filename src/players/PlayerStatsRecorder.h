#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/PlayerAccount.h"
#include "players/PlayerStats.h"

namespace fw {

class CIniManager;
class Prompts;
class SettingsFiles;
class Sounds;
struct PlayerMoney;
struct TableSettings;

// Records every settled event of the round in the current player's file, which is on
// disk when the call returns. The player file is looked up at every call, so a player
// chosen in the bank counts from the next event on. Failures are reported under
// "theGame.UpdatePlayerStats". The whole record is kept in memory and written whole, so
// after a write that failed the next one stores every event, never fresh balances
// beside the file's older counters. A damaged player file is never written.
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
    // What the next event adds to: the record in memory while the file still holds what
    // it held when that record was made, else the file's own.
    PlayerStats StartingPoint(const std::string& path, const PlayerStats& onDisk) const;

    // The last record made, and what its file held after that write.
    struct HeldStats {
        std::string path;
        PlayerStats stats;
        PlayerStats onDisk;
    };

    const SettingsFiles& files_;
    const TableSettings& settings_;
    const PlayerMoney& money_;
    Sounds& sounds_;
    Prompts& prompts_;
    std::optional<HeldStats> held_;
    std::int32_t sideBetStatAmount_ = 0;
    bool drillsOpen_ = false;
};

}  // namespace fw
