/*
 * Builds the common rule set and keeps one analysis per name in a function-local map. Tests that
 * use the same name share one run for the whole test program.
 */
#include "AnalysisFixtures.h"

#include <map>

#include "analysis/RoundAnalyser.h"

namespace fw::test {

AnalysisRules PublishedBase(int decks) {
    AnalysisRules rules;
    rules.Decks = decks;
    rules.DealerPeeks = AnalysisRules::Peek::UnderAceAndTen;
    rules.DoubleTotals = AnalysisRules::DoubleOn::AnyTotal;
    rules.DoubleSoft = true;
    rules.DoubleAfterSplit = true;
    rules.MaxHands = 4;
    rules.ResplitAces = false;
    rules.DrawToSplitAces = false;
    return rules;
}

const AnalysisResult& AnalysisOf(const std::string& name, const AnalysisRules& rules) {
    static std::map<std::string, AnalysisResult> results;
    auto found = results.find(name);
    // The name alone is the key. A later call with the same name but other rules gets the first
    // result back.
    if (found == results.end()) found = results.emplace(name, *RoundAnalyser(rules).Analyse()).first;
    return found->second;
}

}  // namespace fw::test
