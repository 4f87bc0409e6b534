#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisRules.h"

namespace fw {

// A play the player made against the strategy: the hand's card values (an ace is 1),
// the dealer's up card, whether it was a split hand, and the play made ("H", "S", "D",
// "P" or "R").
struct PlayMistake {
    std::vector<int> Values;
    int UpValue = 0;
    bool SplitHand = false;
    std::string Played;
};

// What mistakes cost: for each, the expected result of the best play allowed less that
// of the play made, in initial bets, summed.
class MistakeCost {
public:
    // Empty when a hand cannot be valued (a play the rules do not allow is left out).
    static std::optional<double> Total(const AnalysisRules& rules, const std::vector<PlayMistake>& mistakes);
    // "Expected cost of these plays: 0.42 bets", or empty when there is nothing to cost.
    static std::string Describe(const AnalysisRules& rules, const std::vector<PlayMistake>& mistakes);
    // A cost as every window shows it: "0.42 bets".
    static std::string InBets(double total);
};

}  // namespace fw
