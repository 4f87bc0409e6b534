#pragma once
#include <cstdint>

namespace fw {

// The player's money in memory, shared by the round engine and the player file.
struct PlayerMoney {
    std::int32_t CurrentBalance = 0;  // the bank balance, saved as CurrentBalance
    std::int32_t CurrentStake = 0;    // the stake brought to the table, saved as CurrentStake
    std::int32_t TableBalance = 0;    // the money at the table in this game
};

}  // namespace fw
