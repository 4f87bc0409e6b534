#pragma once
#include <cstdint>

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

// Where every settled event of the round goes: the current player's file.
class StatsRecorder {
public:
    virtual ~StatsRecorder() = default;
    virtual void UpdatePlayerStats(std::int16_t event, bool handAdded) = 0;
    // The dollar amount the next side-bet event adds to its money total.
    virtual void SetSideBetStatAmount(std::int32_t amount) = 0;
};

}  // namespace fw
