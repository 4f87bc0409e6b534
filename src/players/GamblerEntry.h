#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Prompts.h"

namespace fw {

// What the player dialog is asked for.
enum class GamblerMode : std::int16_t { ChangeStakes = 1, NewPlayer = 2 };

// The texts of the player dialog's three boxes.
struct GamblerBoxes {
    std::string name;
    std::string balance;
    std::string stake;
};

enum class GamblerBox { None, Name, Stake, Balance };

// What OK leads to: accepted (the dialog closes) or not, the box to empty and focus,
// new texts for the number boxes, and the values taken so far.
struct GamblerOutcome {
    bool accepted = false;
    GamblerBox clearAndFocus = GamblerBox::None;
    std::optional<std::string> balanceBox;
    std::optional<std::string> stakeBox;
    std::string name;  // proper case
    std::int32_t balance = 0;
    std::int32_t stake = 0;
};

// The checks of the player dialog's OK, in their order; each refusal is told through
// the prompts and leaves the dialog open.
class GamblerEntry {
public:
    using PlayerExists = std::function<bool(const std::string& name)>;

    static constexpr std::int32_t kMaxStake = 10000;

    static GamblerOutcome CheckOK(GamblerMode mode, const GamblerBoxes& boxes, const PlayerExists& playerExists,
                                  Prompts& prompts);

    // The whole number a box holds: its leading number (sign, digits, decimals),
    // rounded half to even; 0 when it holds none.
    static std::int32_t BoxNumber(const std::string& text);
};

}  // namespace fw
