/*
 * Answers which keys of an inspected player file are damaged, words the file's faults for the
 * player, and builds repaired statistics from what could still be read.
 */
#include "players/PlayerFileContents.h"

#include <algorithm>

#include "core/MoneyLimit.h"

namespace fw {

namespace {
constexpr const char* kCrLf = "\r\n";
}  // namespace

bool PlayerFileContents::IsDamaged(const std::string& key) const {
    // Keys match exactly, case included, against the keys in the damaged list.
    return std::any_of(damaged.begin(), damaged.end(),
                       [&](const DamagedValue& bad) { return bad.key == key; });
}

std::string PlayerFileContents::StateText(const std::string& file) const {
    switch (state) {
        case PlayerFileState::Missing: return file + " could not be found.";
        case PlayerFileState::Unreadable: return file + " could not be read.";
        case PlayerFileState::Empty: return file + " is empty.";
        case PlayerFileState::NoSection: return file + " holds no [Gambler] section.";
        // A readable file falls through to a list of each damaged key with its stored text and
        // reason, one per line.
        case PlayerFileState::Readable: break;
    }
    std::string text = "These values in " + file + " cannot be used:" + kCrLf;
    for (const DamagedValue& bad : damaged)
        text += std::string(kCrLf) + bad.key + "=" + bad.value + "  (" + bad.reason + ")";
    return text;
}

std::string PlayerFileContents::ProblemText(const std::string& player, const std::string& path) const {
    if (Playable()) return {};
    return "The file of the player " + player + " is damaged, so the table plays without a player and " +
           "the file is left as it is." + kCrLf + kCrLf + StateText(path) + kCrLf + kCrLf +
           "To repair it, choose " + player + " under File, Bank & Players: Stakes sets a new balance and " +
           "stake and keeps every statistic that can be read; Reset Player starts the player afresh.";
}

PlayerStats PlayerFileContents::RepairedStats(std::int32_t balance, std::int32_t stake) const {
    PlayerStats repaired = stats;
    repaired.CurrentBalance = balance;
    repaired.CurrentStake = stake;
    const bool wholeRecordLost = state != PlayerFileState::Readable;
    // The high mark is set before the low one, and the low uses that new high: with both lost, Low
    // reads 0, so High becomes the balance and Low min(balance, balance), the balance too; with
    // only Low lost, a High of 800 and a balance of 500 give Low 500.
    if (wholeRecordLost || IsDamaged("BalanceHigh"))
        repaired.BalanceHigh = std::max(balance, repaired.BalanceLow);
    if (wholeRecordLost || IsDamaged("BalanceLow"))
        repaired.BalanceLow = std::min(balance, repaired.BalanceHigh);
    // Lost hands become the saturating sum of wins, losses and pushes.
    if (wholeRecordLost || IsDamaged("Hands"))
        repaired.Hands = SaturatingAdd(SaturatingAdd(repaired.Wins, repaired.Losses), repaired.Pushes);
    return repaired;
}

}  // namespace fw
