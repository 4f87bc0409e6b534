#pragma once
#include <cstdint>

namespace fw {

// The statistics and balances of a player file, section [Gambler], in whole dollars.
struct PlayerStats {
    std::int32_t Hands = 0;  // kept equal to Wins + Losses + Pushes
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    std::int32_t Pushes = 0;
    std::int32_t BlackJacks = 0;
    std::int32_t Surrenders = 0;
    std::int32_t CurrentBalance = 0;
    std::int32_t CurrentStake = 0;
    std::int32_t BalanceHigh = 0;
    std::int32_t BalanceLow = 0;
    std::int32_t S7Wins = 0;
    std::int32_t S7Losses = 0;
    std::int32_t S7_WinAmount = 0;
    std::int32_t S7_LossAmount = 0;
    std::int32_t OUWins = 0;
    std::int32_t OULosses = 0;
    std::int32_t OU_WinAmount = 0;
    std::int32_t OU_LossAmount = 0;

    bool operator==(const PlayerStats&) const = default;
};

}  // namespace fw
