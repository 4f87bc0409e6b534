#pragma once
#include <cstdint>

namespace fw {

// The stored values of the house rules the round engine and the editors read.

// Sidebet
enum SideBetRule : std::int16_t { kNoSideBet = 1, kSuperSevensSideBet = 2, kOverUnderSideBet = 3 };

// DealerPeeks: when the dealer looks under the up card for a blackjack.
enum DealerPeekRule : std::int16_t { kNeverPeeks = 0, kPeekUnderAce = 1, kPeekUnderAceAndTen = 2 };

// DoubleDown: which two-card hands may double.
enum DoubleDownRule : std::int16_t { kDoubleOnAny = 1, kDoubleOn9To11 = 2, kDoubleOn10Or11 = 3 };

// SplitBase: a pair is two cards of the same value, or of the same name.
enum SplitBaseRule : std::int16_t { kSplitByValue = 1, kSplitByName = 2 };

// Surrender
enum SurrenderRule : std::int16_t { kNoSurrender = 1 };

// The Super Sevens bet is always one dollar.
inline constexpr std::int32_t kSuperSevensStake = 1;

}  // namespace fw
