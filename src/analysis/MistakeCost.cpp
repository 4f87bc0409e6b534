/*
 * Costs a list of misplayed hands: each play letter is turned into a Play, RoundAnalyser values
 * every play open to the hand, and the gap between the best allowed play and the one made is
 * summed, then written as bets.
 */
#include "analysis/MistakeCost.h"

#include <cstdio>

#include "analysis/RoundAnalyser.h"

namespace fw {

namespace {
std::optional<Play> PlayOfLetter(const std::string& letter) {
    if (letter == "S") return Play::Stand;
    if (letter == "H") return Play::Hit;
    if (letter == "D") return Play::Double;
    if (letter == "P") return Play::Split;
    if (letter == "R") return Play::Surrender;
    return std::nullopt;
}
}  // namespace

std::optional<double> MistakeCost::Total(const AnalysisRules& rules, const std::vector<PlayMistake>& mistakes) {
    const RoundAnalyser analyser(rules);
    double total = 0.0;
    for (const PlayMistake& mistake : mistakes) {
        const auto played = PlayOfLetter(mistake.Played);
        // Unknown letters and hands of fewer than two cards are skipped rather than emptying the
        // whole total.
        if (!played || mistake.Values.size() < 2) continue;
        const auto values = analyser.HandValues(mistake.Values, mistake.SplitHand, mistake.UpValue);
        if (!values) return std::nullopt;
        if (!values->Has(*played)) continue;
        const Play best = values->BestOf({Play::Stand, Play::Hit, Play::Double, Play::Split, Play::Surrender});
        // For example, a best play of Hit at 0.10 with Stand played at -0.05 adds 0.15 bets.
        total += values->Of(best) - values->Of(*played);
    }
    return total;
}

std::string MistakeCost::Describe(const AnalysisRules& rules, const std::vector<PlayMistake>& mistakes) {
    if (mistakes.empty()) return {};
    const auto total = Total(rules, mistakes);
    if (!total) return {};
    return "Expected cost of these plays: " + InBets(*total);
}

std::string MistakeCost::InBets(double total) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f bets", total);
    return text;
}

}  // namespace fw
