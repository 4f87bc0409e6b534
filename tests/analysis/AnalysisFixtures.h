#pragma once
#include <string>

#include "analysis/AnalysisResult.h"
#include "analysis/AnalysisRules.h"

namespace fw::test {

// The rule set most published figures start from: dealer peeks, double any two cards,
// double after split, split to four hands, no resplitting or drawing to split aces, 3 to 2.
AnalysisRules PublishedBase(int decks);

// One full analysis per rule set for the whole test program (each takes a fraction of a
// second), keyed by a name the caller gives the rule set.
const AnalysisResult& AnalysisOf(const std::string& name, const AnalysisRules& rules);

}  // namespace fw::test
