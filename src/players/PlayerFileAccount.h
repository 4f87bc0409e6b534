#pragma once
#include "core/PlayerAccount.h"

namespace fw {

class CIniManager;
class PlayerStatsRecorder;
class SettingsFiles;

// The PlayerAccount of the round engine on the current player's file: the saved name,
// stake and balance read anew at every call (a player chosen in the bank counts at
// once), and the statistics recorded by the PlayerStatsRecorder. A damaged file counts
// as no player.
class PlayerFileAccount : public PlayerAccount {
public:
    PlayerFileAccount(const SettingsFiles& files, PlayerStatsRecorder& recorder) : files_(files), recorder_(recorder) {}

    bool HasPlayer() const override;
    bool PlayerFileDamaged() const override;
    std::string UntoldPlayerFileProblem() override;
    std::string PlayerName(const std::string& fallback) const override;
    std::int32_t SavedStake(std::int32_t fallback) const override;
    std::int32_t SavedBalance(std::int32_t fallback) const override;
    void UpdatePlayerStats(std::int16_t event, bool handAdded) override;
    void SetSideBetStatAmount(std::int32_t amount) override;

private:
    // The current player's file; none without a player or when bound to no file.
    const CIniManager* CurrentFile() const;

    const SettingsFiles& files_;
    PlayerStatsRecorder& recorder_;
    std::string toldProblem_;  // the damage the player was last told of
};

}  // namespace fw
