#pragma once
#include <cstdint>
#include <string>

namespace fw {

// Statistics events of the player file.
enum StatsEvent : std::int16_t {
    kStatsNothing = 0,
    kStatsWin = 1,
    kStatsLoss = 2,
    kStatsPush = 3,
    kStatsBlackJack = 4,
    kStatsBalances = 5,
    kStatsSurrender = 6,
    kStatsOverUnderWin = 7,
    kStatsOverUnderLoss = 8,
    kStatsSuperSevensWin = 9,
    kStatsSuperSevensLoss = 10,
};

// The current player as the round engine sees it: whether there is one, what their
// file holds, and where every settled event of the round goes. The money in play is
// PlayerMoney, shared with whoever saves it.
class PlayerAccount {
public:
    virtual ~PlayerAccount() = default;

    // A current player with a file on disk that can be played.
    virtual bool HasPlayer() const = 0;
    // A current player whose file cannot be played (damaged, emptied, gone): the table
    // plays without a player and leaves the file alone until the bank repairs it.
    virtual bool PlayerFileDamaged() const = 0;
    // What is wrong with that file, as one message for the player: the text the first
    // time this damage is met, empty after that and when nothing is wrong.
    virtual std::string UntoldPlayerFileProblem() = 0;
    // The saved name, stake and bank balance; the fallback without a player or a value.
    virtual std::string PlayerName(const std::string& fallback) const = 0;
    virtual std::int32_t SavedStake(std::int32_t fallback) const = 0;
    virtual std::int32_t SavedBalance(std::int32_t fallback) const = 0;

    // Records one event (StatsEvent), counting one more hand when handAdded.
    virtual void UpdatePlayerStats(std::int16_t event, bool handAdded) = 0;
    // The dollar amount the next side-bet event adds to its money total.
    virtual void SetSideBetStatAmount(std::int32_t amount) = 0;
};

}  // namespace fw
