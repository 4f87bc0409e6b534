#pragma once
#include <cstdint>
#include <string>

namespace fw {

// The most a player's bank balance, stake or table balance may hold. Whatever sets
// money (a new player, new stakes, a payout, a file read back) keeps within it, so no
// sum of money ever comes near the 32-bit range the files store.
inline constexpr std::int32_t kMaxBalance = 1000000;

// The limit as the player reads it: "$1,000,000".
std::string MaxBalanceText();

// A counter or running total grown by amount, stopping at the ends of the 32-bit
// range instead of wrapping.
std::int32_t SaturatingAdd(std::int32_t total, std::int32_t amount);

// How much of a credit fits below the limit when the larger of two balances already
// holds `highest`: the whole amount, or the room that is left (never negative).
std::int32_t CreditWithinLimit(std::int32_t highest, std::int32_t amount);

}  // namespace fw
