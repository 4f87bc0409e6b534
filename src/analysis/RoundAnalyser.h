#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/AnalysisResult.h"
#include "analysis/AnalysisRules.h"

namespace fw {

class UpCardAnalysis;

// The exact analysis of one round dealt from a full shoe under a rule set: the value of
// every play of every starting hand, the player's advantage with the best play and with
// a given strategy, and the strategy table the analysis recommends.
//
// A computation can be abandoned: the cancel check is asked regularly (at least every
// few milliseconds), and when it answers true the call returns no result.
class RoundAnalyser {
public:
    using CancelCheck = std::function<bool()>;

    // Deck counts outside 1 to 8 and hand limits outside 1 to 5 are taken as the nearest limit.
    explicit RoundAnalyser(const AnalysisRules& rules, CancelCheck cancelled = {});

    std::optional<AnalysisResult> Analyse() const;
    // OptimalAdvantage alone, without the cells and strategies (what an advantage line needs).
    std::optional<double> BestPlayAdvantage() const;
    // The player's advantage when every hand is played by `table`.
    std::optional<double> AdvantageWith(const StrategyCells& table) const;
    // The values of the plays of one starting hand (values 1 ace .. 10) against an up card;
    // none for a value outside 1 to 10 or when cancelled.
    std::optional<PlayValues> StartingHand(int firstValue, int secondValue, int upValue) const;

    // The values of the plays open to any hand at its next decision (see
    // UpCardAnalysis::AnyHand): what a mistake at the table costs. None for an empty hand,
    // a value outside 1 to 10 or when cancelled.
    std::optional<PlayValues> HandValues(const std::vector<int>& values, bool splitHand, int upValue) const;

    // The chance of the dealer's up card having this value (1 ace .. 10).
    static double UpCardChance(int upValue);

    const AnalysisRules& Rules() const { return rules_; }

private:
    static double SettleCloseCalls(UpCardAnalysis& analysis, int upValue, double computed, AnalysisResult& result);
    void FillColumn(UpCardAnalysis& analysis, int upValue, AnalysisResult& result) const;
    static PlayValues Combine(UpCardAnalysis& analysis, const std::vector<std::pair<int, int>>& hands);

    AnalysisRules rules_;
    CancelCheck cancelled_;
};

}  // namespace fw
