/*
 * Records one game event into the current player's file: it reads the file through
 * PlayerFile::Inspect, counts the event, takes balance and stake from PlayerMoney, and writes
 * every statistic back in one write. The win or lose sound plays even when nothing is written. A
 * held copy of the last record lets counts survive a failed write, and a side-bet amount set
 * beforehand is added to the next recorded side-bet event.
 */
#include "players/PlayerStatsRecorder.h"

#include "core/Guarded.h"
#include "core/MoneyLimit.h"
#include "core/PlayerMoney.h"
#include "core/Prompts.h"
#include "core/Sounds.h"
#include "players/PlayerFile.h"
#include "players/PlayerFileContents.h"
#include "players/PlayerStats.h"
#include "settings/SettingsFiles.h"
#include "settings/TableSettings.h"

namespace fw {

namespace {

// The WinLoseSounds setting's value for on.
constexpr std::int16_t kChecked = 1;

// Statistics are 32-bit in the file; a counter that reaches the top stays there.
void Count(std::int32_t& counter) { counter = SaturatingAdd(counter, 1); }

}  // namespace

PlayerStatsRecorder::PlayerStatsRecorder(const SettingsFiles& files, const TableSettings& settings,
                                         const PlayerMoney& money, Sounds& sounds, Prompts& prompts)
    : files_(files), settings_(settings), money_(money), sounds_(sounds), prompts_(prompts) {}

void PlayerStatsRecorder::SetSideBetStatAmount(std::int32_t amount) { sideBetStatAmount_ = amount; }

const CIniManager* PlayerStatsRecorder::CurrentPlayerFile() const {
    const auto& gambler = files_.GamblerFile;
    return gambler && !gambler->IniFile().empty() ? &*gambler : nullptr;
}

void PlayerStatsRecorder::UpdatePlayerStats(std::int16_t event, bool handAdded) {
    Guarded("theGame.UpdatePlayerStats", [&] {
        // While drills are open an event is neither recorded nor given a sound.
        if (drillsOpen_) return;
        const CIniManager* file = CurrentPlayerFile();
        if (!file) {
            PlayWinLoseSound(event);
            return;
        }
        const PlayerFile playerFile(*file);
        const PlayerFileContents onDisk = playerFile.Inspect();
        // A damaged file waits for the player to repair it in the bank: writing the
        // record over it would lose what can still be read.
        if (!onDisk.Playable()) {
            PlayWinLoseSound(event);
            return;
        }
        PlayerStats stats = StartingPoint(file->IniFile(), onDisk.stats);
        if (handAdded) Count(stats.Hands);
        ApplyEvent(stats, event);
        PlayWinLoseSound(event);

        // Balance and stake come from the money in play, not from the file, and the high and low
        // marks follow the new balance.
        stats.CurrentBalance = money_.CurrentBalance;
        stats.CurrentStake = money_.CurrentStake;
        if (stats.CurrentBalance > stats.BalanceHigh) stats.BalanceHigh = stats.CurrentBalance;
        if (stats.CurrentBalance < stats.BalanceLow) stats.BalanceLow = stats.CurrentBalance;
        // Blackjacks and surrenders are already counted as wins, losses or pushes.
        stats.Hands = SaturatingAdd(SaturatingAdd(stats.Wins, stats.Losses), stats.Pushes);

        ShowZeroStakeDiagnostic(stats);
        const bool written = playerFile.WriteStats(stats);
        // After a failed write the held record keeps the old disk values as onDisk, so the next
        // event finds the file as left and continues from the unwritten counts instead of losing
        // them.
        held_ = HeldStats{file->IniFile(), stats, written ? stats : onDisk.stats};
        // The side-bet amount is cleared only here; an update that returns early keeps it for the
        // next call.
        sideBetStatAmount_ = 0;
    });
}

PlayerStats PlayerStatsRecorder::StartingPoint(const std::string& path, const PlayerStats& onDisk) const {
    // The held record counts only for the same path and while the disk still shows what was last
    // seen; a file changed elsewhere, such as by the bank's reset, is taken as it is on disk.
    const bool fileAsLeft = held_ && held_->path == path && held_->onDisk == onDisk;
    return fileAsLeft ? held_->stats : onDisk;
}

void PlayerStatsRecorder::PlayWinLoseSound(std::int16_t event) {
    // Only win and loss events have a sound; every other event plays none.
    if (settings_.WinLoseSounds != kChecked) return;
    if (event == kStatsWin) sounds_.PlayEffect("win.wav");
    if (event == kStatsLoss) sounds_.PlayEffect("Lose.wav");
}

void PlayerStatsRecorder::ApplyEvent(PlayerStats& stats, std::int16_t event) const {
    switch (event) {
        case kStatsWin: Count(stats.Wins); break;
        case kStatsLoss: Count(stats.Losses); break;
        case kStatsPush: Count(stats.Pushes); break;
        case kStatsBlackJack: Count(stats.BlackJacks); break;
        case kStatsSurrender: Count(stats.Surrenders); break;
        case kStatsOverUnderWin:
            Count(stats.OUWins);
            stats.OU_WinAmount = SaturatingAdd(stats.OU_WinAmount, sideBetStatAmount_);
            break;
        case kStatsOverUnderLoss:
            Count(stats.OULosses);
            stats.OU_LossAmount = SaturatingAdd(stats.OU_LossAmount, sideBetStatAmount_);
            break;
        case kStatsSuperSevensWin:
            Count(stats.S7Wins);
            stats.S7_WinAmount = SaturatingAdd(stats.S7_WinAmount, sideBetStatAmount_);
            break;
        case kStatsSuperSevensLoss:
            Count(stats.S7Losses);
            stats.S7_LossAmount = SaturatingAdd(stats.S7_LossAmount, sideBetStatAmount_);
            break;
        // An unknown event changes no statistic.
        default: break;
    }
}

void PlayerStatsRecorder::ShowZeroStakeDiagnostic(const PlayerStats& stats) {
    // Shown only in debug mode and only for a zero stake, listing the record about to be written.
    if (!settings_.Debug || stats.CurrentStake != 0) return;
    const std::string text = "CurrentStake=" + std::to_string(stats.CurrentStake) +
                             "\r\nCurrentBalance= " + std::to_string(stats.CurrentBalance) +
                             "\r\nBalanceHigh= " + std::to_string(stats.BalanceHigh) +
                             "\r\nBalanceLow= " + std::to_string(stats.BalanceLow) +
                             "\r\nHands= " + std::to_string(stats.Hands) +
                             "\r\nWins= " + std::to_string(stats.Wins) +
                             "\r\nLosses= " + std::to_string(stats.Losses) +
                             "\r\nPushes= " + std::to_string(stats.Pushes) +
                             "\r\nBlackJacks= " + std::to_string(stats.BlackJacks) +
                             "\r\nSurrenders= " + std::to_string(stats.Surrenders);
    prompts_.Inform(text, "Yikes!", PromptIcon::Warning);
}

}  // namespace fw
